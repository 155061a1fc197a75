// Setting a stage up, keeping it playable, and leaving it.

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "frame/GameManager.h"
#include "match/Background.h"
#include "match/Border.h"
#include "match/GravityDisplayer.h"
#include "support/Game.h"
#include "windows/WindowManager.h"

namespace {

using Picture = Game::Picture;

// Keeps the order of the hint board, because the hint tests compare whole lists and rely on the
// moving piece coming last.
std::vector<Cell> HintCells() {
    std::vector<Cell> cells;
    for (const Board* cell : Game::Match().GetHintBoard()) cells.push_back({cell->X, cell->Y});
    return cells;
}

// ShufflingCheck() answers true when the field has no move, so false is the good result here.
// Twenty seeds are tried because one lucky random fill would prove little.
TEST(SetUp, AFieldStartsWithAMoveAndWithoutAMatch) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Game game(WithGoal(PlainStage(4), MissionKind::Red, 9), {.seed = seed});
        for (const Board* cell : game.Match().m_ListBoard) EXPECT_TRUE(cell->FindMatchesAround().empty());
        EXPECT_FALSE(game.Match().ShufflingCheck());
    }
}

// The random cell at {2, 2} has two greens above, two reds on its left and two yellows on its
// right. With three colours allowed, each choice completes a line of three, so set-up has to give
// up and keep a match instead of searching for ever.
TEST(SetUp, EndsWhenARandomPieceCannotAvoidAMatch) {
    Stage stage = StageFrom({". . G", ". . G", "R R ? Y Y"});
    stage.appearColor = {true, true, true};
    Game game(WithSpareMove(stage));
    EXPECT_FALSE(game.At({2, 2}).FindMatchesAround().empty());
}

// MatchsCheckAndChange() returns true when it changed something, so set-up can call it again until
// it returns false. The test holds play back and calls it by hand to see what a single pass does.
TEST(SetUp, EachCheckRecoloursOneRandomPieceInALineOrAllThatWouldFeedARing) {
    Game game(WithSpareMove(StageFrom({"? ? ?", "", "? ? ?", "", "? ? ?", "? ringR@UL"})),
              {.beginsPlay = false});
    game.Step(2);
    // Replaces pieces along a row, one letter to a cell, going right from the first cell.
    const auto paint = [&](Cell first, std::string_view colors) {
        for (int x = 0; x < std::ssize(colors); ++x) {
            game.At({first.x + x, first.y}).GenItem(ItemType::Normal, ColorOfLetter(colors[x]));
        }
    };
    // Two lines stand at once, in rows 0 and 2. The first pass recolours {0, 0} and must leave row
    // 2 alone; the second pass breaks row 2.
    paint({0, 0}, "RRR");
    paint({0, 2}, "GGG");
    ASSERT_TRUE(game.Match().MatchsCheckAndChange());
    EXPECT_NE(game.ColorAt({0, 0}), ColorType::RED);
    EXPECT_EQ(game.Pieces(3, 3)[2], "G G G");
    ASSERT_TRUE(game.Match().MatchsCheckAndChange());
    EXPECT_NE(game.Pieces(3, 3)[2], "G G G");
    // Runs the remaining passes, so that no leftover line can use up the single pass checked
    // below.
    while (game.Match().MatchsCheckAndChange()) {
    }

    // The red ring lies at {1, 5}. The reds above it at {1, 4} and on its left at {0, 5} make no
    // line, yet one pass has to recolour both.
    paint({0, 4}, "BRB");
    paint({0, 5}, "R");
    ASSERT_TRUE(game.Match().MatchsCheckAndChange());
    EXPECT_NE(game.ColorAt({1, 4}), ColorType::RED);
    EXPECT_NE(game.ColorAt({0, 5}), ColorType::RED);
}

