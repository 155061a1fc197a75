#pragma once

#include "engine/scene/Component.h"

/// Draws everything under its own object, looking at the world's origin. Cameras draw in hierarchy order,
/// each over the one before, and a mask of one doesn't reach another.
class Camera final : public Component {
public:
    /// World depths from minus this to this are drawn.
    static constexpr float kDepthRange = 100;

    /// Half the height of the view, in world units.
    float m_OrthographicSize = 1;

    Vec2 HalfExtent() const;
    Vec2 WorldToScreen(Vec3 world) const;
    /// At depth 0.
    Vec3 ScreenToWorld(Vec2 screen) const;
    /// The point of this camera's world that lies over a point of another's, at depth 0.
    Vec3 From(const Camera& other, Vec3 world) const { return ScreenToWorld(other.WorldToScreen(world)); }

    void Awake() override;
};

namespace Screen {

Vec2 Size();
Rect SafeArea();

}  // namespace Screen
