#pragma once

/// The last two item steps: the jelly bears climb, and new ones appear.

#include <vector>

#include "match/BaseStep.h"

class Board;
class Panel;

/// Each bear changes places with the piece upstream of it. One that has reached the start of the flow leaves
/// a plain piece behind, and doesn't count for the goal.
class BearJumpStep final : public AnimatedStep {
public:
    BearJumpStep() : AnimatedStep(StepType::BearSpawn) {}

    /// Turns every bear into a plain piece.
    static void ReplaceBear();

private:
    void StartAnimations() override;
    static void JellyBearJump(Board* board, Board* top, Action Complete);
};

class BearSpawnStep final : public AnimatedStep {
public:
    BearSpawnStep() : AnimatedStep(StepType::Mission) {}

    void Step_Init() override;

private:
    void StartAnimations() override;
    std::vector<Panel*> ChooseStarts() const;
    static void JellyBearSpawn(Panel* panel, Action Complete);

    /// The turns since bears last appeared.
    int Bear_Interval = 0;
};
