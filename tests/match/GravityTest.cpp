// The refill: directions, gaps, side drops, warps, creators and loops.

#include <gtest/gtest.h>

#include "engine/draw/SpriteRenderer.h"
#include "match/GravityDisplayer.h"
#include "support/Game.h"

namespace {

using Picture = Game::Picture;

// Row 8 holds the spare island that WithSpareMove adds, so the cut at Y 8 leaves just the cells of
// the layout under test. Order and duplicates are kept, because the path end tests compare both.
std::vector<Cell> CellsOf(const std::vector<Board*>& boards) {
    std::vector<Cell> cells;
    for (const Board* board : boards) {
        if (board->Y < 8) cells.push_back({board->X, board->Y});
    }
    return cells;
}

// In a layout, @ names the side that a cell takes its piece from: R@L G@L B@L flows rightward,
// because each cell is fed from its left. In the result, _ is a cell left empty and # a place that
// shows no piece, such as a gap, a wall or a source.
TEST(Gravity, AHoleIsFilledAlongTheFlow) {
    const struct {
        const char* name;
        Stage stage;
        Cell burst;
        Picture after;
    } cases[] = {
        {"down", StageFrom({"R", "G", "B"}), {0, 2}, {"Y", "R", "G"}},
        {"up", StageFrom({"R@D", "G@D", "B@D", "source@D"}), {0, 0}, {"G", "B", "Y", "#"}},
        {"rightward", StageFrom({"R@L G@L B@L"}), {2, 0}, {"Y R G"}},
        {"leftward", StageFrom({"R@R G@R B@R source@R"}), {0, 0}, {"G B Y #"}},
        {"round a corner", StageFrom({"R . .", "G B@L P@L"}), {2, 1}, {"Y # #", "R G B"}},
        {"across a gap", StageFrom({"R", ".", ".", "G"}), {0, 3}, {"Y", "#", "#", "R"}},
        {"not across a gap that flows another way",
         StageFrom({"R .", ".@R #", "G ."}),
         {0, 2},
         {"R #", "# #", "_ #"}},
        {"from the side, under a wall", StageFrom({"# R", "G B"}), {0, 1}, {"# Y", "R B"}},
        {"from the side, under a cage", StageFrom({"P+lolly R", "G B"}), {0, 1}, {"P Y", "R B"}},
        {"from the source that has a piece", StageFrom({"R #", "G B@UL"}), {1, 1}, {"Y #", "R G"}},
        {"through a warp", StageFrom({"R # .", "G+in # B+out"}), {2, 1}, {"Y # #", "R # G"}},
        {"not at all in a pocket", StageFrom({"# # R", "G # B"}), {0, 1}, {"# # R", "_ # B"}},
    };
    for (const auto& flow : cases) {
        SCOPED_TRACE(flow.name);
        Game game(WithSpareMove(flow.stage));
        // No layout here holds a Y, so a Y in the result marks the newcomer and tells it from the
        // pieces that moved along.
        game.Refill("Y");
        game.Burst(flow.burst);
        // The width comes from the text: "Y R G" has 5 characters, and (5 + 1) / 2 gives 3
        // columns. This holds while each piece is drawn as a single letter.
        EXPECT_EQ(
            game.Pieces(static_cast<int>(flow.after[0].size() + 1) / 2, static_cast<int>(flow.after.size())),
            flow.after);
    }
}

TEST(Gravity, APieceLeavesAWarpFromOneCellBeforeTheExitAndNearerTheCamera) {
    Game game(WithSpareMove(StageFrom({"R # .", "G+in # B+out"})));
    Board& exit = game.At({2, 1});
    exit.Brust();
    ASSERT_TRUE(game.StepUntil([&] { return exit.IsDropAnim; }));
    // Measured from the exit's own cell, so that x, y and z tell how far the piece is from where
    // it will rest. The reading has to be taken as the drop begins, since the offset is gone once
    // the game settles.
    const Vec3 start = exit.m_item->Object()->Position() - exit.GetBoardPos();
    EXPECT_NEAR(start.x, 0, 1e-4f);
    EXPECT_GT(start.y, 0.6f);
    EXPECT_LT(start.z, -0.01f);
    game.Settle();
    EXPECT_EQ(exit.m_item->Object()->Position(), exit.GetBoardPos());
}

TEST(Gravity, ASideDropNeverTakesAPieceThatTheCellBelowItWaitsFor) {
    // R can fall straight to {1, 1} or aside to {0, 1}, which lies under the wall. The straight
    // drop has to win, and without a refill no second piece can cover up a wrong choice.
    Game game(WithoutRefill(WithSpareMove(StageFrom({"# R", "_ _"}))));
    EXPECT_EQ(game.Pieces(2, 2), (Picture{"# _", "_ R"}));
}

TEST(Gravity, PiecesEnterOnlyOnTheSpawnLinesAndRowsCountWithFreeGravity) {
    Stage stage = WithSpareMove(StageFrom({"_ # _ # .", "# # # # _"}));
    // Column 0 stays open as the control, and closing column 2 keeps {2, 0} empty under both
    // settings. {4, 1} is the top cell of its column but lies in row 1, so closing that row
    // matters to it just while isUseGravity is set.
    stage.defaultSpawnLine[2] = false;
    stage.defaultSpawnLineY[1] = false;
    for (bool isFree : {false, true}) {
        stage.isUseGravity = isFree;
        Game game(stage);
        EXPECT_TRUE(game.At({0, 0}).IsItemExist());
        EXPECT_FALSE(game.At({2, 0}).IsItemExist());
        EXPECT_EQ(game.At({4, 1}).IsItemExist(), !isFree);
    }
}

TEST(Gravity, ACreatorMakesItsFirstChoiceThatIsDueAndThenPlainPieces) {
    Stage stage = WithoutRefill(WithSpareMove(StageFrom({"Creator_Sprial_TimeBomb", "_", "_", "_"})));
    // One of each may appear. The spiral comes first and falls to row 3, the time bomb follows to
    // row 2, and with both used up the third piece, in row 1, is plain.
    stage.Spiral_MaxExist = stage.Spiral_SpawnCnt = stage.TimeBomb_MaxExist = stage.TimeBomb_SpawnCnt = 1;
    Game game(stage);
    EXPECT_EQ(game.KindAt({0, 3}), ItemType::Spiral);
    EXPECT_EQ(game.KindAt({0, 2}), ItemType::TimeBomb);
    EXPECT_EQ(game.KindAt({0, 1}), ItemType::Normal);
}

TEST(Gravity, FlowsThatRunInACircleComeToRest) {
    const Stage stages[] = {
        StageFrom({"R@D! G@L", "B@R Y"}),       StageFrom({"R@DL G@LU", "B@RD Y@UR"}),
        StageFrom({"R+out", "G", "B", "Y+in"}), StageFrom({"R+out1+in2 G+out2+in1 B Y"}),
        StageFrom({"R@R .@R .@L", "G B Y"}),
    };
    for (const Stage& stage : stages) {
        Game game(WithoutRefill(WithSpareMove(stage)));
        game.Burst({0, 0});
        // Each layout starts with four plain pieces and the burst takes one; the spare island adds
        // four more. The count would also give away a piece that was lost or doubled on its way
        // round.
        EXPECT_EQ(game.Count(ItemType::Normal), 3 + 4);
    }
}

TEST(Gravity, PiecesInALoopDoNotGoRoundAgainAfterAShuffle) {
    Game game(WithoutRefill(WithSpareMove(StageFrom({"R@D! G@L", "B@R Y"}))));
    // A blue piece in the island's corner takes away the spare move, so the burst leaves the field
    // without a move and a shuffle begins.
    game.At({8, 8}).GenItem(ItemType::Normal, ColorType::BLUE);
    game.Burst({0, 0});
    ASSERT_EQ(game.State(), MatchState::Shuffling);
    const auto isFalling = [] { return std::ranges::any_of(Game::Match().m_ListBoard, &Board::IsDropAnim); };
    // The loop still has the gap that the burst made, so a flow that woke up again after the
    // shuffle would show here as a falling piece.
    EXPECT_FALSE(game.StepUntil(isFalling, 2));
    EXPECT_TRUE(game.Match().AcceptsInput());
}

TEST(PathEnds, AreTheEndsOfTheFlowWithEveryCellOfSeveralSourcesUnlessTheStageMarksItsOwn) {
    {
        Game game(WithSpareMove(StageFrom({"R G", "B #", "Y R"})));
        EXPECT_EQ(CellsOf(game.Match().m_ListDropStart), (std::vector<Cell>{{0, 2}, {1, 0}, {1, 2}}));
    }
    {
        Game game(WithSpareMove(StageFrom({"R # .", "G+in # B+out@UL"})));
        // The cell has two sources, up and left, and is listed once for each of them, hence the
        // same cell twice.
        EXPECT_EQ(CellsOf(game.Match().m_ListDropStart), (std::vector<Cell>{{2, 1}, {2, 1}}));
    }
    Game game(WithSpareMove(StageFrom({"R G", "B@!U #", "Y R"})));
    // This compares the whole list without CellsOf, so a marked end must also push out the ends of
    // the spare island.
    EXPECT_EQ(game.Match().m_ListDropStart, std::vector{&game.At({0, 1})});
    EXPECT_EQ(game.At({0, 1}).m_PossibleDropDirs, std::vector{DROP_DIR::U});
}

TEST(Arrows, AreShownAgainOnlyWhenSomePieceDoesNotFallDown) {
    // In the first layout everything falls down; in the second, G@L is fed from the side. Both
    // show arrows at the start and lose them on a tap.
    for (const char* row : {"R G", "R G@L"}) {
        Game game(WithSpareMove(StageFrom({"B", row})));
        const auto isShown = [&] { return game.At({0, 1}).m_GravityDisplayer->m_target->IsLive(); };
        EXPECT_TRUE(game.StepUntil(isShown, 1));
        game.Tap({0, 0});
        game.StepSeconds(0.35f);
        EXPECT_FALSE(isShown());

        game.Match().ShowGravity();
        game.StepSeconds(3);
        // The stage's own flag is the expected value: the arrows come back in the layout that has
        // it set and stay away in the other.
        EXPECT_EQ(game.StepUntil(isShown, 9), game.Match().m_CSD->isUseGravity);
    }
}

TEST(Arrows, ARippleRunsOnWhereFlowsMeetAndEndsWhereItComesRoundToItself) {
    // Game::At is static, so one lambda serves both games. The braces below end the first game
    // before the second is made.
    const auto isShown = [](Cell cell) { return Game::At(cell).m_GravityDisplayer->m_target->IsLive(); };
    {
        // The ripple from above reaches the last cell one cell sooner than the one from the left.
        Game game(WithSpareMove(StageFrom({"R G", "B Y", "P O@UL"})));
        game.StepSeconds(1.24f);
        EXPECT_FALSE(isShown({1, 1}));
        EXPECT_TRUE(isShown({1, 2}));
    }
    Game game(WithSpareMove(StageFrom({"R@D! G@L", "B@R Y"})));
    // The ripple passes the four cells of the loop and gets back to {0, 0}. If it went round
    // again, some cell would still be lit after three seconds.
    game.At({0, 0}).m_GravityDisplayer->Play();
    game.StepSeconds(3);
    for (Cell cell : {Cell{0, 0}, {1, 0}, {0, 1}, {1, 1}}) EXPECT_FALSE(isShown(cell));
}

TEST(Arrows, ARippleCrossesAWallWithoutAnArrowOnItThroughTheSlideAndAPressesFade) {
    Game game(WithSpareMove(StageFrom({"R", "#", "G"})));
    // Past the ripple of the first wait.
    game.StepSeconds(2);
    const auto isShown = [](Cell cell) { return Game::At(cell).m_GravityDisplayer->m_target->IsLive(); };
    for (const bool isPressed : {false, true}) {
        SCOPED_TRACE(isPressed ? "pressed" : "played out");
        game.At({0, 0}).m_GravityDisplayer->Play();
        bool hasReachedBelow = false;
        for (int frame = 0; frame < 90; ++frame) {
            // The tap comes while the riple is under way, so the second round checks that a fade
            // neither stops it short of {0, 2} nor lights the wall.
            if (isPressed && frame == 20) game.Tap({0, 2});
            game.Step();
            // Checked after every step, because an arrow that flashed up on the wall for a few
            // frames would be gone by the end.
            EXPECT_FALSE(isShown({0, 1})) << frame;
            hasReachedBelow |= isShown({0, 2});
        }
        EXPECT_TRUE(hasReachedBelow);
        EXPECT_FALSE(isShown({0, 0}) || isShown({0, 2}));
    }
}

TEST(Arrows, OnePlayedAgainWhileItFadesSlidesToItsEnd) {
    Game game(WithSpareMove(StageFrom({"R", "G"})));
    game.StepSeconds(2);
    GravityDisplayer& arrow = *game.At({0, 0}).m_GravityDisplayer;
    arrow.Play();
    game.StepSeconds(0.3f);
    game.Tap({0, 1});
    game.StepSeconds(0.1f);
    // A press hides an arrow within 0.35 seconds, and 0.1 of them have passed, so the fade is
    // still running. Were it not dropped by this second Play, the arrow would vanish during the
    // frames below.
    arrow.Play();
    for (int frame = 0; frame < 40; ++frame) {
        game.Step();
        ASSERT_TRUE(arrow.m_target->IsLive()) << frame;
    }
}

TEST(Arrows, TheFirstWaitOfAStageShowsThemWithoutRestartingTheirTimer) {
    Game game(WithSpareMove(StageFrom({"B", "R G@L"})));
    const auto isShown = [&] { return game.At({0, 0}).m_GravityDisplayer->m_target->IsLive(); };
    // These six seconds count towards the next regular showing. That is why the arrows must return
    // so soon after the first wait's ripple at the end; a restarted timer would keep them away for
    // longer.
    game.StepSeconds(6);
    ASSERT_FALSE(isShown());

    game.Match().StartGame(1);
    game.Step();
    game.BeginPlay();
    EXPECT_TRUE(isShown());
    game.StepSeconds(1);
    ASSERT_FALSE(isShown());
    EXPECT_TRUE(game.StepUntil(isShown, 2));
}

}  // namespace
