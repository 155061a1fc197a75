/*
 * Converts between world units and screen pixels for a view centred on the world's origin.
 */
#include "engine/draw/Camera.h"

#include "engine/scene/Engine.h"

Vec2 Screen::Size() {
    return CurrentDevice().display.Size();
}
Rect Screen::SafeArea() {
    return CurrentDevice().display.SafeArea();
}

void Camera::Awake() {
    Object()->GetRoles().camera = this;
}

Vec2 Camera::HalfExtent() const {
    // The width follows the screen's shape: size 5 on 1000 by 2000 pixels gives 2.5 by 5.
    const Vec2 screen = Screen::Size();
    return {m_OrthographicSize * screen.x / screen.y, m_OrthographicSize};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return (Vec2(world) / HalfExtent() + 1.0f) * 0.5f * Screen::Size();
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    return {(screen / Screen::Size() * 2.0f - 1.0f) * HalfExtent(), 0};
}
