// A swap: two pieces combine, change places, or change places and come back.

#include "abilities/EffectManager.h"
#include "abilities/ItemEffect.h"
#include "engine/scene/Time.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/ItemManager.h"
#include "ui/TutorialManager.h"

namespace {

/// The speed, in paths per second, gains `gain` times the elapsed seconds in each frame.
struct Pace {
    float speed, gain;
};
constexpr Pace kOutward{7, 1}, kBackward{5, 2};

/// The dragged piece passes in front and swells; the other shrinks.
struct Role {
    // Both values fade out by the end of the slide: `depth` is only the starting offset, and
    // `peakScale` is reached halfway.
    float depth, peakScale;
};
constexpr Role kDragged{-0.3f, 1.5f}, kDisplaced{-0.2f, 0.7f};
/// The one of two combining pieces that performs is drawn in front by this much.
constexpr float kHostLead = 0.1f;

struct Slide {
    Item* item = nullptr;
    const Board *from = nullptr, *to = nullptr;

    // A slide without an item does nothing, which lets Co_Slide move a single piece. The scale
    // follows |2p - 1|: 1 at progress 0, `peakScale` at 0.5, and 1 again at 1.
    void Apply(Role role, float progress) const {
        if (!item) return;
        item->Object()->SetPosition(
            Lerp(from->GetBoardPos() + Vec3(0, 0, role.depth), to->GetBoardPos(), progress));
        item->Object()->SetLocalScale(Lerp(role.peakScale, 1.0f, std::abs(2 * progress - 1)));
    }
};

// The parameters are taken by value, so the routine can outlive the caller's temporaries and
// change `pace` freely. The frame that reaches progress 1 is drawn before the loop ends, so the
// pieces finish exactly on their targets. With kOutward the speed never falls below 7, so a slide
// needs at most about 1/7 s, plus the rest of a frame.
Routine Co_Slide(Pace pace, Slide dragged, Slide displaced = {}) {
    const double startTime = Time::Now();
    while (true) {
        const auto elapsed = static_cast<float>(Time::Now() - startTime);
        pace.speed += pace.gain * elapsed;
        const float progress = Clamp01(elapsed * pace.speed);
        dragged.Apply(kDragged, progress);
        displaced.Apply(kDisplaced, progress);
        if (progress >= 1) break;
        co_await EndOfFrame();
    }
}

}  // namespace

void MatchManager::Switching(Item* A, Item* B) {
    if (!isSwitching && A->m_Board->IsNowItemSwitch() && B->m_Board->IsNowItemSwitch()) {
        StartRoutine(Coroutine_Switching(A, B));
    }
}

Routine MatchManager::Coroutine_Switching(Item* A, Item* B) {
    // While this is set, Switching refuses another swap and MatchingStep does nothing, so the
    // field isn't resolved under moving pieces.
    isSwitching = true;
    PlaySound("blockchange");
    for (const Item* item : {A, B}) EffectManager::Instance->GetDefaultEffect()->SwitchEffect(item->Object());

    // Both are asked, because either piece may be the one that knows the combination.
    if (A->CheckCombine(B->m_ItemType) || B->CheckCombine(A->m_ItemType)) {
        co_await Co_Combine(A, B);
    } else {
        co_await Co_Exchange(A, B);
    }
    isSwitching = false;
}

Routine MatchManager::Co_Combine(Item* A, Item* B) {
    const bool isHostA = A->CheckCombine(B->m_ItemType);
    // Negative z is nearer the viewer. Only A slides, so B is moved behind it when A is the host
    // and in front when B is.
    B->Object()->SetPosition(B->m_Board->GetBoardPos() + Vec3(0, 0, isHostA ? kHostLead : -kHostLead));
    co_await Co_Slide(kOutward, {A, A->m_Board, B->m_Board});

    SetStep(StepType::Matching);
    for (const Item* item : {A, B}) {
        if (!item->m_Brust) item->Object()->SetPosition(item->m_Board->GetBoardPos());
    }
    // When both can combine, A is the host.
    const auto [host, partner] = isHostA ? std::pair(A, B) : std::pair(B, A);
    host->m_Board->CombineBrust(partner->m_ItemType);
    if (A->m_Brust) A->m_BrustEffect = A->m_BrustArround = false;
    SpendMove(A, B);
    ComboPlus(false);
}

Routine MatchManager::Co_Exchange(Item* A, Item* B) {
    Board *from = A->m_Board, *to = B->m_Board;
    // The cells trade before anything moves on screen, so that the match test sees the field as it
    // will be. `from` and `to` are kept because the pieces' own cells change here.
    from->TradeItems(*to);
    const bool matches = !from->FindMatchesAround().empty() || !to->FindMatchesAround().empty();
    co_await Co_Slide(kOutward, {A, from, to}, {B, to, from});

    if (matches) {
        // Step_Process looks for matches only at cells with this flag, so without it the swap
        // would burst nothing.
        from->IsMatchingCheck = to->IsMatchingCheck = true;
        SetStep(StepType::Matching);
        SpendMove(A, B);
    } else {
        PlaySound("popup");
        // The trade is undone before the way back, and no move is spent.
        from->TradeItems(*to);
        co_await Co_Slide(kBackward, {A, to, from}, {B, from, to});
    }
}

// Counts one move for everything that depends on moves. Only a combination or a matching exchange
// gets here.
void MatchManager::SpendMove(Item* A, Item* B) {
    MissionManager::Instance->MoveLimitApply();
    MissionManager::Instance->MissionInterval();
    ItemManager& factory = *ItemManager::Instance;
    factory.Donut_IntervalApply();
    factory.Spiral_IntervalApply();
    factory.TimeBomb_IntervalApply();
    factory.Mystery_IntervalApply();
    factory.Chameleon_IntervalApply();
    factory.Key_IntervalApply();
    SwitchingApply.Raise();
    if (TutorialManager::IsRunning()) TutorialManager::Instance->SwitchingApply(A, B);
    BaseStep::isItemStep = true;
}
