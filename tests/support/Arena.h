#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Game.h"

/// A whole field on which nothing happens but what a test sets off. It is filled with food, which neither
/// matches nor bursts, and nothing new falls in. Three jelly monsters in the bottom row keep a move open, so
/// it is never shuffled. A test lays out `stage`, calls Start, and then plays.
class Arena {
public:
    /// Every goal starts at this count.
    static constexpr int kGoalCount = 500;
    /// The colour of the three monsters. It is not among those that are drawn.
    static constexpr ColorType kSpareColor = ColorType::ORANGE;

    Stage stage;

    Arena();

    // Laying out

    void Put(Cell cell, ItemType type, ColorType color = ColorType::None);
    void Lay(Cell cell, PanelType type, int defence = 1);
    /// A thick wafer under every cell that has no panel yet, to record where bursts strike.
    void LayWafers();
    void AddGoal(MissionKind kind);

    // Playing

    Game& Start();
    /// Bursts one cell, and waits for the field to come to rest.
    void Hit(Cell cell, int times = 1);
    /// A move that matches three plain pieces in the top right corner and changes nothing else.
    void SpendMove();

    // Looking

    /// The pieces of a kind that are out of the pool, in a cell or not.
    static int CountLive(ItemType type);
    /// How far a goal has been counted down.
    int Collected(MissionKind kind) const;
    /// Nine rows, with a # for each cell whose wafer has been struck.
    static std::vector<std::string> Struck();

private:
    std::optional<Game> m_Game;
    std::vector<MissionInfo> m_GoalsAtStart;
};
