/// Which cells the abilities strike, alone and in every pair, and what they count for.

#include "abilities/AbilityManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "pieces/ItemColor.h"
#include "pieces/items/RainbowItem.h"
#include "support/Arena.h"

namespace {

using enum ItemType;

using Goal = MissionKind;
using Shape = bool (*)(int dx, int dy);

// Pairs are dragged from kLeft onto kCentre, so a combination's shape is expected around the cell
// where the drag ends, not where it began.
constexpr Cell kCentre{4, 4}, kLeft{3, 4};

// Shapes, by a cell's distances from the centre.
constexpr Shape kRow = [](int, int dy) { return dy == 0; };
// The distances come in without a sign, so a shape is given for one quarter of the field and
// mirrored to the others.
constexpr Shape kColumn = [](int dx, int) { return dx == 0; };
// Covers both diagonals, since the distances have no sign.
constexpr Shape kDiagonals = [](int dx, int dy) { return dx == dy; };
// Thirteen cells: distances 2,0 and 1,1 are in, but 2,1 is out.
constexpr Shape kDiamond = [](int dx, int dy) { return dx + dy <= 2; };
constexpr Shape kPlus = [](int dx, int dy) { return dx == 0 || dy == 0; };
constexpr Shape kStar = [](int dx, int dy) { return dx == 0 || dy == 0 || dx == dy; };
// Three whole rows and three whole columns.
constexpr Shape kWidePlus = [](int dx, int dy) { return dx <= 1 || dy <= 1; };
// Each diagonal with its neighbours: distances 3,2 are in, but 3,1 is out.
constexpr Shape kWideDiagonals = [](int dx, int dy) { return std::abs(dx - dy) <= 1; };
// Seven by seven; around the centre at 4,4 it leaves out just the outermost ring of the field.
constexpr Shape kBigSquare = [](int dx, int dy) { return dx <= 3 && dy <= 3; };
constexpr Shape kEverything = [](int, int) { return true; };

// Draws the expected strike as nine rows of text, with the row as the first index. Only cells of
// the field are visited, so a shape that reaches over the edge is cut off there.
std::vector<std::string> Picture(Shape shape, Cell centre) {
    std::vector<std::string> rows(9, std::string(9, '.'));
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (shape(std::abs(x - centre.x), std::abs(y - centre.y))) rows[y][x] = '#';
        }
    }
    return rows;
}

TEST(Blast, EachSpecialPieceStrikesItsShapeAndStopsAtTheEdge) {
    const struct {
        ItemType type;
        Shape shape;
        Goal goal;
    } cases[] = {
        {Line_X, kRow, Goal::Line},
        {Line_Y, kColumn, Goal::Line},
        {Line_C, kDiagonals, Goal::Cross},
        {Bomb, kDiamond, Goal::Bomb},
        {BonusBomb, [](int dx, int dy) { return dx + dy <= 1; }, Goal::None},
        {BonusCross, [](int dx, int dy) { return dx == dy && dx <= 1; }, Goal::None},
    };
    for (const auto& [type, shape, goal] : cases) {
        // Once in the middle and once in a corner, where much of each shape falls outside the
        // field.
        for (Cell cell : {kCentre, Cell{8, 0}}) {
            SCOPED_TRACE(fmt::format("{} at {},{}", NameOf(type), cell.x, cell.y));
            Arena arena;
            arena.Put(cell, type, ColorType::RED);
            if (goal != Goal::None) arena.AddGoal(goal);
            // Wherever a test here compares Struck, wafers are laid before the start.
            arena.LayWafers();
            arena.Start();
            arena.Hit(cell);
            EXPECT_EQ(Arena::Struck(), Picture(shape, cell));
            // The right side becomes 1 or 0: a special piece counts once for its goal, and a bonus
            // piece for none.
            EXPECT_EQ(arena.Collected(goal), goal != Goal::None);
        }
    }
}

