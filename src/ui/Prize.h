#pragma once

/// What every giver of boosters shares.

#include <optional>
#include <string>

#include "data/GameTypes.h"

/// Nothing when a table or the store holds a number that is no booster.
std::optional<CashItem> BoosterAt(int index);
/// Its picture in the interface atlas.
std::string BoosterSprite(CashItem booster);
/// Stores the new count and shows it on the booster bar.
void GrantBooster(CashItem booster, int count);
