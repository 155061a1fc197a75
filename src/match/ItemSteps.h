#pragma once

/// The steps in which a stage's active elements act, once after each swap. The bears' are in BearSteps.h.

#include <vector>

#include "match/BaseStep.h"

class Board;

/// Looks for a time bomb that has run out. On a pass that follows no swap it skips all the item steps.
class TimeBombStep final : public BaseStep {
public:
    void Step_Play() override;

private:
    /// True when it has skipped them.
    bool SpecialItmeStep_Before();
};

/// Spreads ice cream onto one plain piece, when none has been hit for long enough.
class IceCreamStep final : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;

private:
    bool CountTurn();
    void Spread();
    static bool CopyPossible(const Board* board);

    /// The turns without a hit or a spread, as the blocks and as the sources count them.
    int IceCream_Interval = 0, IceCreamCreator_Interval = 0;
};

class ConveyerBeltStep final : public AnimatedStep {
public:
    ConveyerBeltStep() : AnimatedStep(StepType::Chameleon) {}

private:
    void StartAnimations() override;
    void OnAnimationsEnded() override;
};

class ChameleonStep final : public AnimatedStep {
public:
    ChameleonStep() : AnimatedStep(StepType::MagicColor) {}

private:
    void StartAnimations() override;
    static void ChameleonAbility(Board* board, Action Complete);
};

class MagicColorStep final : public AnimatedStep {
public:
    MagicColorStep() : AnimatedStep(StepType::BearJump) {}

private:
    void StartAnimations() override;
    static void MagicColorAbility(Board* board, Action Complete);
};
