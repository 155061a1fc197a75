#pragma once

#include <vector>

/// Shakes the device, when the switch is on. Nothing in the game turns it on.
namespace Vibrator {

inline bool isVibrator = false;

void Vibrate(int milliseconds = 250);
/// Milliseconds off and on in turn; `repeat` is the index to go on from, or -1.
void Vibrate(const std::vector<int>& pattern, int repeat);
void Cancel();

}  // namespace Vibrator
