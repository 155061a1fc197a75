#pragma once

/// The last two item steps: the jelly bears climb, and new ones appear.

#include <vector>

#include "engine/scene/Ref.h"
#include "match/BaseStep.h"
#include "pieces/Item.h"

class Board;
class Panel;

/// Each bear changes places with the piece upstream of it. One that has reached the start of the flow leaves
/// a plain piece behind, and doesn't count for the goal.
class BearJumpStep final : public AnimatedStep {
public:
    BearJumpStep() : AnimatedStep(StepType::BearSpawn) {}

    /// Turns every bear into a plain piece.
    static void ReplaceBear();

    void Step_Init() override;

private:
    void StartAnimations() override;
    void OnAnimationsEnded() override;
    static void JellyBearJump(Board* board, Board* top, Action Complete);

    /// Bears that jumped to the end of their path, and leave it once they have landed.
    std::vector<Ref<Item>> m_Leaving;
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
