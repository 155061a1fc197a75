#pragma once

#include "engine/scene/Component.h"
#include "match/MatchTypes.h"

class MatchManager;
class MissionManager;

/// One step of a turn. The stage controller keeps one current, and each step chooses its successor itself:
///
///     Wait -swap-> Matching -> the seven item steps -> Mission -> Wait, Clear or Fail
///
/// Mission goes back to Matching when an item step has changed a cell, and Wait to Shuffling when there is no
/// move. Only the first pass after a swap runs the item steps.
class BaseStep {
public:
    /// A swap was accepted, and the item steps have not run for it yet.
    static inline bool isItemStep = false;

    BaseStep();
    virtual ~BaseStep() = default;

    /// At the start of each stage.
    virtual void Step_Init() {}
    /// When it becomes current. It may hand on at once, so a whole chain of steps can pass in one call.
    virtual void Step_Play() {}
    /// Each frame while it is current.
    virtual void Step_Process() {}

protected:
    MatchManager* const MatchMgr;
    MissionManager* const MissionMgr;
};

/// A step that starts animations, and hands on when the last has ended.
class AnimatedStep : public BaseStep {
public:
    void Step_Init() override { AnimCnt = 0; }
    void Step_Play() final;
    void Step_Process() final;

protected:
    explicit AnimatedStep(StepType next) : m_Next(next) {}

    /// Counts one more animation, and gives the completion that counts it off.
    Action BeginAnimation();

private:
    virtual void StartAnimations() = 0;
    virtual void OnAnimationsEnded() {}

    StepType m_Next;
    int AnimCnt = 0;
};
