/*
 * Checks booster numbers, names their sprites and grants them, storing the count before the bar is
 * refreshed.
 */
#include "ui/Prize.h"

#include <fmt/format.h>

#include "frame/GameManager.h"
#include "ui/UI_ThreeMatch.h"

std::optional<CashItem> BoosterAt(int index) {
    if (index < 0 || index >= kCashItemCount) return std::nullopt;
    return static_cast<CashItem>(index);
}

std::string BoosterSprite(CashItem booster) {
    // Sprite names count from one: index 1 gives "item_02".
    return fmt::format("item_0{}", static_cast<int>(booster) + 1);
}

void GrantBooster(CashItem booster, int count) {
    Progress().AddBooster(booster, count);
    UI_ThreeMatch::Instance->CashItemUpdate(static_cast<int>(booster));
}
