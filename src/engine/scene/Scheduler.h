#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"

struct RoutineTask {
    Routine routine;
    /// The innermost awaited routine: where to go on.
    std::coroutine_handle<> resumePoint;
    /// Null once the task has ended.
    Component* owner = nullptr;
    RoutinePhase phase = RoutinePhase::Update;
    double wakeTime = 0;
    int64_t wakeFrame = 0;
    uint32_t generation = 0;
    bool isExecuting = false;
    bool isDelayedCall = false;
};

/// Runs routines and delayed calls, in the order in which they were started.
class Scheduler {
public:
    enum class Kind { Routine, DelayedCall };

    RoutineHandle Start(Component* owner, Routine routine, Kind kind);
    void Resume(RoutinePhase phase);
    static void Stop(RoutineTask& task);
    void StopAll(const Component* owner, Kind kind);
    /// Makes ended tasks free for reuse. Not to be called from a routine.
    void Sweep();

private:
    static void Execute(RoutineTask& task);

    std::deque<RoutineTask> m_Storage;
    std::vector<RoutineTask*> m_Started;
    std::vector<RoutineTask*> m_Free;
};