// One combination and what it must come to. PlayPair puts these kinds on the field in either
// order.
struct Pair {
    ItemType first, second;
    /// Null where chance decides.
    Shape shape;
    // A count of 0 is a check as well: two Line_C count as Cross_Cross and must not count as
    // Cross_Line too. An empty list checks no goal.
    std::vector<std::pair<Goal, int>> goals;
};

// A rainbow's partner is red, and so are two plain pieces on the field.
const Pair kPairs[] = {
    {Line_X, Line_X, kPlus, {{Goal::Line, 2}, {Goal::Line_Line, 1}}},
    {Line_X, Line_Y, kPlus, {{Goal::Line, 2}, {Goal::Line_Line, 1}}},
    {Line_Y, Line_Y, kPlus, {{Goal::Line, 2}, {Goal::Line_Line, 1}}},
    {Line_C, Line_X, kStar, {{Goal::Line, 1}, {Goal::Cross, 1}, {Goal::Cross_Line, 1}}},
    {Line_C, Line_Y, kStar, {{Goal::Line, 1}, {Goal::Cross, 1}, {Goal::Cross_Line, 1}}},
    {Line_C, Line_C, kStar, {{Goal::Cross, 2}, {Goal::Cross_Cross, 1}, {Goal::Cross_Line, 0}}},
    {Bomb, Line_X, kWidePlus, {{Goal::Line, 1}, {Goal::Bomb, 1}, {Goal::Bomb_Line, 1}}},
    {Bomb, Line_Y, kWidePlus, {{Goal::Line, 1}, {Goal::Bomb, 1}, {Goal::Bomb_Line, 1}}},
    {Bomb, Line_C, kWideDiagonals, {{Goal::Cross, 1}, {Goal::Bomb, 1}, {Goal::Bomb_Cross, 1}}},
    {Bomb, Bomb, kBigSquare, {{Goal::Bomb, 2}, {Goal::Bomb_Bomb, 1}}},
    {Butterfly, Butterfly, nullptr, {}},
    {Line_X, Butterfly, nullptr, {{Goal::Line, 1}, {Goal::Line_Line, 0}}},
    {Line_Y, Butterfly, nullptr, {{Goal::Line, 1}}},
    {Line_C, Butterfly, nullptr, {{Goal::Cross, 1}}},
    {Bomb, Butterfly, nullptr, {{Goal::Bomb, 1}}},
    {Rainbow, Normal, nullptr, {{Goal::Rainbow, 1}, {Goal::Red, 3}}},
    {Rainbow, JellyBear, nullptr, {{Goal::Rainbow, 1}, {Goal::Red, 2}, {Goal::Bear, 1}}},
    {Rainbow, TimeBomb, nullptr, {{Goal::Rainbow, 1}, {Goal::Red, 2}, {Goal::TimeBomb, 1}}},
    {Rainbow, Mystery, nullptr, {{Goal::Rainbow, 1}, {Goal::Red, 2}}},
    {Rainbow, Chameleon, nullptr, {{Goal::Rainbow, 1}, {Goal::Red, 2}}},
    {Rainbow, ItemType::JellyMon, nullptr, {{Goal::Rainbow, 1}, {Goal::Red, 2}}},
    {Rainbow, Key, nullptr, {{Goal::Rainbow, 1}, {Goal::Red, 2}}},
    {Rainbow, Butterfly, nullptr, {{Goal::Rainbow, 1}, {Goal::Red, 2}}},
    {Rainbow, Line_X, nullptr, {{Goal::Rainbow_Line, 1}, {Goal::Red, 2}, {Goal::Line, 3}}},
    {Rainbow, Line_Y, nullptr, {{Goal::Rainbow_Line, 1}, {Goal::Red, 2}, {Goal::Line, 3}}},
    {Rainbow, Line_C, nullptr, {{Goal::Rainbow_Cross, 1}, {Goal::Red, 2}, {Goal::Cross, 3}}},
    {Rainbow, Bomb, nullptr, {{Goal::Rainbow_Bomb, 1}, {Goal::Red, 2}, {Goal::Bomb, 3}}},
    {Rainbow, Rainbow, kEverything, {{Goal::Rainbow, 2}, {Goal::Rainbow_Rainbow, 1}, {Goal::Red, 2}}},
    {Ghost, Normal, nullptr, {{Goal::Red, 3}, {Goal::Bomb, 2}}},
    {Ghost, Line_X, nullptr, {{Goal::Line, 1}, {Goal::Bomb, 2}}},
    {Ghost, Bomb, nullptr, {{Goal::Bomb, 3}, {Goal::Bomb_Bomb, 0}}},
    {Ghost, Rainbow, nullptr, {{Goal::Rainbow, 1}, {Goal::Red, 2}}},
    {Ghost, Ghost, nullptr, {{Goal::Red, 2}, {Goal::Bomb, 2}}},
    {Ghost, Donut, nullptr, {{Goal::Donut, 1}, {Goal::Bomb, 2}}},
    {Ghost, Misson_Food2, nullptr, {{Goal::Bomb, 2}}},
    {Ghost, ItemType::JellyMon, nullptr, {{Goal::Bomb, 2}}},
};

