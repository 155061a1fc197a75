/*
 * Declares a piece with its own burst, score and goal report.
 */
#pragma once

#include "pieces/Item.h"

/// The plain gem.
class NormalItem final : public Item {
public:
    void Brust(Action Complete) override;
    int GetDestoryScore(bool combo) override;

private:
    void ReportGoals() override;
};
