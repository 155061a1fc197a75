#pragma once

#include "data/GameTypes.h"

/// The colour to make a piece of that kind in: `wanted`, unless the kind has none.
constexpr ColorType ColorFor(ItemType kind, ColorType wanted) {
    const bool isColorless = kind == ItemType::Rainbow || kind == ItemType::Ghost ||
                             kind == ItemType::Donut || kind == ItemType::Spiral;
    return isColorless ? ColorType::None : wanted;
}