// Plays one drag to its end and checks the move spent, the goals, the cells struck and what is
// left of both pieces.
void PlayPair(const Pair& pair, ItemType dragged, ItemType still) {
    SCOPED_TRACE(fmt::format("{} onto {}", NameOf(dragged), NameOf(still)));
    Arena arena;
    arena.Put(kLeft, dragged, ColorFor(dragged, ColorType::RED));
    arena.Put(kCentre, still, ColorFor(still, ColorType::RED));
    // These two make up the red counts in the table: with a red plain partner a rainbow collects
    // three, and with a line as partner just these two.
    arena.Put({0, 0}, Normal, ColorType::RED);
    arena.Put({8, 7}, Normal, ColorType::RED);
    arena.stage.Mystery_SettingType = MysterySettingType::Mystery_Empty;
    for (const auto& [goal, count] : pair.goals) arena.AddGoal(goal);
    arena.LayWafers();
    Game& game = arena.Start();
    const int moves = Game::MovesLeft();
    // Counted before the play, because some partners must still be there in the same number
    // afterwards.
    const int partners = Game::Count(pair.second);

    game.Play(kLeft, kCentre);
    // A combination costs one move, however much it sets off.
    EXPECT_EQ(Game::MovesLeft(), moves - 1);
    for (const auto& [goal, count] : pair.goals) EXPECT_EQ(arena.Collected(goal), count) << NameOf(goal);
    if (pair.shape) {
        EXPECT_EQ(Arena::Struck(), Picture(pair.shape, kCentre));
    }
    EXPECT_EQ(Arena::CountLive(pair.first), 0);
    // Food and a JellyMon outlast the combination. Any other partner must be gone entirely,
    // wherever it stood.
    const bool survives = IsFood(pair.second) || pair.second == ItemType::JellyMon;
    EXPECT_EQ(Arena::CountLive(pair.second), survives ? partners : 0);
    for (const Board* cell : Game::Match().m_ListBoard) {
        // Only a surviving partner gets past this line. It has to lie at its cell's own depth
        // again once the swap is over.
        if (cell->ItemKind() != pair.second) continue;
        EXPECT_EQ(cell->m_item->Object()->Position().z, cell->GetBoardPos().z) << "a mask would hide it";
    }
}

TEST(Combination, EveryPairComesToRestWithItsGoalsCountedWhicheverPieceIsDragged) {
    for (const Pair& pair : kPairs) {
        PlayPair(pair, pair.first, pair.second);
        // Two pieces of one kind look the same from either side, so one drag is enough for them.
        if (pair.first != pair.second) PlayPair(pair, pair.second, pair.first);
    }
}

TEST(Combination, ARainbowOnlySwapsBackWithAPieceThatHasNoColour) {
    for (ItemType partner : {Donut, Spiral, Misson_Food2}) {
        Arena arena;
        arena.Put(kLeft, Rainbow);
        arena.Put(kCentre, partner);
        Game& game = arena.Start();
        game.Play(kLeft, kCentre);
        // The rainbow is on its first cell again, so the swap was undone and the piece was not
        // used up.
        EXPECT_EQ(Game::KindAt(kLeft), Rainbow) << NameOf(partner);
    }
}

