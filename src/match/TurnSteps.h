#pragma once

/// The steps between turns: waiting for the player, and deciding how the stage goes on.

#include "match/BaseStep.h"

/// The player's move. It shows the focus and the arrows, offers hints, and shuffles a field without a move.
class WaitStep final : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

private:
    /// The stage's first wait is still to come.
    bool focuscheck = true;
    float hinttime = 0;
    float GravityShowTime = 0;
};

class ShufflingStep final : public BaseStep {
public:
    void Step_Play() override;
};

/// The end of a pass: more matching, a win, a loss or the next move.
class MissionStep final : public BaseStep {
public:
    void Step_Play() override;
};

/// Starts bonus time, during which the field comes to rest here after each burst.
class ClearStep final : public BaseStep {
public:
    void Step_Play() override;
};

class FailStep final : public BaseStep {
public:
    void Step_Play() override;
};