// The used cells span columns 2 to 4 and rows 1 to 2, so the mean of two opposite corner cells is
// the centre of the field. One unused row above and two used ones leave 9 - 1 - 2 = 6 below.
TEST(SetUp, TheUsedCellsAreCentredBetweenTheBars) {
    Game game(StageFrom({"", ". . G B R", ". . R R Y"}));
    const Vec3 centre = (game.At({2, 1}).GetBoardPos() + game.At({4, 2}).GetBoardPos()) / 2.0f;
    EXPECT_NEAR(centre.x, 0, 1e-4);
    EXPECT_NEAR(centre.y, game.Match().y_Offset, 1e-4);
    EXPECT_EQ(game.Match().TopEmptyCnt, 1);
    EXPECT_EQ(game.Match().BottomEmptyCnt, 6);
}

// Stage 10 still has picture 0, stage 11 is the first with picture 1, and stage 61 is back at
// picture 0. The three screens differ in proportions, so a background fitted to only one side
// would miss an edge on some of them.
TEST(SetUp, TheBackgroundChangesEveryTenStagesAndFillsAnyScreenToItsEdges) {
    for (const auto& [stage, picture, screen] :
         {std::tuple(10, 0, Vec2(640, 1136)), {11, 1, Vec2(540, 1200)}, {61, 0, Vec2(768, 1024)}}) {
        Game game(WithSpareMove(StageFrom({})), {.stage = stage, .screen = {screen}});
        const Background& background = *game.Match().m_Background;
        const Sprite& shown = *background.m_Renderer->m_Sprite;
        EXPECT_EQ(&shown, background.m_ListBG[picture]);
        // Half of the sprite's size at 100 pixels to a unit gives its corner relative to its
        // centre. Projected to the screen, that corner has to fall on the screen's own far corner,
        // within a tenth of a pixel.
        const Vec3 corner = background.Object()->WorldTransform().Apply(Vec3(shown.size / 200.0f, 0));
        const Vec2 beyond = GameManager::Instance->m_matchCamera->WorldToScreen(corner) - screen;
        EXPECT_NEAR(beyond.x, 0, 0.1);
        EXPECT_NEAR(beyond.y, 0, 0.1);
    }
}

// The spare move at {8, 8} is the only one, so playing it forces the shuffle. The mystery piece
// may change colour but not its kind, and the Rt piece at {2, 1} has to stay red. The count of 29
// shows that only the played move was paid for, not the shuffle.
TEST(Shuffle, RecoloursPlainAndMysteryPiecesUntilThereIsAMove) {
    Game game(WithSpareMove(StageFrom({"R Gm B Y", "B Y Rt G"})));
    game.Refill("RGB");
    game.Play({8, 8}, {7, 8});
    ASSERT_EQ(game.State(), MatchState::Shuffling);
    game.Settle();
    EXPECT_FALSE(game.Match().ShufflingCheck());
    EXPECT_EQ(game.KindAt({1, 0}), ItemType::Mystery);
    EXPECT_EQ(game.ColorAt({2, 1}), ColorType::RED);
    EXPECT_EQ(game.MovesLeft(), 29);
    EXPECT_EQ(game.device.audio.TimesPlayed("shuffle"), 1);
}

// Moving the red at {2, 1} to the left would only make a two by two square. The red at {1, 0}
// would complete row 1 if it could move down, but its lolly cage holds it. The field therefore
// stays unshuffled only because of the pair G- and B*.
TEST(Shuffle, ACombinationIsAMoveAndASquareIsNot) {
    Game game(StageFrom({"R R+lolly . G- B*", "R Y R"}));
    EXPECT_EQ(game.Pieces(3, 2), (Picture{"R R #", "R Y R"}));
    // A donut in place of B* removes the combination. The square is still there to be made, and
    // the check now reports that no move is left.
    game.At({4, 0}).GenItem(ItemType::Donut, ColorType::None);
    EXPECT_TRUE(game.Match().ShufflingCheck());
}

// Two pieces can never make a line of three, whatever their colours. Five seconds leave time for a
// repeated failure to show up as a FailCount above 1.
TEST(Shuffle, AHopelessFieldFailsOnceAndWithoutAnOffer) {
    Game game(StageFrom({"R G"}));
    game.StepSeconds(5);
    EXPECT_EQ(game.Missions().m_FailType, FailType::ShufflingOver);
    EXPECT_TRUE(WindowManager::instance->IsActive(WindowIds::game_over_window));
    EXPECT_FALSE(WindowManager::instance->IsActive(WindowIds::game_continue_window));
    EXPECT_EQ(GameData::SSD_GetData(1).FailCount, 1);
}

