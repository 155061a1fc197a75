#pragma once

/// Reads the flow of a stage off its cells, once their panels are placed.

#include <span>
#include <vector>

class Board;

/// The cells from which the refill walks upstream: those that the stage marks, or else the cells that feed no
/// other, feed one with several sources, have several sources themselves, or lie just before a warp's exit.
/// A cell with several sources that the flow through a warp reaches stands in the list twice.
std::vector<Board*> GetBoardDropStartSetting(std::span<Board* const> cells);

/// The cells at which the flow enters the field.
std::vector<Board*> GetGravitySetting(std::span<Board* const> cells);
