#include "match/GravityDisplayer.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "match/Board.h"

namespace {

constexpr float kSlideTime = 0.9f, kSlideLength = 0.52f;
/// Where the alpha curve ends.
constexpr float kFinalAlpha = 0;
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
    // The new slide owns the arrow: a fade that ran on would take it away at its end.
    m_Fade.Stop();
    AnimationRoutine = StartRoutine(Co_Slide(passed));
}

void GravityDisplayer::Disable() {
    AnimationRoutine.Stop();
    m_Fade.Stop();
    m_Fade = StartRoutine(Co_Fade());
}

void GravityDisplayer::Hide() {
    AnimationRoutine.Stop();
    m_Fade.Stop();
    m_target->SetEnabled(false);
}

Routine GravityDisplayer::Co_Slide(RipplePath passed) {
    const Vec3 end = GetDropPosition(m_Board->DropDir());
    // A wall or a hole keeps its arrow as it is, which is out of sight, and only passes the ripple on. Shown
    // there, arrows would stand over the holes around the field, where nothing ever flows.
    const bool isFixed = m_Board->IsPanelFixed();
    if (!isFixed) {
        m_target->SetEnabled(true);
        m_target->m_Color.a = 1;
        m_target->Object()->SetLocalPosition(kOffset);
    }
    bool hasPassedOn = false;
    for (float time = 0; time < kSlideTime; time += Time::DeltaTime()) {
        const float progress = time / kSlideTime;
        if (!isFixed) {
            m_target->m_Color.a = alphaCurve.Evaluate(progress);
            m_target->Object()->SetLocalPosition(end * Clamp01(positionCurve.Evaluate(progress)) + kOffset);
        }
        if (progress > kRippleAfter && !std::exchange(hasPassedOn, true)) {
            for (Board* next : m_Board->GravityReference()) next->m_GravityDisplayer->Join(passed);
        }
        co_await NextFrame();
    }
    m_target->m_Color.a = kFinalAlpha;
    m_target->SetEnabled(false);
}

Routine GravityDisplayer::Co_Fade() {
    const float start = m_target->m_Color.a;
    const bool isFixed = m_Board->IsPanelFixed();
    for (float time = 0; time < kFadeTime; time += Time::DeltaTime()) {
        if (!isFixed) m_target->m_Color.a = start * (1 - time / kFadeTime);
        co_await NextFrame();
    }
    m_target->m_Color = kClear;
    m_target->SetEnabled(false);
}
