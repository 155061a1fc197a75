#pragma once

/// The curve that goal pictures and coins fly along.

#include "engine/Math.h"

namespace Bezier {

inline Vec3 Bezier2(Vec3 start, Vec3 control, Vec3 end, float t) {
    const float rest = 1 - t;
    return start * (rest * rest) + control * (2 * t * rest) + end * (t * t);
}

}  // namespace Bezier
