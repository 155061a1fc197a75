#pragma once

#include <vector>

struct Recipe;

/// Plays a recipe into mono samples at 44.1 kHz with a peak of one half. A recipe always gives the same
/// samples.
std::vector<float> Synthesise(const Recipe& recipe);