// Focus is requested on cell 0, but the field needs a shuffle before the player can act. The focus
// has to be dropped for good, or it would come back on a piece that the shuffle has changed.
TEST(Shuffle, AtTheFirstWaitItStillShowsTheArrowsAndLeavesNoFocusForLater) {
    Stage stage = StageFrom({"R G B", "G B R@L"});
    stage.focus = {0};
    Game game(stage, {.beginsPlay = false});
    game.Step(2);
    // Each colour occurs only twice, so no swap can line up three.
    const Picture withoutAMove{"R G B", "G B R"};
    for (int y = 0; y < 2; ++y) {
        // The letters are separated by spaces, so column x is found at 2 * x: column 2 reads
        // character 4.
        for (int x = 0; x < 3; ++x)
            game.At({x, y}).GenItem(ItemType::Normal, ColorOfLetter(withoutAMove[y][2 * x]));
    }
    game.PressKey(Key::Back);
    ASSERT_TRUE(game.StepUntil([] { return Game::State() == MatchState::Shuffling; }));
    EXPECT_TRUE(game.At({0, 0}).m_GravityDisplayer->m_target->IsLive());
    EXPECT_FALSE(game.Match().m_IsFocus);

    // Once the field has a move again, a scale of 1 shows that the piece in the focused cell was
    // not left enlarged.
    game.Settle();
    EXPECT_FALSE(game.Match().ShufflingCheck());
    EXPECT_FALSE(game.Match().m_IsFocus);
    EXPECT_EQ(game.At({0, 0}).m_item->Object()->LocalScale(), Vec2(1));
}

// In the first case both row 0 and row 2 offer a line and row 4 a combination; the hint takes row
// 2. The expected cells give the pieces that stay first and the one to be moved last, here {3, 2},
// which goes left into the gap at {2, 2}.
TEST(Hints, ShowTheLastLineMoveBeforeAnyCombination) {
    const struct {
        Stage stage;
        std::vector<Cell> cells;
    } cases[] = {
        {StageFrom({"R R G R", "", "B B Y B", "", "G- Y*"}), {{1, 2}, {0, 2}, {3, 2}}},
        {StageFrom({"G- Y*"}), {{1, 0}, {0, 0}}},
    };
    for (const auto& hint : cases) {
        Game game(hint.stage);
        EXPECT_EQ(HintCells(), hint.cells);
    }
}

// Rows are counted downward but the screen's y grows upward, so a move from row 1 to row 0 has the
// way {0, 1}. In the last case the partner is on the right, and the nudged piece leans left, away
// from it.
TEST(Hints, NudgeAMovingPieceTowardItsMoveAndAPartnerDownwardOrOutward) {
    const struct {
        const char* name;
        Stage stage;
        Cell nudged;
        /// Of the nudge, on the screen.
        Vec2 way;
    } cases[] = {
        {"a line, upward", StageFrom({"R G R", "G R B"}), {1, 1}, {0, 1}},
        {"a partner above", StageFrom({"G-", "Y*"}), {0, 0}, {0, -1}},
        {"a partner on the left", StageFrom({"G- Y*"}), {0, 0}, {-1, 0}},
    };
    for (const auto& hint : cases) {
        SCOPED_TRACE(hint.name);
        Game game(hint.stage);
        game.Match().HintOffer();
        ASSERT_EQ(game.Match().GetHintBoard().back(), &game.At(hint.nudged));
        game.StepSeconds(0.35f);
        // The nudge is applied to the sprite's own object and not to the item's, so it is read as
        // a local position.
        const Vec3 nudge = game.At(hint.nudged).m_item->m_SpriteRender->Object()->LocalPosition();
        EXPECT_GT(glm::dot(Vec2(nudge), hint.way), 0.01f);
        // Swapping x and y of a way along one axis gives the axis across it, so this product
        // catches any sideways drift.
        EXPECT_NEAR(glm::dot(Vec2(nudge), Vec2(hint.way.y, hint.way.x)), 0, 1e-6f);
    }
}

