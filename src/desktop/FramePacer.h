#pragma once

#include <chrono>

#include "engine/scene/Time.h"

/// Keeps the steps at 60 a second. It catches up after a slow frame, and gives up the time of a long stall.
class FramePacer {
public:
    using Moment = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds kStep{1'000'000'000 / Time::kStepsPerSecond};
    static constexpr int kMostSteps = 4;

    explicit FramePacer(Moment start) : m_NextStep(start) {}

    /// When to wake for the next frame.
    Moment NextStep() const { return m_NextStep; }

    /// The steps to run before drawing a frame now; at least one.
    int TakeSteps(Moment now) {
        const int64_t due = 1 + std::max<int64_t>(0, (now - m_NextStep) / kStep);
        m_NextStep = due > kMostSteps ? now + kStep : m_NextStep + due * kStep;
        return static_cast<int>(std::min<int64_t>(due, kMostSteps));
    }

private:
    Moment m_NextStep;
};
