#pragma once

/// What a person can tell about a swap before making it.

#include <bitset>
#include <vector>

#include "autoplay/Cell.h"

using CellSet = std::bitset<MatchDefine::CellCount>;

/// The match that one of two swapped pieces makes where it lands.
struct Landing {
    Cell cell;
    ColorType color = ColorType::None;
    /// Empty when it makes none.
    CellSet group;
    /// The special piece that it leaves, or None.
    ItemType reward = ItemType::None;
};

struct Swap {
    Move move;
    /// The two pieces combine, and there are no landings.
    bool combines = false;
    Landing landings[2];
};

/// Every drag that the stage in play would accept. An exchange stands in it once, a combination both ways
/// round.
std::vector<Swap> FindSwaps();
/// Every launch of a full jelly monster.
std::vector<Move> FindLaunches();