TEST(Combination, APressDuringTheSwapDoesNotChangeThePair) {
    Arena arena;
    arena.Put(kLeft, Line_X, ColorType::RED);
    arena.Put(kCentre, Line_Y, ColorType::BLUE);
    arena.LayWafers();
    Game& game = arena.Start();
    game.Drag(kLeft, kCentre);
    // Makes sure that the tap below really falls into the swap; otherwise the test would prove
    // nothing.
    ASSERT_TRUE(Game::Match().isSwitching);
    game.Tap({0, 0});
    game.Settle();
    // The plus around the drop cell shows that the pair was still the two dragged lines, not
    // something with the tapped cell.
    EXPECT_EQ(Arena::Struck(), Picture(kPlus, kCentre));
}

TEST(Sweep, EndsAtASpiralOrASmallTreeWhichItStillHits) {
    Arena arena;
    arena.Put({4, 0}, Line_X, ColorType::RED);
    arena.Put({2, 0}, Spiral);
    arena.Lay({6, 0}, PanelType::S_Tree, 3);
    arena.LayWafers();
    arena.Start();
    arena.Hit({4, 0});
    // From column 4 the sweep covers 3 and 5, then meets the spiral at 2 and the tree at 6. Those
    // two cells do not show as struck, but the checks below prove that both were hit.
    EXPECT_EQ(Arena::Struck()[0], "...###...");
    EXPECT_EQ(Game::Count(Spiral), 0);
    // One hit takes one of the three layers.
    EXPECT_EQ(Game::LayersAt({6, 0}, PanelType::S_Tree), 2);
}

TEST(Sweep, CarriesJamOverAWallButNotPastABlock) {
    Arena arena;
    arena.Put({4, 0}, Line_X, ColorType::RED);
    arena.Lay({4, 0}, PanelType::Jam, -1);
    arena.Lay({2, 0}, PanelType::Fixed_Block);
    arena.Lay({6, 0}, PanelType::Bread_Block, 3);
    arena.Put({8, 0}, Normal, ColorType::BLUE);
    arena.AddGoal(Goal::Jam);
    arena.Start();
    arena.Hit({4, 0});

    std::string jam;
    for (int x = 0; x < 9; ++x) jam += Game::At({x, 0}).IsJamBoard ? 'j' : '.';
    // The jam starts at column 4. To the left it skips the fixed block at 2 and goes on to 1 and
    // 0; to the right it covers 5 and ends at the bread block at 6.
    EXPECT_EQ(jam, "jj.jjj...");
    // The new cells are 0, 1, 3 and 5. Column 4 had its jam from the start and does not count.
    EXPECT_EQ(arena.Collected(Goal::Jam), 4);
    // The blue piece at column 8 lies behind the bread block, so its loss shows that only the jam
    // was stopped there.
    EXPECT_EQ(Game::Count(Normal), 0) << "the sweep itself goes on";
}

TEST(Sweep, TheTurnWaitsWhileItCrossesHoles) {
    Arena arena;
    arena.Put({0, 0}, Line_X, ColorType::RED);
    // Leaves seven empty cells between the line piece and the one piece that it has to reach.
    for (int x = 1; x < 8; ++x) arena.Lay({x, 0}, PanelType::Default_Empty, -1);
    arena.Put({8, 0}, Normal, ColorType::BLUE);
    Game& game = arena.Start();
    Game::At({0, 0}).Brust();
    // Stops as soon as matching is over instead of letting the game settle. If the turn went on
    // too early, the blue piece would still be there at this moment.
    ASSERT_TRUE(game.StepUntil([] { return Game::Match().m_StepType != StepType::Matching; }));
    EXPECT_EQ(Game::Count(Normal), 0);
}

