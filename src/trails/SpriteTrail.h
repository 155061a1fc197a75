#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "trails/TrailProperties.h"

class SpriteRenderer;

namespace Trail2D {

class TrailElement;

/// Leaves fading copies of its object's sprite behind it, at even steps of time or of distance. The copies
/// age by themselves, whatever becomes of the trail.
class SpriteTrail final : public Component {
public:
    struct Pose {
        Vec3 position{0};
        float rotation = 0;
        Vec2 scale{1};

        bool operator==(const Pose&) const = default;
    };

    /// Wins over `m_Properties` when it is set.
    std::shared_ptr<const TrailPropertyAsset> m_PropertyAsset;
    TrailProperties m_Properties;
    bool m_PlayOnAwake = true;
    bool m_RemoveTrailOnDisabled = false;

    TrailProperties& properties() { return m_Properties; }
    const TrailProperties& currentProperties() const;
    bool isPlaying() const { return m_IsPlaying; }

    void Play() { m_IsPlaying = true; }
    void Stop();

    /// One copy now.
    void Emit() { Emit(currentProperties()); }
    void Emit(const TrailProperties& properties);
    void Emit(const TrailPropertyAsset* asset);
    void Emit(Vec3 position, float rotation, const TrailProperties& properties);
    void RemoveAll();
    void Remove(TrailElement* element);

    /// Whether adding `movingValue` to `lastValue` passes `delay`, and after which part of it.
    static bool GetFactor(float delay, float lastValue, float movingValue, float& factor);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Pose CurrentPose() const;
    void EmitAlong(const Pose& now, const TrailProperties& properties);
    void MakeCopy(const Pose& pose, float age, const TrailProperties& properties);

    SpriteRenderer* m_Source = nullptr;
    Pose m_LastPose;
    float m_MovingTime = 0;
    float m_MovingDistance = 0;
    bool m_IsPlaying = false;
};

}  // namespace Trail2D
