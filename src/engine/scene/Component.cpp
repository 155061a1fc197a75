/*
 * Keeps a component's live state in step with its own flag and its object, and ties routines,
 * delayed calls and clean-ups to it. Changes of state go through RefreshLive, which updates the
 * engine's call lists before it calls a hook.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scheduler.h"

namespace {

Routine CallLater(float seconds, Action call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

Component::~Component() {
    for (const Action& cleanUp : m_CleanUps) cleanUp();
}

void Component::SetEnabled(bool enabled) {
    m_IsEnabled = enabled;
    RefreshLive();
}

void Component::RefreshLive() {
    const bool live = m_IsEnabled && m_IsAwake && m_Object->IsActiveInHierarchy() &&
                      m_Object->m_Phase == SceneObject::Phase::Ready;
    if (live == m_IsLive) return;

    // Set before the hook runs, so a SetEnabled inside OnEnable or OnDisable compares with the new
    // state and doesn't run the same hook twice.
    m_IsLive = live;
    Engine::Current().SetListed(this, live);
    if (live) {
        OnEnable();
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(this, std::move(routine), Scheduler::Kind::Routine);
}

void Component::StopAllRoutines() {
    if (m_RoutineCount > 0) Engine::Current().Routines().StopAll(this, Scheduler::Kind::Routine);
}

RoutineHandle Component::Invoke(float seconds, Action call) {
    return Engine::Current().Routines().Start(this, CallLater(seconds, std::move(call)),
                                              Scheduler::Kind::DelayedCall);
}

void Component::CancelInvokes() {
    if (m_RoutineCount > 0) Engine::Current().Routines().StopAll(this, Scheduler::Kind::DelayedCall);
}

std::weak_ptr<const void> Component::Lifetime() {
    // Made only when first asked for, so components that nobody watches need no allocation.
    if (!m_Lifetime) m_Lifetime = std::make_shared<char>();
    return m_Lifetime;
}
