#pragma once

#include <cstdint>

/// Game time. A step always stands for 1/60 s; the time scale scales how much of it the game sees.
class Time {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr float kStep = 1.0f / kStepsPerSecond;

    static float DeltaTime() { return s_DeltaTime; }
    /// Scaled seconds since the engine started.
    static double Now() { return s_Now; }
    /// Unscaled seconds since the engine started.
    static double RealTime() { return static_cast<double>(s_Frame) / kStepsPerSecond; }
    static int64_t Frame() { return s_Frame; }

    static float Scale() { return s_Scale; }
    /// Takes effect with the next step.
    static void SetScale(float scale) { s_Scale = scale; }

private:
    friend class Engine;

    static inline float s_DeltaTime = kStep;
    static inline float s_Scale = 1;
    static inline double s_Now = 0;
    static inline int64_t s_Frame = 0;
};
