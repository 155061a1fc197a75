#pragma once

#include <string>

#include "engine/scene/Routine.h"

class UILabel;

/// Counts the label from `current` up to `target` at an even rate, after the prefix `plus`. A target below
/// the start is shown at once.
Routine Count(int target, int current, float duration, UILabel* text, std::string plus = {});

/// Shows the player's coins on a coin label, at its resting size.
void ShowCoins(UILabel* label);

/// Swells a coin label and counts it through the last `addmoney` of the player's coins, a step each frame.
/// The steps grow with the amount. It ends with ShowCoins, which also mends a label whose count was cut
/// short.
Routine CountCoins(UILabel* label, int addmoney, bool groupDigits);
