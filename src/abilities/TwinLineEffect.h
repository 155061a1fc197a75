#pragma once

#include <array>

#include "abilities/PooledEffect.h"
#include "engine/draw/Sprite.h"

class SpriteRenderer;
enum class ColorType;

/// The beams of the line and cross pieces: two bolts of light that race apart along a row, a column or both
/// diagonals.
class TwinLineEffect final : public PooledEffect {
public:
    /// Turned so that it runs along its own y axis.
    struct Beam {
        SceneObject* object = nullptr;
        SpriteRenderer* alpha = nullptr;
        SpriteRenderer* beta = nullptr;
    };

    Beam LineX, LineY, LineCL, LineCR;
    /// One for each piece colour.
    SpriteList m_ListLineSpr;
    Color InitializedColor = kWhite;

    float scale_x = 1.5f;
    float scale_y = 30;
    float scale_time = 1.1f;
    /// The part of the time after which the beam fades.
    float scale_out = 0.5f;
    float scale_y_bonus = 5;
    float scale_time_bonus = 0.45f;
    float scale_up_time = 0.45f;
    float move_amount = 0.3f;

    void LineXEffect(Vec3 pos, ColorType color);
    void LineYEffect(Vec3 pos, ColorType color);
    /// The bonus look is short, and takes any colour when it is given none.
    void LineCEffect(Vec3 pos, ColorType color, bool bonus);

private:
    struct Reach {
        float length, seconds, parting;
    };

    void Begin(Vec3 pos);
    const Sprite* SpriteOf(ColorType color) const;
    void Shoot(const Beam& beam, const Sprite* sprite, Reach reach);
};
