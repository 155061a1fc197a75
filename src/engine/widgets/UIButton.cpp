/*
 * Runs the click handler for the left button and squashes the face on a spring while that button
 * is held.
 */
#include "engine/widgets/UIButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

constexpr Vec2 kSquashed{0.96f, 0.88f};
constexpr float kStiffness = 900;
constexpr float kDamping = 24;
constexpr float kAtRest = 0.01f;

}  // namespace

void UIButton::OnPress(const PointerEvent& event) {
    m_IsHeld = event.button == PointerButton::Left;
    // A running routine follows m_IsHeld by itself, so a quick second press carries its motion on.
    if (m_IsHeld && m_Face && !m_Squash.IsRunning()) m_Squash = StartRoutine(Co_Squash());
}

void UIButton::OnRelease(const PointerEvent&) {
    m_IsHeld = false;
}

void UIButton::OnClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left && m_OnClick) m_OnClick();
}

void UIButton::OnDisable() {
    m_IsHeld = false;
    // The stopped routine no longer resets the scale, so that is done here.
    m_Squash.Stop();
    if (m_Face) m_Face->SetLocalScale(1);
}

/// A spring in unscaled time, so that it also moves while the game is frozen.
Routine UIButton::Co_Squash() {
    float squash = 0;
    float speed = 0;
    do {
        // Damping of 24 is below the critical 2 * sqrt(900) = 60, so the face overshoots and
        // swings before it rests.
        speed += (((m_IsHeld ? 1.0f : 0.0f) - squash) * kStiffness - speed * kDamping) * Time::kStep;
        squash += speed * Time::kStep;
        m_Face->SetLocalScale(Lerp(Vec2(1), kSquashed, squash));
        co_await NextFrame();
    } while (m_IsHeld || std::abs(squash) + std::abs(speed) * Time::kStep > kAtRest);
    m_Face->SetLocalScale(1);
}