// While the focus lasts, even four seconds bring no hint. After the move the wait is sampled on
// both sides of three seconds: at 2.9 there is no offer, and by 3.6 the piece is already nudged.
TEST(Hints, ComeAfterThreeSecondsWithoutFocusAndEndWithTheMove) {
    Stage stage = WithSpareMove(StageFrom({"G B R", "R R Y"}));
    stage.focus = {0};
    Game game(stage);
    game.StepSeconds(4);
    EXPECT_FALSE(game.Match().m_HintOffer);
    EXPECT_GT(game.At({0, 0}).m_item->Object()->LocalScale().x, 1);

    game.Refill("YPO");
    // The red drops into row 1 and completes it. When that row bursts, the formerly focused green
    // falls from {0, 0} to {0, 1}, so its scale is checked there.
    game.Play({2, 0}, {2, 1});
    EXPECT_EQ(game.At({0, 1}).m_item->Object()->LocalScale(), Vec2(1));
    game.StepSeconds(2.9f);
    EXPECT_FALSE(game.Match().m_HintOffer);
    game.StepSeconds(0.7f);
    const SceneObject* nudged = game.At({8, 8}).m_item->m_SpriteRender->Object();
    EXPECT_LT(nudged->LocalPosition().x, 0);

    // A burst elsewhere on the field ends the hint too, and the nudged sprite must return exactly
    // to its resting place.
    game.Burst({0, 0});
    EXPECT_EQ(nudged->LocalPosition(), Vec3(0));
}

/// A loop of an outline drawn with cells one unit wide, read back out of its mesh.
struct Loop {
    /// The corners where it turns, and the points of its path between them.
    std::vector<Point> corners, straight;
    // True when the loop runs around a gap in the cells instead of around the cells themselves.
    bool isHole = false;

    /// In cells.
    int Length() const {
        // The sides run along the axes, so the distance between neighbouring corners is the sum of
        // both differences; the modulo joins the last corner to the first. The corners {1, 0}, {3,
        // 0}, {3, 1}, {1, 1} give 2 + 1 + 2 + 1 = 6.
        int length = 0;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point from = corners[i], to = corners[(i + 1) % corners.size()];
            length += std::abs(to.x - from.x) + std::abs(to.y - from.y);
        }
        return length;
    }
};

/// Each pair of vertices straddles a point of the rounded path, and each loop ends where it began. A point on
/// a straight run lies in the middle of a cell's edge; of the three points that round a corner, the middle
/// one lies nearest to that corner. The first of the pair lies on the right of the way that a loop around
/// cells goes, and on its left around a hole.
std::vector<Loop> LoopsOf(const Mesh& mesh) {
    // Points from the first vertex of a pair to the second, straight across the line.
    const auto side = [&](size_t pair) {
        return Vec2(mesh.vertices[2 * pair + 1].position - mesh.vertices[2 * pair].position);
    };
    // The middle of a pair is the point of the path it was built from.
    const auto point = [&](size_t pair) {
        return Vec2(mesh.vertices[2 * pair].position) + side(pair) / 2.0f;
    };
    std::vector<Loop> loops;
    // Counts in pairs, not vertices. The pairs from first up to last are distinct points, and the
    // pair at last repeats the first one; the search for it relies on every loop being closed.
    for (size_t first = 0; 2 * first < mesh.vertices.size();) {
        size_t last = first + 1;
        while (glm::distance(point(last), point(first)) > 1e-4f) ++last;
        const Vec2 way = point(first + 1) - point(first);
        // The sign of the cross product tells on which side of the path the second vertex lies.
        // Going right with the second vertex above gives 1 * 1 - 0 = 1, a loop around cells; a
        // negative value is a hole.
        Loop loop{.isHole = way.x * side(first).y - way.y * side(first).x < 0};
        for (size_t at = first; at < last;) {
            // Taking off 0.5 puts a straight point on whole numbers, for example (2.5, 0.5) on {2,
            // 0}. A point that misses them opens the group of three that rounds a corner.
            const Vec2 lattice = glm::round(point(at) - 0.5f);
            if (glm::distance(point(at) - 0.5f, lattice) < 1e-4f) {
                loop.straight.push_back({static_cast<int>(lattice.x), static_cast<int>(lattice.y)});
                ++at;
                continue;
            }
            // The middle of the three is close enough to the corner for rounding to find it.
            const Vec2 corner = glm::round(point(at + 1) - 0.5f);
            loop.corners.push_back({static_cast<int>(corner.x), static_cast<int>(corner.y)});
            at += 3;
        }
        loops.push_back(loop);
        // Skips the repeated closing pair, so the next loop starts at its own first pair.
        first = last + 1;
    }
    return loops;
}

