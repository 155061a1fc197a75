#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

struct RoutineTask;

/// A timed rule written from top to bottom, as a member function with arguments by value. It does nothing
/// until Component::StartRoutine runs it, or another routine awaits it and so runs it as a part of itself.
///
///     Routine Door::Co_Open() {
///         co_await Seconds(kCreakTime);
///         while (IsBlocked()) co_await NextFrame();
///         co_await Co_Swing();
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) const noexcept {
                return self.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Handle, other.m_Handle);
        return *this;
    }
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        m_Handle.promise() = {.task = caller.promise().task, .caller = caller};
        return m_Handle;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// The moments of a step at which routines resume.
enum class RoutinePhase { PhysicsStep, Update, EndOfFrame };

struct [[nodiscard]] RoutineWait {
    RoutinePhase phase;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}
};

/// Scaled game time, and at least until the next frame.
inline RoutineWait Seconds(float seconds) {
    return {RoutinePhase::Update, seconds};
}
/// Also passes while the time scale is 0.
inline RoutineWait NextFrame() {
    return {RoutinePhase::Update};
}
inline RoutineWait NextPhysicsStep() {
    return {RoutinePhase::PhysicsStep};
}
/// The end of this frame, or of the next one when this frame is ending already.
inline RoutineWait EndOfFrame() {
    return {RoutinePhase::EndOfFrame};
}

/// Names a started routine or a delayed call. It may outlive it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Scheduler;
    RoutineHandle(RoutineTask* task, uint32_t generation) : m_Task(task), m_Generation(generation) {}

    RoutineTask* m_Task = nullptr;
    uint32_t m_Generation = 0;
};