TEST(Booster, TheHammerStrikesOneCellAndTheCrossBombItsRowAndColumn) {
    // Both boosters have the same signature, so one loop can run them through a member pointer.
    // The hammer's shape holds only at the centre, since neither distance is negative.
    const std::pair<Routine (AbilityManager::*)(Board*, Action), Shape> cases[] = {
        {&AbilityManager::Hammer, [](int dx, int dy) { return dx + dy == 0; }},
        {&AbilityManager::CrossBomb, kPlus},
    };
    for (const auto& [booster, shape] : cases) {
        Arena arena;
        arena.LayWafers();
        Game& game = arena.Start();
        AbilityManager& abilities = *AbilityManager::Instance;
        abilities.StartRoutine((abilities.*booster)(&Game::At(kCentre), nullptr));
        game.Settle();
        EXPECT_EQ(Arena::Struck(), Picture(shape, kCentre));
    }
}

TEST(Bonus, EachPieceScoresOneMultipleMoreThanTheLast) {
    Arena arena;
    // Four columns apart, so that no blast, which reaches one cell, sets off the next piece.
    for (int x : {0, 4, 8}) arena.Put({x, 0}, BonusBomb);
    arena.Start();
    // Read before the first hit, which destroys the piece.
    const int base = Game::At({0, 0}).m_item->DestoryScore;
    for (int x : {0, 4, 8}) arena.Hit({x, 0});
    // The first piece pays its score once, the second twice and the third three times, six times
    // the base in all.
    EXPECT_EQ(Game::Score(), base * (1 + 2 + 3));
}

TEST(Rainbow, SwellsWindsUpAndSpinsAndHidesWhenTheSpinIsOverThoughItsLightningGoesOn) {
    Arena arena;
    // Enough apart from each other that none match, and enough that the strikes outlast the show.
    int targets = 0;
    // Fills the cells whose x and y add up to an odd number: four in each even row and five in
    // each odd one, 36 over eight rows. No two of them are side by side.
    for (int y = 0; y < 8; ++y) {
        for (int x = (y + 1) % 2; x < 9; x += 2) {
            if (Cell{x, y} == kCentre) continue;
            arena.Put({x, y}, Normal, ColorType::RED);
            ++targets;
        }
    }
    // With 36 targets this is 0.5 + 3.24 = 3.74 seconds, longer than the 3.4 seconds that are
    // stepped through below.
    ASSERT_GT(0.5f + 0.09f * static_cast<float>(targets), 3.5f);
    arena.Put(kCentre, Rainbow);
    Game& game = arena.Start();
    Game::Match().m_AppearColor = {ColorType::RED};
    // These point into the piece itself, so they are read only before Settle, after which the
    // rainbow is gone.
    const auto& rainbow = static_cast<const RainbowItem&>(*Game::At(kCentre).m_item);
    const SceneObject* orb = rainbow.Picture();
    const SceneObject* frame = rainbow.m_rainbowFrame->Object();
    // A lambda, because the orders are read twice: at the start of the show and after it.
    const auto orders = [&] {
        return std::vector{rainbow.m_SpriteRender->m_SortingOrder, rainbow.m_rainbowFrame->m_SortingOrder,
                           rainbow.m_rainbowRune->m_SortingOrder};
    };

    Game::At(kCentre).Brust();
    EXPECT_FLOAT_EQ(orb->LocalPosition().z, -2.5f);
    EXPECT_THAT(orders(), testing::ElementsAre(11, 10, 9));
    game.StepSeconds(0.3f);
    EXPECT_NEAR(orb->LocalScale().x, 2, 1e-3f);
    // The first notch is complete after 0.3 seconds.
    EXPECT_NEAR(frame->LocalRotation(), -108, 1);
    game.StepSeconds(0.3f);
    // The second notch of the wind-up and the spin turn together.
    EXPECT_NEAR(frame->LocalRotation(), -2 * 108 - 0.3f * 1800, 1);
    game.StepSeconds(2.6f);
    // Still visible at 3.2 seconds and hidden at 3.4, which pins the end of the show between the
    // two.
    EXPECT_TRUE(orb->IsActive());
    game.StepSeconds(0.2f);
    EXPECT_FALSE(orb->IsActive());
    // Three notches and three full seconds of spin: -324 - 5400 = -5724.
    EXPECT_NEAR(frame->LocalRotation(), -3 * 108 - 3 * 1800, 1);
    // The orb and its frame have come down from 11 and 10, while the rune keeps its 9.
    EXPECT_THAT(orders(), testing::ElementsAre(1, 1, 9));
    EXPECT_TRUE(Game::At(kCentre).IsDropAnim) << "the strikes go on";

    game.Settle();
    EXPECT_EQ(Game::Count(Normal), 0);
    EXPECT_EQ(Game::Count(Rainbow), 0);
}