// Cells that touch only at a corner share one loop, while holes that touch only at a corner keep
// one each. Loops around cells come before holes, as the island shows: 20 and 4, then -12. The
// teeth meet only in the bottom row, so groups that look separate from above have to be merged.
TEST(Outline, HasOneLoopForEachGroupAndEachEnclosedHole) {
    const struct {
        const char* name;
        Picture field;
        /// The length of each loop in cells; negative for a hole.
        std::vector<int> loops;
    } cases[] = {
        {"no floor", {}, {}},
        {"a block", {"###", "###"}, {10}},
        {"a full field", Picture(9, "#########"), {36}},
        {"a ring", {"###", "# #", "###"}, {12, -4}},
        {"a bay", {"# #", "###"}, {12}},
        {"touching at a corner", {"# ", " #"}, {8}},
        {"apart", {"# #"}, {4, 4}},
        {"a diamond", {" # ", "# #", " # "}, {12, -4}},
        {"holes touching at a corner", {"####", "# ##", "## #", "####"}, {16, -4, -4}},
        {"an island in a hole", {"#####", "#   #", "# # #", "#   #", "#####"}, {20, 4, -12}},
        {"teeth that join late", {"      #", "    # #", "  # # #", "# # # #", "#######"}, {36}},
        {"a cell hanging into a hole", {"#####", "##  #", "# # #", "#   #", "#####"}, {20, -16}},
    };
    for (const auto& outline : cases) {
        std::vector<Point> floor;
        for (int y = 0; y < std::ssize(outline.field); ++y) {
            for (int x = 0; x < std::ssize(outline.field[y]); ++x) {
                if (outline.field[y][x] == '#') floor.push_back({x, y});
            }
        }
        std::vector<int> loops;
        for (const Loop& loop : LoopsOf(Border::CreateBorderMesh(floor, 1, 0.2f, 0.1f, 1))) {
            // The sign lets one number carry both the length and the kind of a loop.
            loops.push_back(loop.Length() * (loop.isHole ? -1 : 1));
        }
        EXPECT_EQ(loops, outline.loops) << outline.name;
    }
}

// Two cells side by side have four corners and, halfway along each long side, one more point.
// Those two points add nothing to the shape but must not be dropped.
TEST(Outline, RoundsEachCornerOfTheFieldAndKeepsEveryOtherPoint) {
    const std::vector<Loop> loops =
        LoopsOf(Border::CreateBorderMesh(std::vector<Point>{{2, 1}, {3, 1}}, 1, 0.2f, 0.1f, 1));
    ASSERT_EQ(loops.size(), 1);
    EXPECT_EQ(loops[0].corners, (std::vector<Point>{{1, 0}, {3, 0}, {3, 1}, {1, 1}}));
    EXPECT_EQ(loops[0].straight, (std::vector<Point>{{2, 0}, {2, 1}}));
}

// The vertices form a strip in which each one after the second adds a triangle, so four vertices
// need 3 * 2 = 6 indices. A wrong count returns at once, before the loop could read past the end.
void ExpectVertices(const Mesh& mesh, const std::vector<Vec2>& vertices, const char* name) {
    ASSERT_EQ(mesh.vertices.size(), vertices.size()) << name;
    for (size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_LT(glm::distance(Vec2(mesh.vertices[i].position), vertices[i]), 1e-5f) << name << ' ' << i;
    }
    EXPECT_EQ(mesh.indices.size(), 3 * (vertices.size() - 2)) << name;
}

