// Swaps, the shapes of matches, bursts and the score.

#include <gtest/gtest.h>

#include "data/WeightTables.h"
#include "frame/GameManager.h"
#include "pieces/ItemManager.h"
#include "pieces/items/StageItems.h"
#include "support/Game.h"

namespace {

using Picture = Game::Picture;

/// The cells whose pieces the drag sets bursting, drawn as `x`; the game stays at that moment.
Picture DragAndSeeBursts(Game& game, Move move, Cell size) {
    game.Drag(move.from, move.to);
    EXPECT_TRUE(game.StepUntil(
        [] { return std::ranges::any_of(Game::Match().m_ListBoard, &Board::IsItemBrusting); }));
    Picture picture(size.y);
    // The cells are visited row by row: at a width of 3, i = 4 is {1, 1}. An empty size gives an
    // empty picture, for a caller that just wants to get to this moment.
    for (int i = 0; i < size.x * size.y; ++i)
        picture[i / size.x] += Game::At({i % size.x, i / size.x}).IsItemBrusting ? 'x' : '-';
    return picture;
}

// Each layout is one swap short of its shape. In the first, R drops from {2, 0} to {2, 1} and
// completes R R R. The burst is looked at while it runs, and the piece it leaves as soon as the
// landing cell has finished bursting.
TEST(Match, EachShapeBurstsAndLeavesItsPieceWhereTheMovedPieceLanded) {
    const struct {
        const char* name;
        Stage stage;
        Move move;
        Picture bursts;
        ItemType left;
    } cases[] = {
        {"three", StageFrom({"G B R", "R R Y"}), {{2, 0}, {2, 1}}, {"---", "xxx"}, ItemType::None},
        {"four across",
         StageFrom({"G B R G", "R R Y R"}),
         {{2, 0}, {2, 1}},
         {"----", "xxxx"},
         ItemType::Line_Y},
        {"four down",
         StageFrom({"R G", "R B", "Y R", "R G"}),
         {{1, 2}, {0, 2}},
         {"x-", "x-", "x-", "x-"},
         ItemType::Line_X},
        {"five, crossed by a pair",
         StageFrom({"G B R G B", "R R Y R R", "G B R G B", "B G R B G"}),
         {{2, 0}, {2, 1}},
         {"-----", "xxxxx", "--x--", "--x--"},
         ItemType::Rainbow},
        {"an L",
         StageFrom({"G R G B", "B R B G", "R Y R R"}),
         {{0, 2}, {1, 2}},
         {"-x--", "-x--", "-xxx"},
         ItemType::Bomb},
        {"a T",
         StageFrom({"G R G", "B R B", "R Y R", "G R G"}),
         {{1, 3}, {1, 2}},
         {"-x-", "-x-", "xxx", "---"},
         ItemType::Line_C},
        {"a square",
         WithSpareMove(StageFrom({"R R B", "R Y R"})),
         {{2, 1}, {1, 1}},
         {"xx-", "xx-"},
         ItemType::Butterfly},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        Game game(shape.stage);
        const Cell size{static_cast<int>(shape.bursts[0].size()), static_cast<int>(shape.bursts.size())};
        EXPECT_EQ(DragAndSeeBursts(game, shape.move, size), shape.bursts);
        ASSERT_TRUE(game.StepUntil([&] { return !game.At(shape.move.to).IsItemBrusting; }));
        EXPECT_EQ(game.KindAt(shape.move.to), shape.left);
        // A rainbow has no colour, and neither has an emptied cell; the other special pieces take
        // the red of their group.
        const bool keepsColor = shape.left != ItemType::None && shape.left != ItemType::Rainbow;
        EXPECT_EQ(game.ColorAt(shape.move.to), keepsColor ? ColorType::RED : ColorType::None);
        game.FinishTurn();
        EXPECT_EQ(game.MovesLeft(), 29);
    }
}

TEST(Match, WithoutButterfliesASquareCostsAMoveAndStays) {
    Game game(WithSpareMove(StageFrom({"R R B", "R Y R"})));
    GameManager::Instance->isUseButterFly = false;
    // The swap completes a square of four reds. It is neither burst nor swapped back, yet it takes
    // one of the 30 moves.
    game.Play({2, 1}, {1, 1});
    EXPECT_EQ(game.Pieces(3, 2), (Picture{"R R B", "R R Y"}));
    EXPECT_EQ(game.MovesLeft(), 29);
}

TEST(Match, TheSpecialPieceGoesToACellWhosePieceCanBurst) {
    // The mystery piece declines it, and the first of its group is caged.
    Game game(StageFrom({"G B Rm G", "R R+lolly Y R"}));
    // The four in a row would leave a Line_Y at {2, 1}, where the mystery piece lands. The picture
    // is not needed, so the size is empty.
    DragAndSeeBursts(game, {{2, 0}, {2, 1}}, {});
    ASSERT_TRUE(game.StepUntil([&] { return !game.At({0, 1}).IsItemBrusting; }));
    EXPECT_EQ(game.KindAt({0, 1}), ItemType::Line_Y);
    EXPECT_EQ(game.At({1, 1}).m_NextItemType, ItemType::None);
    game.FinishTurn();
}

TEST(Match, TheTurnOutlastsTheFlightOfMysteryPiecesIntoAMonster) {
    Game game(WithSpareMove(StageFrom({"Rj Rm G", "B Y Rm"})));
    // They turn into bread, which starts no further match to fill the time.
    constexpr int kBreadColumn = 10;
    // This clears the manager's own table and keeps a reference to it. With a single weight of 1
    // in it, each draw must give that column; InitTotal has to come after the weight, since it
    // works from the finished table.
    MysteryData& table = *ItemManager::Instance->m_MysteryData = {};
    table.List_Prob[0][kBreadColumn] = 1;
    table.InitTotal();

    game.Play({2, 1}, {2, 0});
    EXPECT_EQ(game.LayersAt({1, 0}, PanelType::Bread_Block), 1);
    EXPECT_EQ(MysteryItem::m_Count, 0);
}

TEST(Match, JamSpreadsOverTheGroupButNotOntoWafer) {
    Game game(WithGoal(WithoutRefill(StageFrom({"G B R G", "R+jam R+wafer Y B"})), MissionKind::Jam));
    // The layout has eight cells and one of them has jam already, so seven are left to cover. The
    // match then spreads jam to {2, 1} but not to {1, 1}, which leaves 6.
    EXPECT_EQ(game.GoalLeft(MissionKind::Jam), 7);
    game.Play({2, 0}, {2, 1});
    EXPECT_FALSE(game.At({1, 1}).IsJamBoard);
    EXPECT_TRUE(game.At({2, 1}).IsJamBoard);
    EXPECT_EQ(game.GoalLeft(MissionKind::Jam), 6);
}

TEST(Swap, WhatMakesNoMatchCostsNothing) {
    // The caged piece is drawn by its plain letter, so one picture fits all three cases.
    const Picture start{"G B R G", "R R Y B", "Y G B Y"};
    const struct {
        const char* name;
        Move move;
        int timesBack;
    } cases[] = {{"no line", {{0, 0}, {1, 0}}, 1},
                 {"out of a cage", {{3, 2}, {3, 1}}, 0},
                 {"into a hole", {{3, 0}, {4, 0}}, 0}};
    for (const auto& swap : cases) {
        SCOPED_TRACE(swap.name);
        Game game(StageFrom({"G B R G", "R R Y B", "Y G B Y+lolly"}));
        // Sounds from the start of the stage are dropped, so that the count below belongs to this
        // swap. A swap that swings back plays "popup" once; one that is refused at the outset
        // plays nothing.
        game.device.audio.played.clear();
        game.Play(swap.move.from, swap.move.to);
        EXPECT_EQ(game.Pieces(4, 3), start);
        EXPECT_EQ(game.MovesLeft(), 30);
        EXPECT_EQ(game.device.audio.TimesPlayed("popup"), swap.timesBack);
    }
}

TEST(Swap, ADragDuringASwapOrAHoldIsIgnored) {
    Game game(WithoutRefill(WithSpareMove(StageFrom({"G B R", "R R Y"}))));
    {
        // The hold lasts until the end of this block. The drag made under it must be forgotten,
        // not carried out once the hold is released.
        const TurnHold hold = game.Match().HoldTurn();
        game.Drag({2, 0}, {2, 1});
        game.StepSeconds(5);
        EXPECT_FALSE(game.Match().AcceptsInput());
    }
    game.Settle();
    game.Drag({0, 0}, {1, 0});
    // This swap would complete R R R, but the one before it is still running. Were it accepted,
    // the picture and the moves left would both change.
    game.Drag({2, 0}, {2, 1});
    game.Settle();
    EXPECT_EQ(game.Pieces(3, 2), (Picture{"G B R", "R R Y"}));
    EXPECT_EQ(game.MovesLeft(), 30);
}

TEST(Swap, ADraggedPieceThatSurvivesACombinationReturnsToItsCell) {
    for (const auto& [row, kind] :
         {std::pair("food1 ghost", ItemType::Misson_Food1), {"Rj rainbow", ItemType::JellyMon}}) {
        Game game(WithoutRefill(StageFrom({row})));
        game.Play({0, 0}, {1, 0});
        EXPECT_EQ(game.KindAt({0, 0}), kind);
        EXPECT_EQ(game.KindAt({1, 0}), ItemType::None);
        EXPECT_EQ(game.MovesLeft(), 29);
    }
}

TEST(Burst, AHitTakesOneLayerOffTheTopAndANeighboursHitSparesFloors) {
    Game game(WithoutRefill(WithSpareMove(StageFrom({"B+wafer R G+wafer2+ice"}))));
    // The burst between them hits both neighbours. On the right it takes the ice, which lies on
    // top; neither wafer loses a layer.
    game.Burst({1, 0});
    EXPECT_EQ(game.LayersAt({0, 0}, PanelType::Wafer_floor), 1);
    EXPECT_EQ(game.LayersAt({2, 0}, PanelType::Ice_Cage), 0);
    EXPECT_EQ(game.LayersAt({2, 0}, PanelType::Wafer_floor), 2);
    EXPECT_EQ(game.Pieces(3, 1), Picture{"B _ G"});

    // With the ice gone, a direct hit bursts the piece and takes one of the two wafer layers under
    // it.
    game.Burst({2, 0});
    EXPECT_EQ(game.LayersAt({2, 0}, PanelType::Wafer_floor), 1);
    EXPECT_EQ(game.Pieces(3, 1), Picture{"B _ _"});
}

TEST(Score, EachWaveOfATurnCountsOneMultipleMore) {
    Game game(WithSpareMove(StageFrom({"R R Y R"})));
    // Read before the move, because this piece bursts in the first wave.
    const int gem = game.At({0, 0}).m_item->DestoryScore;
    // The letters come in threes: G G G fills the first gap and bursts, then so does B B B, and P
    // O P makes no line. That gives three waves of three pieces, worth 1, 2 and 3 times the gem's
    // score.
    game.Refill("GGGBBBPOP");
    game.Play({3, 0}, {2, 0});
    EXPECT_EQ(game.Pieces(4, 1), Picture{"P O P Y"});
    EXPECT_EQ(game.Score(), 3 * gem * (1 + 2 + 3));
    EXPECT_EQ(game.Match().ComboCnt, 1);
}

}  // namespace
