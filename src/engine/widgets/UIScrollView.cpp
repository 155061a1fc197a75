/*
 * Moves the content in two ways that share one speed. Drag events place it at once and add up
 * their distance, which Update turns into a speed; after the release, Update lets that speed decay
 * and pulls any overshoot back to the nearer end.
 */
#include "engine/widgets/UIScrollView.h"

#include "engine/draw/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

// Rates per second.
constexpr float kFriction = 3;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringBack = 14;

constexpr float kRestingSpeed = 4;
/// How far past an end the content can be pulled.
constexpr float kMaxOvershoot = 90;
/// How much of the glide's speed comes from the latest step of the drag.
constexpr float kSpeedResponse = 0.4f;

}  // namespace

float UIScrollView::Scroll() const {
    return m_Content->LocalPosition().y;
}

// Signed: negative before the start, positive past the end, 0 between them. A negative
// `m_MaxScroll` counts as 0.
float UIScrollView::Overshoot() const {
    return Scroll() - std::clamp(Scroll(), 0.0f, std::max(m_MaxScroll, 0.0f));
}

void UIScrollView::Place(float position) {
    const Vec3 local = m_Content->LocalPosition();
    m_Content->SetLocalPosition({local.x, position, local.z});
}

void UIScrollView::SetScroll(float position) {
    m_Speed = 0;
    Place(position);
}

void UIScrollView::RestrictWithinBounds() {
    SetScroll(Scroll() - Overshoot());
}

void UIScrollView::OnDrag(const PointerEvent& event) {
    const float worldPerPixel =
        2 * Object()->GetComponentInParent<Camera>()->m_OrthographicSize / Screen::Size().y;
    float distance = event.delta.y * worldPerPixel / glm::length(Object()->WorldTransform().y);
    // Only a pull further outward is resisted: at 45 past the end, half of the limit, the content
    // follows at 0.25 of the finger's distance.
    if (distance * Overshoot() > 0) distance *= 0.5f * (1 - Clamp01(std::abs(Overshoot()) / kMaxOvershoot));

    m_IsDragged = true;
    m_DraggedThisStep += distance;
    Place(std::clamp(Scroll() + distance, -kMaxOvershoot, std::max(m_MaxScroll, 0.0f) + kMaxOvershoot));
}

void UIScrollView::OnScroll(float notches) {
    // A glide covers about its speed divided by the friction, so this factor makes a notch travel
    // roughly `m_WheelStep`.
    m_Speed -= notches * m_WheelStep * kFriction;
}

void UIScrollView::OnDisable() {
    m_IsDragged = false;
    m_Speed = 0;
}

void UIScrollView::Update() {
    const float dragged = std::exchange(m_DraggedThisStep, 0);
    // The distance is tested too, since a drag may end before the step that counts its last
    // movement. A finger held still adds 0, which fades the speed.
    if (m_IsDragged || dragged != 0) {
        m_Speed = Lerp(m_Speed, dragged / Time::kStep, kSpeedResponse);
        return;
    }

    const float overshoot = Overshoot();
    if (m_Speed == 0 && overshoot == 0) return;
    m_Speed *= std::exp(-(overshoot == 0 ? kFriction : kFrictionPastEnd) * Time::kStep);
    if (std::abs(m_Speed) < kRestingSpeed) m_Speed = 0;

    // A proportional pull alone would only creep towards the end, so the last half unit is taken
    // whole.
    const float pullBack = std::abs(overshoot) < 0.5f ? overshoot : overshoot * kSpringBack * Time::kStep;
    Place(std::clamp(Scroll() + m_Speed * Time::kStep - pullBack, -kMaxOvershoot,
                     std::max(m_MaxScroll, 0.0f) + kMaxOvershoot));
}
