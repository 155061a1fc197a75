/*
 * Finds what a finger could press in the interface. ListControls walks the active objects below
 * the interface camera and gathers those with a collider, and ReachOf asks the engine whether a
 * press on the middle of one would really land on it.
 */
#include "autoplay/Controls.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Collider.h"
#include "frame/GameManager.h"

namespace {

void AddControls(const SceneObject& object, std::vector<const SceneObject*>& controls) {
    // An inactive object takes its whole branch with it.
    if (!object.IsActive()) return;
    if (object.GetRoles().collider) controls.push_back(&object);
    for (const SceneObject* child : object.Children()) AddControls(*child, controls);
}

}  // namespace

std::vector<const SceneObject*> ListControls() {
    std::vector<const SceneObject*> controls;
    AddControls(*GameManager::Instance->m_uICamera->Object(), controls);
    return controls;
}

std::optional<Vec2> ReachOf(const SceneObject& control) {
    const Vec3 centre = control.WorldTransform().Apply(control.GetRoles().collider->m_Centre);
    const Vec2 point = GameManager::Instance->m_uICamera->WorldToScreen(centre);
    // Something lying over the middle makes Pick return another object.
    const bool reaches =
        Rect{Vec2(0), Screen::Size()}.Contains(point) && Engine::Current().Pick(point) == &control;
    return reaches ? std::optional(point) : std::nullopt;
}

std::optional<Vec2> ReachOf(std::string_view name) {
    // Goes on past a covered control, since another of the same name may be within reach.
    for (const SceneObject* control : ListControls()) {
        if (const auto point = control->Name() == name ? ReachOf(*control) : std::nullopt) return point;
    }
    return std::nullopt;
}
