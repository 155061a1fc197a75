#pragma once

#include "autoplay/Driver.h"
#include "headless/HeadlessDevice.h"
#include "headless/ScriptedServices.h"

/// The real play scene on the headless device, waiting for the first move of a stage.
struct Sitting {
    /// Without a source it plays the packaged stages.
    explicit Sitting(uint64_t seed, DataManager::StageSource source = {});

    /// Leaves the stage for the middle of the world map, with half of the stages cleared.
    void GoToMap();
    void StepSeconds(int seconds);

    HeadlessDevice device;
    ScriptedServices services;
    Engine engine;
    Driver driver{engine};
};

/// Ends the program, saying why: a benchmark that went wrong has no figure to give.
void Require(const Fault& fault);

/// Steps the engine once, and measures what it likes.
using Frame = std::function<void(Engine&)>;
/// Sets a scene up in a new engine, and calls `frame` for each of its heavy frames.
using HeavyScene = void(uint64_t seed, const Frame& frame);

HeavyScene TwoRainbows, BonusTime, MapFling;
