// What the stage's active elements do after a move.

#include <gtest/gtest.h>

#include "pieces/items/TimeBombItem.h"
#include "support/Game.h"

namespace {

using Picture = Game::Picture;

/// Makes the move on the spare island, and refills it so that it can be made again.
void SpendMove(Game& game) {
    // The move bursts three pieces, and these letters replace them. The swap also leaves the piece
    // from {7, 8} in {8, 8}, so that cell is painted orange again before the same move can match
    // once more.
    game.Refill("OOP");
    game.At({8, 8}).m_item->m_Color = ColorType::ORANGE;
    game.Play({8, 8}, {7, 8});
}

/// Adds the spare island, and a pair of ghosts that is always a move and so keeps shuffles away.
Stage Beside(Stage stage) {
    for (int x : {0, 1}) {
        // This overwrites whatever the layout has in the cell, so a test's own layout must keep
        // clear of {0, 8} and {1, 8}.
        stage.panels[Cell{x, 8}.Index()] = {{{PanelType::Default_Full, -1}}};
        SetPiece(stage, {x, 8}, ItemType::Ghost);
    }
    return WithSpareMove(stage);
}

TEST(TimeBombs, CountMovesButNotOtherBurstsAndFailTheStageAtZero) {
    Stage stage = Beside(StageFrom({"Rt G"}));
    // With both at 2, the second move uses up the last move and the fuse together, and the failure
    // must still be put down to the bomb. The burst in between costs no move and leaves the fuse
    // at 2.
    stage.TimeBomb_FirstCount = stage.limit_Move = 2;
    Game game(stage);
    const auto* bomb = static_cast<TimeBombItem*>(game.At({0, 0}).m_item);
    game.Burst({1, 0});
    EXPECT_EQ(bomb->TimeBombCnt(), 2);
    SpendMove(game);
    EXPECT_EQ(bomb->TimeBombCnt(), 1);
    EXPECT_EQ(game.State(), MatchState::Playing);
    SpendMove(game);
    EXPECT_EQ(game.State(), MatchState::GameFail);
    EXPECT_EQ(game.Missions().m_FailType, FailType::TimeBombOver);
    EXPECT_EQ(game.device.audio.TimesPlayed("timebomb_explode"), 1);
}

TEST(IceCream, SpreadsWithItsLayersAfterItsIntervalWhichAHitRestarts) {
    Stage stage = WithGoal(Beside(StageFrom({"icecream3 R"})), MissionKind::IceCream);
    stage.IceCream_Interval = 2;
    Game game(stage);
    SpendMove(game);
    // The hit takes the block from 3 layers to 2 and starts its interval anew. With an interval of
    // 2, two further moves pass quietly and the third one spreads.
    game.Burst({0, 0});
    for (int turn = 0; turn < 2; ++turn) SpendMove(game);
    EXPECT_EQ(game.KindAt({1, 0}), ItemType::Normal);

    SpendMove(game);
    EXPECT_EQ(game.LayersAt({1, 0}, PanelType::IceCream_Block), 2);
    EXPECT_EQ(game.KindAt({1, 0}), ItemType::None);
    // The goal follows the layers on the field: 3 at the start, less 1 for the hit, plus the 2 of
    // the new block.
    EXPECT_EQ(game.GoalLeft(MissionKind::IceCream), 4);
}

TEST(IceCream, ASourceMakesOneLayerAndSparesWhatIsNotAFreePlainPiece) {
    // The cone has four neighbours: a special piece above, a caged one to the left, one on jam
    // below, and the plain B on the right, which alone may be covered.
    Game game(Beside(StageFrom({". R* .", "G+lolly cone B", ". Y+jam ."})));
    for (int turn = 0; turn < 3; ++turn) SpendMove(game);
    EXPECT_EQ(game.Pieces(3, 3), (Picture{"# R* #", "G # #", "# Y #"}));
    EXPECT_EQ(game.LayersAt({2, 1}, PanelType::IceCream_Block), 1);
}

TEST(Belts, MoveTheirPiecesOnAndWhatThatLinesUpBurstsInTheSameTurn) {
    Stage stage = WithGoal(Beside(StageFrom({"R G B", ". R .", ". R ."})), MissionKind::Red, 9);
    // The belt carries R from {0, 0} to {1, 0}, on top of the two reds in column 1, and the three
    // bring the goal from 9 to 6. Closing that column's spawn line keeps newcomers from adding to
    // the count.
    AddBelt(stage, std::array{Cell{0, 0}, Cell{1, 0}, Cell{2, 0}});
    stage.defaultSpawnLine[1] = false;
    Game game(stage);
    SpendMove(game);
    EXPECT_EQ(game.GoalLeft(MissionKind::Red), 6);
    EXPECT_EQ(game.MovesLeft(), 29);
}

TEST(Belts, HoldTheTurnUntilAPieceHasSlidIntoAnEmptyEnd) {
    // That slide is the only move on the belt, and what it lines up bursts before the player moves again.
    Stage stage = WithGoal(Beside(StageFrom({"R _ G", "B R Y", "G R B"})), MissionKind::Red, 9);
    AddBelt(stage, std::array{Cell{0, 0}, Cell{1, 0}});
    // With both columns closed nothing drops into the empty end before the belt moves, and {1, 0}
    // is empty again after the burst.
    stage.defaultSpawnLine[0] = stage.defaultSpawnLine[1] = false;
    Game game(stage);
    SpendMove(game);
    EXPECT_EQ(game.GoalLeft(MissionKind::Red), 6);
    EXPECT_EQ(game.KindAt({1, 0}), ItemType::None);
}

TEST(Recoloring, ChameleonsAndPiecesOnMagicChangeAfterEachMove) {
    Game game(Beside(StageFrom({"Rc . G+magic . donut+magic"})));
    // Several turns are played because a random colour could differ from the old one by luck once.
    // The donut has no colour, and magic must not give it one.
    for (int turn = 0; turn < 6; ++turn) {
        const ColorType chameleon = game.ColorAt({0, 0}), enchanted = game.ColorAt({2, 0});
        SpendMove(game);
        EXPECT_NE(game.ColorAt({0, 0}), chameleon);
        EXPECT_NE(game.ColorAt({2, 0}), enchanted);
        EXPECT_EQ(game.ColorAt({4, 0}), ColorType::None);
    }
}

TEST(Bears, ClimbOneCellAMoveAndLeaveAtTheTopWithoutCounting) {
    Game game(WithGoal(Beside(StageFrom({"Y . P+lolly", "Rb . Bb", "Gb"})), MissionKind::Bear, 5));
    SpendMove(game);
    // Each bear changes places with the piece above it, the upper bear first: Y, Rb, Gb becomes
    // Rb, Gb, Y. Bb stays where it is, since the piece above it is caged.
    EXPECT_EQ(game.Pieces(3, 3), (Picture{"Rb # P", "Gb # Bb", "Y # #"}));
    SpendMove(game);
    // The bear at the top has become a plain R and changed places with the one below it, while the
    // goal still stands at 5.
    EXPECT_EQ(game.Pieces(3, 3), (Picture{"Gb # P", "R # Bb", "Y # #"}));
    EXPECT_EQ(game.GoalLeft(MissionKind::Bear), 5);
}

TEST(Bears, ThatTheFlowCarriesOnLeaveAsSoonAsTheyLandAtTheEndOfTheirPath) {
    // The empty rows push the column down to row 8. Its cells are fed from below, so a bear climbs
    // against that flow, downward, and reaches the end of its path at {2, 8}.
    Game game(WithGoal(Beside(StageFrom({"", "", "", "", "", "", ". . Y@D", ". . Rb@D", ". . G@D"})),
                       MissionKind::Bear, 5));
    SpendMove(game);
    EXPECT_EQ(game.KindAt({2, 8}), ItemType::Normal);
    EXPECT_EQ(game.ColorAt({2, 8}), ColorType::RED);
    EXPECT_EQ(game.ColorAt({2, 7}), ColorType::GREEN);
    EXPECT_EQ(game.GoalLeft(MissionKind::Bear), 5);
}

TEST(Bears, TurnPlainOnceTheirGoalIsMet) {
    // The second goal keeps the stage from being won when the bear goal is met, so the other bear
    // can be seen on the field.
    Game game(WithGoal(WithGoal(Beside(StageFrom({"Rb . Gb"})), MissionKind::Bear, 1), MissionKind::Blue, 9));
    game.Burst({0, 0});
    EXPECT_EQ(game.GoalLeft(MissionKind::Bear), 0);
    EXPECT_EQ(game.KindAt({2, 0}), ItemType::Normal);
}

TEST(Bears, AppearAfterTheirIntervalAndCoverSpecialPiecesLast) {
    // The pairs are the spawn count and the bears expected: 0 still brings one. Three cells can
    // take a bear, so the rainbow is covered just when three come, after R and G are used.
    for (const auto& [spawnCount, bears] : {std::pair(0, 1), {2, 2}, {3, 3}}) {
        Stage stage =
            WithGoal(Beside(StageFrom({"R+bears . rainbow+bears . G+bears"})), MissionKind::Bear, 9);
        stage.Bear_MaxExist = 5;
        stage.Bear_Interval = 2;
        stage.Bear_SpawnCount = spawnCount;
        Game game(stage);
        SpendMove(game);
        EXPECT_EQ(game.Count(ItemType::JellyBear), 0);
        SpendMove(game);
        EXPECT_EQ(game.Count(ItemType::JellyBear), bears);
        EXPECT_EQ(game.Count(ItemType::Rainbow), bears < 3 ? 1 : 0);
    }
}

TEST(Food, EntersOnlyAsOftenAsItsGoalAsksAndCountsAtAnExit) {
    Stage stage = WithGoal(WithGoal(Beside(StageFrom({"R", "G+exit"})), MissionKind::MintCake, 2),
                           MissionKind::Bomb, 1);
    // Both limits are far above the goal of 2, so that goal is what holds the food back. The bomb
    // goal keeps the stage from ending when the second food leaves.
    stage.foodSpawnLine[0] = true;
    stage.food_MaxExist = stage.food_SpawnCnt = 9;
    Game game(stage);
    game.Burst({0, 1});
    EXPECT_EQ(game.KindAt({0, 0}), ItemType::Misson_Food3);
    game.Burst({0, 1});
    EXPECT_EQ(game.GoalLeft(MissionKind::MintCake), 0);
    EXPECT_EQ(game.device.audio.TimesPlayed("object_down"), 2);
    EXPECT_EQ(game.Count(ItemType::Misson_Food3), 0);
}

TEST(Rings, TakeAFreePlainPieceOfTheirColourButNeverAtTheStart) {
    Game game(Beside(StageFrom({"R # G+lolly", "ringR # ringB"})));
    EXPECT_TRUE(game.At({0, 1}).IsRingBoard);
    // The caged piece now has the colour of the ring below it, so the cage is the one thing that
    // keeps it out.
    game.At({2, 0}).m_item->m_Color = ColorType::BLUE;
    game.Refill("RY");
    game.Burst({0, 0});
    EXPECT_FALSE(game.At({0, 1}).IsRingBoard);
    EXPECT_TRUE(IsSpecial(game.KindAt({0, 1})));
    EXPECT_EQ(game.ColorAt({0, 1}), ColorType::RED);
    EXPECT_TRUE(game.At({2, 1}).IsRingBoard);
}

}  // namespace
