#pragma once

#include <array>

#include "abilities/PooledEffect.h"

class LightningBolt;
class LineRenderer;
enum class ColorType;

/// The lightning that the rainbow and colour thunder throw at one piece. Keep it in a Ref: it returns itself
/// to the pool.
///
/// Between being taken from the pool and being aimed it stays in use and shows nothing, so that nobody else
/// is handed the same one.
class RainbowEffect final : public PooledEffect {
public:
    struct Bolt {
        LightningBolt* shape = nullptr;
        LineRenderer* line = nullptr;
    };

    std::array<Bolt, 2> m_Bolts;
    /// The sparks where it strikes.
    SceneObject* m_Point = nullptr;
    /// From 0 to 1, as the light runs from the start to the end.
    float Line_Alpha = 0;

    /// The colour and the distance don't change the look.
    void SetInfo(ColorType color, SceneObject* start, SceneObject* end, float dis, float start_z,
                 float end_z);
    /// Does nothing when it is back in the pool already.
    void ReStore();

    void OnEnable() override;
    void Update() override;

private:
    void Show(bool shown);
    void Refresh();

    bool m_IsAimed = false;
};
