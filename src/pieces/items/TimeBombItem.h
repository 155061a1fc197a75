#pragma once

#include "pieces/Item.h"
#include "pieces/LiveCount.h"

class TweenScale;
class UILabel;

/// A gem with a countdown of moves. The stage is lost when one shows zero at the end of a turn.
class TimeBombItem final : public LiveCount<TimeBombItem, Item> {
public:
    UILabel* m_Text = nullptr;
    /// The throb of its last moves.
    TweenScale* m_TweenScale = nullptr;
    /// Moves left. Change it with SetTimeBombCnt.
    int m_Value = 0;

    int TimeBombCnt() const { return m_Value; }
    void SetTimeBombCnt(int moves);
    /// One accepted move has passed.
    void SwitchingApply() { SetTimeBombCnt(m_Value - 1); }

    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(Item* item) override;
    void Brust(Action Complete) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ReportGoals() override { Report(MissionType::OrderS, MissionKind::TimeBomb); }

    /// The next count is the one it arrives with, which gives no warning.
    bool m_Firstset = true;
};
