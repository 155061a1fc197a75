// The field as the real renderer draws it.

#include <gtest/gtest.h>

#include "desktop/OffscreenCanvas.h"
#include "support/Game.h"

namespace {

using Rgb = Snapshot::Rgb;

/// The pixels of a cell that pass the test, leaving out a margin at its edges.
int CountIn(const Snapshot& snapshot, Cell cell, bool (*passes)(Rgb)) {
    const Vec2 centre = Driver::ScreenPoint(cell);
    // Half the distance between neighbouring centres reaches the cell's edge; eight pixels less
    // keeps the borders out of the count.
    const float half = glm::distance(Driver::ScreenPoint({cell.x + 1, cell.y}), centre) / 2 - 8;
    int count = 0;
    for (float y = centre.y - half; y < centre.y + half; ++y) {
        for (float x = centre.x - half; x < centre.x + half; ++x)
            count += passes(snapshot.At({x, y})) ? 1 : 0;
    }
    return count;
}

bool IsGreen(Rgb pixel) {
    // The red limits here and in IsYellow don't overlap, so no pixel counts as both.
    return pixel[1] > 140 && pixel[0] < 110 && pixel[2] < 140;
}

bool IsYellow(Rgb pixel) {
    return pixel[0] > 200 && pixel[1] > 170 && pixel[2] < 110;
}

TEST(FieldPixels, APieceComesOutOfAWarpUnseenOverTheCellBeforeTheExitWhosePieceStaysInSight) {
    // The yellow piece at {2, 0} lies above the warp's exit at {2, 1}. Bursting the blue piece
    // there brings the green one through the warp.
    Game game(WithSpareMove(StageFrom({"G+in # Y", "R # B+out", "P # O"})));
    OffscreenCanvas canvas{ScreenShape().size, game.device.resources};
    const Cell before{2, 0};
    Board& exit = game.At({2, 1});
    const int yellowAtRest = CountIn(canvas.Capture(game->BuildDrawList()), before, IsYellow);
    // Guards the comparison below, which would mean little with hardly any yellow to begin with.
    ASSERT_GT(yellowAtRest, 500);

    exit.Brust();
    ASSERT_TRUE(game.StepUntil([&] { return exit.IsDropAnim; }));
    int frames = 0;
    // Watches while the piece is still more than half a cell above its resting place.
    for (; exit.m_item->Object()->Position().y - exit.GetBoardPos().y > MatchDefine::BoardWidth / 2;
         game.Step()) {
        const Snapshot snapshot = canvas.Capture(game->BuildDrawList());
        EXPECT_EQ(CountIn(snapshot, before, IsGreen), 0) << "frame " << frames;
        // The drop arrows pass over it.
        EXPECT_GT(CountIn(snapshot, before, IsYellow), yellowAtRest / 4) << "frame " << frames;
        ++frames;
    }
    // Shows that the loop really saw the piece on its way.
    EXPECT_GE(frames, 3);
    game.Settle();
    EXPECT_EQ(Game::ColorAt({2, 1}), ColorType::GREEN);
}

}  // namespace
