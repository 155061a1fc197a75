/*
 * Returns an object to the pool, directly or by a timer that starts when it is enabled.
 */
#include "frame/Restore.h"

#include "engine/motion/Animator.h"
#include "frame/ObjectPool.h"

void BaseRestore::Restore() {
    ObjectPool::instance->Restore(Object());
}

void BaseRestore::SetRestoreTime(float seconds) {
    // A timer left from an earlier use would otherwise return the object too soon.
    CancelInvokes();
    Invoke(seconds, [this] { Restore(); });
}

void AnimatorRestore::OnEnable() {
    Animator* animator = Object()->GetComponent<Animator>();
    animator->Play(animator->CurrentState());
    SetRestoreTime(animator->CurrentLength());
}
