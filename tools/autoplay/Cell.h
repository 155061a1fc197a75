#pragma once

#include "data/GameTypes.h"

/// A place on the grid: the column, and the row from the top.
struct Cell {
    int x = 0, y = 0;

    static constexpr Cell At(int index) { return {index % MatchDefine::MaxX, index / MatchDefine::MaxX}; }
    constexpr int Index() const { return x + MatchDefine::MaxX * y; }
    constexpr bool IsOnGrid() const {
        return x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY;
    }
    constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Cell&) const = default;
};

inline constexpr Cell kSideSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

/// Something a player does with the pieces: a drag, or the launch of the jelly monster that stands on `from`.
struct Move {
    Cell from, to;
    bool isLaunch = false;
};
