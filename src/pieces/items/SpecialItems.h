#pragma once

/// The special pieces that are a gem and an ability and nothing more: the two lines, the cross and the bomb;
/// and the two pieces of bonus time.

#include "pieces/Item.h"

/// A piece that combines with the special pieces up to a given kind, and counts for the goals both as itself
/// and as the combination that it performed.
class SpecialItem : public Item {
public:
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action Complete) final;

private:
    /// Releases the combination with an accepted partner.
    virtual void Combine(ItemType partner, Action Complete) = 0;
    void ReportGoals() final;
};

class LineItem : public SpecialItem {
private:
    void Combine(ItemType partner, Action Complete) final;
};

/// Bursts its row.
class LineXItem final : public LineItem {
public:
    void Brust(Action Complete) override;
};

/// Bursts its column.
class LineYItem final : public LineItem {
public:
    void Brust(Action Complete) override;
};

/// The cross: bursts both its diagonals.
class LineCItem final : public SpecialItem {
public:
    void Brust(Action Complete) override;

private:
    void Combine(ItemType partner, Action Complete) override;
};

class BombItem final : public SpecialItem {
public:
    void Brust(Action Complete) override;

private:
    void Combine(ItemType partner, Action Complete) override;
};

/// Each bonus piece scores one multiple more than the one before.
class BonusItem : public Item {
public:
    int GetDestoryScore(bool combo) final;
};

class BonusCrossItem final : public BonusItem {
public:
    void Brust(Action Complete) override;
};

class BonusBombItem final : public BonusItem {
public:
    void Brust(Action Complete) override;
};
