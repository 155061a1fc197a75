#pragma once

#include "pieces/Item.h"

/// The plain gem.
class NormalItem final : public Item {
public:
    /// Lightning has struck it, and it is about to burst.
    bool isRainbowBurst = false;

    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override;
    int GetDestoryScore(bool combo) override;

private:
    void ReportGoals() override;
};
