#pragma once

/// Where a butterfly goes.

class Board;

/// A cell whose burst helps the goals, or failing that any that can burst; null when none can. `isJam` says
/// that the butterfly starts on jam and can spread it.
Board* GetFlyTargetBoard(bool isJam);
