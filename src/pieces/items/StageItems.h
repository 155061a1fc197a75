#pragma once

/// The small stage pieces: those that add no more than a burst and a goal to what every piece does.

#include "pieces/Item.h"
#include "pieces/LiveCount.h"

/// Has no colour and goes with a burst beside it.
class DonutItem final : public LiveCount<DonutItem, Item> {
public:
    void Brust(Action Complete) override;

private:
    void ReportGoals() override { Report(MissionType::OrderN, MissionKind::Donut); }
};

/// Like a donut, and it stops a sweep.
class SpiralItem final : public LiveCount<SpiralItem, Item> {
public:
    void Brust(Action Complete) override;

private:
    void ReportGoals() override { Report(MissionType::OrderN, MissionKind::Spiral); }
};

/// Its cell turns it into something else after its burst.
class MysteryItem final : public LiveCount<MysteryItem, Item> {
public:
    void Brust(Action Complete) override;
};

/// Takes another colour after each move. Its sprites 6 to 11 show it changing.
class ChameleonItem final : public LiveCount<ChameleonItem, Item> {
public:
    /// Glows over it while it changes.
    SpriteRenderer* m_Runes = nullptr;

    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override;
};

/// Its burst sends a key to every bottle cage.
class KeyItem final : public LiveCount<KeyItem, Item> {
public:
    void Brust(Action Complete) override;
    void BottleBrust();
};

/// One of the six foods, which never burst and are taken at a food exit.
class FoodItem final : public LiveCount<FoodItem, Item> {
public:
    void Take(Action Complete) override { StartRoutine(Co_Take(std::move(Complete))); }

private:
    Routine Co_Take(Action Complete);
    void ReportGoals() override;
};
