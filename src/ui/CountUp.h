#pragma once

#include <string>

#include "engine/scene/Routine.h"

class UILabel;

/// Counts the label from `current` up to `target` at an even rate, after the prefix `plus`. A target below
/// the start is shown at once.
Routine Count(int target, int current, float duration, UILabel* text, std::string plus = {});