TEST(Rainbow, TakesInAPieceDraggedOntoItWhichIsNotSeenThereAgain) {
    for (ItemType partner : {Normal, Line_X, Bomb}) {
        SCOPED_TRACE(NameOf(partner));
        Arena arena;
        arena.Put(kLeft, partner, ColorType::RED);
        arena.Put(kCentre, Rainbow);
        for (int x : {0, 2, 6, 8}) arena.Put({x, 0}, Normal, ColorType::RED);
        arena.AddGoal(Goal::Red);
        Game& game = arena.Start();
        // Each Ref turns empty when its piece is destroyed, which the loop below uses to see that
        // the dragged piece is gone.
        const Ref<Item> dragged = Game::At(kLeft).m_item, rainbow = Game::At(kCentre).m_item;
        const Vec2 rainbowCell = Game::At(kCentre).GetBoardPos();
        game.Drag(kLeft, kCentre);
        // Counting starts after the swap, because during it the dragged piece rightly moves onto
        // the rainbow's cell.
        ASSERT_TRUE(game.StepUntil([] { return !Game::Match().isSwitching; }));

        int shown = 0;
        // The condition also does the counting, as it is evaluated step by step until the piece is
        // gone and the board takes input again.
        ASSERT_TRUE(game.StepUntil([&] {
            const bool isThere = dragged && dragged->Picture()->IsActive() &&
                                 glm::distance(Vec2(dragged->Picture()->Position()), rainbowCell) < 0.1f;
            // The piece may share the cell while the rainbow still shows there. It counts as a
            // fault once the rainbow is hidden or destroyed and the piece is visible within 0.1 of
            // the cell.
            shown += isThere && !(rainbow && rainbow->Picture()->IsActive());
            return !dragged && Game::Match().AcceptsInput();
        }));
        EXPECT_EQ(shown, 0) << "frames in which it showed on the rainbow's cell";
        // The four pieces in the top row are red in each case. A plain partner makes five; a line
        // or a bomb does not count as red.
        EXPECT_EQ(arena.Collected(Goal::Red), partner == Normal ? 5 : 4);
    }
}

TEST(Ability, NoneOutlivesItsStage) {
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(fmt::format("{} and {}", NameOf(pair.first), NameOf(pair.second)));
        Arena arena;
        arena.Put(kLeft, pair.first, ColorFor(pair.first, ColorType::RED));
        arena.Put(kCentre, pair.second, ColorFor(pair.second, ColorType::RED));
        arena.Put({0, 0}, Normal, ColorType::RED);
        arena.LayWafers();
        Game& game = arena.Start();
        game.Drag(kLeft, kCentre);
        // Long enough for the pair to be under way, but the game is not left to settle, so the new
        // stage starts in the middle of it.
        game.StepSeconds(0.4f);

        // Starts the same layout from a copy, so whatever changes afterwards must come from the
        // old stage.
        Game::Match().StartGame(std::make_unique<Stage>(arena.stage));
        // Gives any leftover routine of the old stage time to strike the new one.
        game.StepSeconds(5);
        // A shape that holds nowhere gives the empty field: not one wafer cell may be struck.
        EXPECT_EQ(Arena::Struck(), Picture([](int, int) { return false; }, kCentre));
        // The pieces alive must be just those on the new board, with none left over from the old
        // one.
        EXPECT_EQ(Arena::CountLive(pair.first), Game::Count(pair.first));
        EXPECT_EQ(Game::KindAt({0, 0}), Normal);
        EXPECT_FALSE(Game::Match().SpecialEffect);
    }
}

}  // namespace
