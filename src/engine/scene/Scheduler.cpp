/*
 * Runs coroutines as tasks that belong to a component. Start runs a routine up to its first wait,
 * each wait notes in the task when to go on, and Resume continues those that are due. An ended
 * task keeps its place in the list until Sweep, so indexes hold while routines run.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {
/// Keeps a wait of a whole number of steps from taking one more through rounding.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

void RoutineWait::await_suspend(Routine::Handle waiter) const {
    RoutineTask& task = *waiter.promise().task;
    task.resumePoint = waiter;
    task.phase = phase;
    task.wakeTime = Time::Now() + seconds - kTimeTolerance;
    // An Update wait begun in frame 10 is due in frame 11, even for 0 seconds. The other phases
    // may still come in frame 10, so they are due at once.
    task.wakeFrame = Time::Frame() + (phase == RoutinePhase::Update ? 1 : 0);
}

bool RoutineHandle::IsRunning() const {
    return m_Task && m_Task->generation == m_Generation;
}

void RoutineHandle::Stop() {
    if (IsRunning()) Scheduler::Stop(*m_Task);
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine, Kind kind) {
    if (!routine.m_Handle || !owner->Object()->IsActiveInHierarchy()) return {};

    if (m_Free.empty()) m_Free.push_back(&m_Storage.emplace_back());
    RoutineTask& task = *m_Free.back();
    m_Free.pop_back();
    m_Started.push_back(&task);

    routine.m_Handle.promise().task = &task;
    task.resumePoint = routine.m_Handle;
    task.routine = std::move(routine);
    task.owner = owner;
    task.isDelayedCall = kind == Kind::DelayedCall;
    ++owner->m_RoutineCount;

    // Taken before the first run: a routine that ends without waiting raises the generation, and
    // the handle then rightly reads as not running.
    const RoutineHandle handle(&task, task.generation);
    Execute(task);
    return handle;
}

void Scheduler::Resume(RoutinePhase phase) {
    for (size_t i = 0, count = m_Started.size(); i < count; ++i) {
        RoutineTask& task = *m_Started[i];
        if (task.owner && task.phase == phase && task.wakeTime <= Time::Now() &&
            task.wakeFrame <= Time::Frame()) {
            Execute(task);
        }
    }
}

void Scheduler::Execute(RoutineTask& task) {
    // While this is set, Stop leaves the coroutine frame alone, as destroying it would pull it
    // from under the running code; it is released below instead.
    task.isExecuting = true;
    task.resumePoint.resume();
    task.isExecuting = false;

    if (!task.owner) {
        task.routine = {};
    } else if (task.routine.m_Handle.done()) {
        Stop(task);
    }
}

void Scheduler::Stop(RoutineTask& task) {
    --task.owner->m_RoutineCount;
    task.owner = nullptr;
    ++task.generation;
    if (!task.isExecuting) task.routine = {};
}

void Scheduler::StopAll(const Component* owner, Kind kind) {
    // The count covers both kinds, so the search ends early only once the owner has neither left.
    for (size_t i = m_Started.size(); i-- > 0 && owner->m_RoutineCount > 0;) {
        RoutineTask& task = *m_Started[i];
        if (task.owner == owner && task.isDelayedCall == (kind == Kind::DelayedCall)) Stop(task);
    }
}

void Scheduler::Sweep() {
    std::erase_if(m_Started, [this](RoutineTask* task) {
        if (!task->owner) m_Free.push_back(task);
        return !task->owner;
    });
}
