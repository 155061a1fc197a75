/*
 * Switches a character's pose through one animator flag per pose, with Idle shown by clearing the
 * flag of the last pose.
 */
#include "ui/PlayAni.h"

#include "engine/motion/Animator.h"

namespace {

/// By AniPlay.
constexpr std::string_view kParameters[] = {"Smile", "Cry", "Idle", "Win"};

}  // namespace

void PlayAni::OnEnable() {
    StartAni(m_startPlay);
}

void PlayAni::StartAni(AniPlay Play) {
    // Ends the wait of an earlier one-time pose, which would otherwise send the new pose back to
    // Idle too soon.
    StopAllRoutines();
    animator->SetBool(kParameters[static_cast<int>(m_Play)], false);
    m_Play = Play;
    if (Play != AniPlay::Idle) animator->SetBool(kParameters[static_cast<int>(Play)], true);
}

void PlayAni::StartAniNoLoop(AniPlay Play) {
    if (Play == AniPlay::Idle || Play == m_Play) return;
    StartAni(Play);
    StartRoutine(Co_EndPose());
}

Routine PlayAni::Co_EndPose() {
    // The animator enters the pose at the end of this frame.
    co_await EndOfFrame();
    co_await Seconds(animator->CurrentLength());
    StartAni(AniPlay::Idle);
}
