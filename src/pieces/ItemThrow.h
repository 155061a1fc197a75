#pragma once

/// The arc of a piece that is thrown across the field: a gift, the jewel tree's fruit, a key.

#include "engine/motion/Tween.h"

class Board;
class Item;

struct ThrowArc {
    float seconds = 0.8f;
    /// It swells to the first on its way up, and comes down at the second.
    float peakScale = 2, landingScale = 1;
};

/// How far in front of the field a thrown piece flies.
inline constexpr Vec3 kThrowLift{0, 0, -1};

/// From where the piece is to just in front of the cell.
Tween ThrowItem(Item& piece, const Board& target, ThrowArc arc = {});
