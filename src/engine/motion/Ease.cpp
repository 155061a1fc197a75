/*
 * Turns linear progress into eased progress for the keyed curves. Eased settles both ends first,
 * so the formulas only handle values strictly between 0 and 1. The Out forms are the In forms
 * mirrored through u, and the InOut forms join two halves at 0.5.
 */
#include "engine/motion/Ease.h"

#include "engine/Math.h"

namespace {

constexpr float kOvershoot = 1.70158f;

// Dips below 0 before rising to 1: with an overshoot of 1.70158, t = 0.5 gives about -0.088.
// Callers must therefore accept values outside 0 to 1.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Four parabolas that meet at 1. At t = 2 / 2.75, for instance, the second gives 0.25 + 0.75 and
// the third 0.0625 + 0.9375.
float Bounce(float t) {
    const auto arc = [t](float centre, float floor) {
        const float d = t * 2.75f - centre;
        return d * d + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;

    constexpr float kBothEndsOvershoot = kOvershoot * 1.525f;
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - u * u;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - u * u * u;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - u * u * u * u;
        case Ease::InBack: return Back(t, kOvershoot);
        case Ease::OutBack: return 1 - Back(u, kOvershoot);
        case Ease::InOutBack:
            // Each half runs a whole Back at double speed and half height, the second one
            // mirrored.
            return t < 0.5f ? Back(2 * t, kBothEndsOvershoot) / 2 : 1 - Back(2 * u, kBothEndsOvershoot) / 2;
        case Ease::OutBounce: return Bounce(t);
        // The jump to 1 comes from the check for t >= 1 above.
        case Ease::Hold: return 0;
    }
    return t;
}
