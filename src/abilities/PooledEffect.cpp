/*
 * Returns effects to the pool, at once or by a timer, and skips those that are already inactive.
 */
#include "abilities/PooledEffect.h"

#include "engine/scene/Engine.h"
#include "frame/ObjectPool.h"

void PooledEffect::Restore() {
    if (!ObjectPool::instance || !Object()->IsActive() || Engine::Current().IsUnloading()) return;
    ObjectPool::instance->Restore(Object());
}

void PooledEffect::RestoreAfter(float seconds) {
    CancelInvokes();
    Invoke(seconds, [this] { Restore(); });
}
