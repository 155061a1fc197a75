/*
 * Passes vibration requests to the device, all through the one overload that checks the switch.
 */
#include "frame/Vibrator.h"

#include "engine/scene/Engine.h"

void Vibrator::Vibrate(int milliseconds) {
    // No wait, then a single pulse, without repeating.
    Vibrate({0, milliseconds}, -1);
}

void Vibrator::Vibrate(const std::vector<int>& pattern, int repeat) {
    if (isVibrator) CurrentDevice().system.Vibrate(pattern, repeat);
}

void Vibrator::Cancel() {
    Vibrate({}, -1);
}
