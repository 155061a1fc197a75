/*
 * Moves the turn along by handing MatchManager the next step or state. MissionStep picks what
 * follows a pass; WaitStep runs two timers, for hints and for arrows, until the player moves.
 */
#include "match/TurnSteps.h"

#include "engine/scene/Time.h"
#include "match/Board.h"
#include "match/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace {

constexpr float kHintDelay = 3;
constexpr float kArrowInterval = 8;

}  // namespace

// Arms the branch of Step_Play that only the first wait takes.
void WaitStep::Step_Init() {
    focuscheck = true;
}

void WaitStep::Step_Play() {
    // A shuffle runs up to its first pause; the wait still begins as any other, and it is the stage's first.
    if (MatchMgr->ShufflingCheck()) MatchMgr->SetStep(StepType::Shuffling);
    if (std::exchange(focuscheck, false)) {
        // The arrows' timer runs on from wherever it stood.
        MatchMgr->FocusShow();
        MatchMgr->ShowGravity();
    } else {
        GravityShowTime = 0;
    }
    hinttime = 0;
}

void WaitStep::Step_Process() {
    // The timer pauses during a focus or a swap and then goes on from where it stood.
    if (!MatchMgr->m_IsFocus && !MatchMgr->isSwitching) hinttime += Time::DeltaTime();
    if (hinttime >= kHintDelay) {
        hinttime = 0;
        MatchMgr->HintOffer();
    }

    GravityShowTime += Time::DeltaTime();
    // Under default gravity the timer keeps growing, so the arrows appear at once if that flag is
    // cleared after the interval.
    if (GravityShowTime > kArrowInterval && !GravityDisplayer::UseDefaultGravity) {
        GravityShowTime = 0;
        MatchMgr->ShowGravity();
    }
}

void ShufflingStep::Step_Play() {
    MatchMgr->SetMatchState(MatchState::Shuffling);
}

void MissionStep::Step_Play() {
    isItemStep = false;
    // The order matters: unfinished matches may still fill a goal, and a win is tested before a
    // loss, so a last move that completes the goals wins.
    if (MatchMgr->IsTurnHeld() || std::ranges::any_of(MatchMgr->m_ListBoard, &Board::IsMatchingCheck)) {
        MatchMgr->SetStep(StepType::Matching);
    } else if (MissionMgr->CheckMissionClear()) {
        MatchMgr->SetStep(StepType::Clear);
    } else if (MissionMgr->CheckMissionFail()) {
        MissionMgr->MissionFailAnimation([this] { MatchMgr->SetStep(StepType::Fail); });
    } else {
        MatchMgr->SetStep(StepType::Wait);
    }
}

void ClearStep::Step_Play() {
    // Coming back here during bonus time must not start it again.
    if (MatchMgr->m_MatchState == MatchState::Playing) MatchMgr->SetMatchState(MatchState::BonusTime);
}

void FailStep::Step_Play() {
    MatchMgr->SetMatchState(MatchState::GameFail);
}
