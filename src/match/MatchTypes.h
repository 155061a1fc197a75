#pragma once

/// The states of a stage in play, and the directions between cells.

#include <array>
#include <memory>

#include "data/NamedEnum.h"

// clang-format off
/// The steps of a turn. Those from TimeBomb to BearSpawn run in this order, once after each swap.
NAMED_ENUM(StepType,
    Wait, Shuffling, Matching,
    TimeBomb, IceCream, ConveyerBelt, Chameleon, MagicColor, BearJump, BearSpawn,
    Mission, Clear, Fail)

NAMED_ENUM(MatchState, PrepareGame, Playing, Shuffling, BonusTime, GameClear, GameFail)
// clang-format on

/// What a press on a piece does: begin a swap, spend the armed booster, aim the jelly monster, or nothing.
enum class TouchState { Switching, CashItemUse, JellyMonDrop, NotTouch };

enum class FailType { None, Limit_Move, TimeBombOver, ShufflingOver };

/// The offers after running out of moves, then those after a time bomb; each with 0, 1 and 2 bonus pieces.
enum class GameContinueType {
    MovePlus,
    MovePlus_Item1,
    MovePlus_Item2,
    Bomb_MovePlus,
    Bomb_MovePlus_Item1,
    Bomb_MovePlus_Item2
};
inline constexpr int kContinueLevels = 3;

enum class SQR_DIR { NONE, TOP, BOTTOM, LEFT, RIGHT, TOPRIGHT, TOPLEFT, BOTTOMLEFT, BOTTOMRIGHT };

inline constexpr std::array kSides = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};
/// The order in which the flow is followed.
inline constexpr std::array kFlowSides = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::LEFT};

constexpr SQR_DIR Opposite(SQR_DIR dir) {
    using enum SQR_DIR;
    constexpr SQR_DIR kOpposites[] = {NONE,       BOTTOM,      TOP,      RIGHT,  LEFT,
                                      BOTTOMLEFT, BOTTOMRIGHT, TOPRIGHT, TOPLEFT};
    return kOpposites[static_cast<int>(dir)];
}

/// Keeps a turn from ending for as long as it, or a copy of it, exists. See MatchManager::HoldTurn.
using TurnHold = std::shared_ptr<const void>;