// With a width of 2, a centred line reaches 1 to each side; inner and outer move it wholly to one
// side, and a hole swaps the sides.
TEST(Outline, ALineLiesWhereItsShapeSaysAndRepeatsItsTextureAWholeNumberOfTimes) {
    using enum LineOffset;
    const std::vector<Vec2> straight{{0, 0}, {2.5f, 0}};
    const struct {
        const char* name;
        Border::LineShape shape;
        /// From each point of the path.
        Vec2 first, second;
        float firstV;
    } cases[] = {
        {"centred", {.closed = false}, {0, -1}, {0, 1}, 0},
        {"inner", {.closed = false, .Loffset = Inner}, {0, -2}, {0, 0}, 0},
        {"outer", {.closed = false, .Loffset = Outer}, {0, 0}, {0, 2}, 0},
        {"around a hole", {.closed = false, .isHole = true}, {0, 1}, {0, -1}, 0},
        {"flipped", {.flipY = true, .closed = false}, {0, -1}, {0, 1}, 1},
    };
    for (const auto& line : cases) {
        const Mesh mesh = Border::CreateLineMesh(straight, 2, 1, line.shape);
        ExpectVertices(mesh, {line.first, line.second, straight[1] + line.first, straight[1] + line.second},
                       line.name);
        EXPECT_EQ(mesh.vertices.front().uv.y, line.firstV) << line.name;
        // The path is 2.5 long and the texture covers 1, so the repeats go to 3 whole ones instead
        // of ending mid-picture.
        EXPECT_FLOAT_EQ(mesh.vertices.back().uv.x, 3) << line.name;
    }
}

// At the bend {4, 0} the pair lies at {5, -1} and {3, 1}. It is farther from the path than at a
// plain end, which keeps both edges exactly 1 away from the two segments that meet there. In the
// closed path the first and last pairs coincide, so the seam is mitred like any other corner.
TEST(Outline, ALineKeepsItsWidthAlongEachEdgeOfABend) {
    ExpectVertices(Border::CreateLineMesh(std::vector<Vec2>{{0, 0}, {4, 0}, {4, 4}}, 2, 1, {.closed = false}),
                   {{0, -1}, {0, 1}, {5, -1}, {3, 1}, {5, 4}, {3, 4}}, "open");
    ExpectVertices(
        Border::CreateLineMesh(std::vector<Vec2>{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, 2, 1, {}),
        {{-1, -1}, {1, 1}, {5, -1}, {3, 1}, {5, 5}, {3, 3}, {-1, 5}, {1, 3}, {-1, -1}, {1, 1}}, "closed");
}

// The combination is left at 60 different moments, from frame 0 to frame 413, to catch effects at
// each phase of their life. Even frame counts leave through EndGame(), odd ones start the next
// stage straight over the running one.
TEST(Leaving, NothingOfAStageActsOnTheNextWheneverItIsLeft) {
    Stage stage = WithGoal(StageFrom({"R* B- Gk Y+bottle", "Rt rainbow ghost Bf", "Yc bread2 Gb P+magic"}),
                           MissionKind::Bread);
    for (int frames = 0; frames < 420; frames += 7) {
        SCOPED_TRACE(frames);
        Game game(stage);
        const Picture start = game.Pieces(4, 3);
        game.Drag({0, 0}, {1, 0});
        game.Step(frames);
        // Held across the change of stage on purpose: a hold taken in the old stage must not stop
        // the new one from settling.
        const TurnHold stale = game.Match().HoldTurn();
        if (frames % 2 == 0) {
            game.Match().EndGame();
            GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
        }
        game.Match().StartGame(1);
        game.Step();
        game.BeginPlay();
        game.StepSeconds(5);
        game.Settle();
        // Any late burst, score, spent move or collected bread from the old stage would show in
        // one of these four values.
        EXPECT_EQ(game.Pieces(4, 3), start);
        EXPECT_EQ(game.Score(), 0);
        EXPECT_EQ(game.MovesLeft(), 30);
        EXPECT_EQ(game.GoalLeft(MissionKind::Bread), 2);
    }
}

}  // namespace
