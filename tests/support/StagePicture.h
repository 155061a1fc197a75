#pragma once

#include <initializer_list>
#include <string_view>

#include "autoplay/StageLayout.h"

/// A stage drawn as rows of cells, from the top left of the grid; the rest of the grid is holes. It has 30
/// moves, six colours, new pieces in every column, and one goal that is never met (see WithGoal).
///
/// A cell is `part+part+...@sources`, such as `R`, `G*+ice2`, `bread3+wafer` or `?@UL`:
///
///     gems      R Y G B P O, and ? for a random colour; followed by
///               - row   | column   x cross   * bomb   f butterfly   t time bomb
///               b bear   m mystery   c chameleon   k key   j jelly monster
///     pieces    rainbow ghost donut spiral food1..food6, and _ for none
///     blocks    . (a hole)   # (fixed)   bread icecream tree cracker ring, source (hidden), cone (ice-cream
///     source) layers    lolly ice bottle wafer cover jam magic exit bears, in and out (a warp)
///               and any PanelType by its name. A digit after it is its Defence (default 1) or a warp's
///               number, and a colour letter the colour of a ring or cracker.
///     sources   U D L R: the sides that pieces fall in from (default U); ! marks a start of the refill
///
/// A cell with layers and no piece named gets a random gem. StageLayout.h adds cakes, trees, steles and
/// belts. A field without a move is shuffled, at the start too: see WithSpareMove.
Stage StageFrom(std::initializer_list<std::string_view> rows);

/// Puts this goal in the place of the one that is never met, or after the others.
Stage WithGoal(Stage stage, MissionKind kind, int count = 0);
/// No new pieces enter.
Stage WithoutRefill(Stage stage);
/// Adds an island with a possible move, four orange and purple gems at the right end of the bottom row.
Stage WithSpareMove(Stage stage);

/// The way a picture writes a piece; `_` for none.
std::string PieceSign(ItemType kind, ColorType color);
ColorType ColorOfLetter(char letter);
