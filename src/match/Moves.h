#pragma once

/// Which swaps would be worth a move. A swap that only completes a square is accepted, but isn't counted
/// here.

#include <vector>

#include "data/GameTypes.h"
#include "match/MatchTypes.h"

class Board;

/// The pieces that the piece of `bd` would line up with if it moved one cell toward `side`; none when it
/// can't.
std::vector<Board*> GetPossibleMatch(const Board& bd, SQR_DIR side);
/// Whether the two may be swapped, and one of them combines with the other. `b` may be null.
bool IsPossibleCombin(const Board& a, const Board* b);
