/*
 * Gives the steps their managers, and lets an animated step hand on when its count of running
 * animations is back at zero.
 */
#include "match/BaseStep.h"

#include "match/MatchManager.h"
#include "match/MissionManager.h"

// The pointers are fixed here, so both managers must exist before a step is made.
BaseStep::BaseStep() : MatchMgr(MatchManager::Instance), MissionMgr(MissionManager::Instance) {}

void AnimatedStep::Step_Play() {
    StartAnimations();
    // Checked at once, so a step that started nothing hands on within this call.
    Step_Process();
}

void AnimatedStep::Step_Process() {
    if (AnimCnt > 0) return;
    OnAnimationsEnded();
    MatchMgr->SetStep(m_Next);
}

Action AnimatedStep::BeginAnimation() {
    ++AnimCnt;
    return [this] { --AnimCnt; };
}
