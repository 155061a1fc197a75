/*
 * Finds the front object under the pointer and sends it enter, exit, press, release, click and
 * wheel calls. Handle first moves the pointer, which updates m_Hovered, and only then presses or
 * releases, so both act on the object at the event's position. A press remembers its object and
 * the drag area around it; once the pointer has gone far enough, the area takes over and the
 * object loses its click.
 */
#include "engine/widgets/Picker.h"

#include <tuple>

#include "engine/draw/Renderer.h"
#include "engine/draw/SceneWalk.h"
#include "engine/widgets/Collider.h"

namespace {

// Both in parts of the screen's height.
constexpr float kDragThreshold = 0.012f;
/// A swipe is followed in steps of this length, so that a fast one still enters everything on its way.
constexpr float kSwipeStep = 0.02f;

// An area that is found but not live counts as none.
DragArea* DragAreaOf(const Ref<SceneObject>& object) {
    DragArea* area = object ? object->GetComponentInParent<DragArea>() : nullptr;
    return area && area->IsLive() ? area : nullptr;
}

}  // namespace

void Collider::Awake() {
    Object()->GetRoles().collider = this;
}

SceneObject* Picker::Pick(SceneObject& root, Vec2 screenPoint) {
    SceneObject* best = nullptr;
    std::tuple<float, int, int, int> bestRank;
    const Camera* camera = nullptr;
    Vec3 world{0};
    SceneWalk([&](SceneObject& object, const Placement& placement) {
        const SceneObject::Roles& roles = object.GetRoles();
        if (!roles.collider || !roles.collider->IsLive()) return;
        // The world point depends only on the camera, so it is computed again only when the walk
        // reaches another one.
        if (std::exchange(camera, placement.camera) != placement.camera)
            world = camera->ScreenToWorld(screenPoint);

        const Collider& collider = *roles.collider;
        if (placement.clip && !placement.clip->Contains(world)) return;
        if (!Rect::Around(collider.m_Centre, collider.m_Size).Contains(placement.toWorld.Unapply(world)))
            return;

        // The z is negated so that nearer ranks higher: -5 gives 5 and beats 0. On a full tie the
        // later object wins, as only a lower rank is turned away.
        const std::tuple rank(-(placement.toWorld.origin.z + collider.m_Centre.z), placement.cameraIndex,
                              placement.panelDepth,
                              roles.renderers.empty() ? 0 : roles.renderers[0]->m_SortingOrder);
        if (best && rank < bestRank) return;
        best = &object;
        bestRank = rank;
    }).Run(root);
    return best;
}

void Picker::Handle(SceneObject& root, const InputEvent& event) {
    const bool isUp = event.kind == InputEvent::Kind::PointerUp;
    const bool isDown = event.kind == InputEvent::Kind::PointerDown;
    // While one button is held, the others are ignored.
    if ((isUp || isDown) && m_Pointer.isPressed && event.button != m_Pointer.button) return;
    // A release that never arrived.
    if (isDown) CancelPress();

    MoveTo(root, event.position);
    if (isDown) Press(event);
    if (isUp) Release(true);
    if (event.kind == InputEvent::Kind::Wheel && m_Hovered) {
        m_Pointer.wheel = event.wheel;
        if (DragArea* area = DragAreaOf(m_Hovered)) area->OnScroll(event.wheel);
        Send(m_Hovered, &Component::OnWheel);
        // Reset, so that hooks for other events see no wheel turn.
        m_Pointer.wheel = 0;
    }
}

void Picker::Press(const InputEvent& event) {
    m_Pointer.button = event.button;
    m_Pointer.clicks = event.clicks;
    m_Pointer.isPressed = true;
    m_PressPosition = event.position;
    m_Pressed = m_Hovered;
    m_DragArea = DragAreaOf(m_Pressed);
    if (m_DragArea) m_DragArea->OnTouch();
    Send(m_Pressed, &Component::OnPress);
}

void Picker::MoveTo(SceneObject& root, Vec2 position) {
    const Vec2 from = m_Pointer.position;
    const float height = Screen::Size().y;
    m_Pointer.delta = position - from;

    // On a screen 1000 high the pointer must go more than 12. The object then gets its release
    // early, and clearing m_Pressed keeps Release from clicking it.
    if (m_DragArea && !m_IsDragging && glm::distance(position, m_PressPosition) > kDragThreshold * height) {
        m_IsDragging = true;
        Send(std::exchange(m_Pressed, {}), &Component::OnRelease);
    }
    if (m_IsDragging) {
        m_Pointer.position = position;
        if (m_DragArea) m_DragArea->OnDrag(m_Pointer);
        // Nothing is picked during a drag, so the hovered object stays the same until a move after
        // it.
        return;
    }

    // On a screen 1000 high a step is 20, so a swipe of 50 takes 2 + 1 = 3 steps. The last one,
    // with `left` at 0, lands exactly on the new position.
    const int steps =
        m_Pointer.isPressed ? static_cast<int>(glm::length(m_Pointer.delta) / (kSwipeStep * height)) + 1 : 1;
    for (int left = steps - 1; left >= 0; --left) {
        m_Pointer.position = Lerp(position, from, static_cast<float>(left) / static_cast<float>(steps));
        Hover(Pick(root, m_Pointer.position));
    }
}

void Picker::Hover(SceneObject* object) {
    if (object == m_Hovered.Get()) return;
    Send(std::exchange(m_Hovered, object), &Component::OnPointerExit);
    Send(m_Hovered, &Component::OnPointerEnter);
}

void Picker::Release(bool mayClick) {
    // The state is cleared before the hooks run, so a hook that cancels the press again finds
    // nothing to end.
    if (!std::exchange(m_Pointer.isPressed, false)) return;
    if (std::exchange(m_IsDragging, false) && m_DragArea) m_DragArea->OnDragEnd();
    m_DragArea = {};

    const Ref<SceneObject> pressed = std::exchange(m_Pressed, {});
    Send(pressed, &Component::OnRelease);
    if (mayClick && pressed.Get() == m_Hovered.Get()) Send(pressed, &Component::OnClick);
}

void Picker::Send(const Ref<SceneObject>& target, void (Component::*hook)(const PointerEvent&)) const {
    // The target and the count are checked anew each time, since a hook may remove the object or
    // its components.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        Component& component = *target->Components()[i];
        if (component.IsLive()) (component.*hook)(m_Pointer);
    }
}
