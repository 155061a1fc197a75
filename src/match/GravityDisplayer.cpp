#include "match/GravityDisplayer.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "match/Board.h"

namespace {

constexpr float kSlideTime = 0.9f, kSlideLength = 0.52f;
/// The part of the slide after which the next cell's arrow sets out.
constexpr float kRippleAfter = 0.15f;
constexpr float kFadeTime = 0.3f;
constexpr Vec3 kOffset{0, 0, -10};

}  // namespace

Vec3 GravityDisplayer::GetDropPosition(DROP_DIR dir) {
    return Vec3(-Board::TowardSource(dir) * kSlideLength, 0);
}

void GravityDisplayer::Awake() {
    m_Board = Object()->GetComponent<Board>();
    m_Board->m_GravityDisplayer = this;
    Hide();
}

void GravityDisplayer::OnEnable() {
    Item::OnClickItem.Subscribe(this, [this](Item*) { Disable(); });
}

void GravityDisplayer::OnDisable() {
    Item::OnClickItem.Unsubscribe(this);
}

void GravityDisplayer::Play() {
    Join({});
}

void GravityDisplayer::Join(RipplePath passed) {
    if (passed[m_Board->Index()]) return;
    passed.set(m_Board->Index());
    if (m_Board->DropDir() != DROP_DIR::U) UseDefaultGravity = false;
    m_target->m_Sprite = m_dropDirections[static_cast<int>(m_Board->DropDir())];
    AnimationRoutine.Stop();
    AnimationRoutine = StartRoutine(Co_Slide(passed));
}

void GravityDisplayer::Disable() {
    if (!AnimationRoutine.IsRunning()) return;
    AnimationRoutine.Stop();
    AnimationRoutine = StartRoutine(Co_Fade());
}

void GravityDisplayer::Hide() {
    AnimationRoutine.Stop();
    m_target->SetEnabled(false);
}

Routine GravityDisplayer::Co_Slide(RipplePath passed) {
    const Vec3 end = GetDropPosition(m_Board->DropDir());
    // A wall or a hole shows nothing, and only passes the ripple on.
    m_target->SetEnabled(!m_Board->IsPanelFixed());
    bool hasPassedOn = false;
    for (float time = 0; time < kSlideTime; time += Time::DeltaTime()) {
        const float progress = time / kSlideTime;
        m_target->m_Color.a = alphaCurve.Evaluate(progress);
        m_target->Object()->SetLocalPosition(end * Clamp01(positionCurve.Evaluate(progress)) + kOffset);
        if (progress > kRippleAfter && !std::exchange(hasPassedOn, true)) {
            for (Board* next : m_Board->GravityReference()) next->m_GravityDisplayer->Join(passed);
        }
        co_await NextFrame();
    }
    m_target->SetEnabled(false);
}

Routine GravityDisplayer::Co_Fade() {
    const float start = m_target->m_Color.a;
    for (float time = 0; time < kFadeTime; time += Time::DeltaTime()) {
        m_target->m_Color.a = start * (1 - time / kFadeTime);
        co_await NextFrame();
    }
    m_target->SetEnabled(false);
}
