#pragma once

#include "data/GameTypes.h"

/// The colour to make a piece of that kind in: `wanted`, unless the kind has none.
constexpr ColorType ColorFor(ItemType kind, ColorType wanted) {
    return IsColorless(kind) ? ColorType::None : wanted;
}
