/// The abilities that choose their own targets: lightning, the butterfly and the ghost.

#include "abilities/AbilityManager.h"
#include "abilities/FlyTargets.h"
#include "pieces/items/ButterFlyItem.h"
#include "support/Arena.h"
#include "trails/SpriteTrail.h"

namespace {

using enum ItemType;

// Only starts the routine on the manager and returns, so the caller has to step or settle the game
// before it looks at the result.
void Thunder(Cell cell) {
    AbilityManager::Instance->StartRoutine(AbilityManager::Instance->ColorThunder(&Game::At(cell), nullptr));
}

TEST(Lightning, TakesEveryPieceOfTheColourButAMonsterAndOnlyCracksACage) {
    Arena arena;
    for (int x : {0, 2, 4}) arena.Put({x, 0}, Normal, ColorType::RED);
    arena.Lay({4, 0}, PanelType::Ice_Cage, 2);
    arena.Put({6, 0}, ItemType::JellyMon, ColorType::RED);
    arena.Put({8, 0}, Normal, ColorType::BLUE);
    arena.AddGoal(MissionKind::Red);
    Game& game = arena.Start();
    Thunder({0, 0});
    game.Settle();
    // The reds at 0 and 2 count. The one at 4 is held by the cage, which loses one of its two
    // layers in its place, and the monster is passed over although it is red.
    EXPECT_EQ(arena.Collected(MissionKind::Red), 2);
    EXPECT_EQ(Game::LayersAt({4, 0}, PanelType::Ice_Cage), 1);
    EXPECT_EQ(Game::KindAt({6, 0}), ItemType::JellyMon);
    EXPECT_EQ(Game::KindAt({8, 0}), Normal);
}

// A piece object goes back to a pool, so a pointer kept by the lightning can come to mean a
// different piece. Here the struck red at 0 is replaced by a blue in the same object, and that
// blue must be the one piece left.
TEST(Lightning, SparesAPieceThatWasReusedAfterItWasStruck) {
    Arena arena;
    for (int x : {0, 2, 4, 6, 8}) arena.Put({x, 0}, Normal, ColorType::RED);
    Game& game = arena.Start();
    Thunder({0, 0});
    game.StepSeconds(0.25f);
    const Item* struck = Game::At({0, 0}).m_item;
    // If another object came back, the rest of the test would pass without touching the case,
    // hence the assertion.
    ASSERT_EQ(Game::At({0, 0}).GenItem(Normal, ColorType::BLUE), struck)
        << "the pool hands the same object out again";
    // A second red goes while the lightning is still running, this time without a successor in its
    // cell.
    Game::At({2, 0}).ItemDestroy();
    game.Settle();
    EXPECT_EQ(Game::Count(Normal), 1);
    EXPECT_EQ(Game::KindAt({0, 0}), Normal);
}

TEST(Lightning, StrikesAPieceThatFellOnWhereItLands) {
    // Into a cell that the strikes have passed: while the bolt is aimed at it, and after it was taken.
    constexpr Cell kFallen{0, 0}, kStruck{1, 0};
    for (const float fallsAt : {0.04f, 0.25f}) {
        SCOPED_TRACE(fallsAt);
        Arena arena;
        // Cell 0 is fed from its right, so emptying it makes the red at 1 move over.
        SetSources(arena.stage, kFallen, {DROP_DIR::R});
        for (int x : {1, 3, 5, 7}) arena.Put({x, 0}, Normal, ColorType::RED);
        arena.AddGoal(MissionKind::Red);
        Game& game = arena.Start();
        Thunder({7, 0});
        game.StepSeconds(fallsAt);
        const Item* struck = Game::At(kStruck).m_item;
        Game::At(kFallen).ItemDestroy();
        // Makes sure that the very same object has moved before the outcome is judged.
        ASSERT_TRUE(game.StepUntil([&] { return Game::At(kFallen).m_item == struck; }, 0.1f));
        game.Settle();
        EXPECT_EQ(Game::Count(Normal), 0);
        // All four reds count once each, including the one that was taken in a cell other than its
        // first.
        EXPECT_EQ(arena.Collected(MissionKind::Red), 4);
    }
}

TEST(Lightning, ARainbowAloneClearsOneOfTheColoursInPlay) {
    Arena arena;
    constexpr int kColors = 3;
    arena.stage.appearColor = {true, true, true, false, false, false};
    // The colours run 1, 2, 3, 1, 2, 3, 1, 2, so cells with the same x % 3 share a colour.
    for (int x = 0; x < 8; ++x) arena.Put({x, 0}, Normal, static_cast<ColorType>(1 + x % kColors));
    arena.Put({8, 0}, Rainbow);
    arena.Start();
    arena.Hit({8, 0});
    // Which colour goes is not fixed, so it is read off the first three cells. If cell 1 is the
    // first empty one, then 1, 4 and 7 must be empty and the others still filled. Reaching 3 means
    // that none was cleared.
    int cleared = 0;
    while (cleared < kColors && Game::At({cleared, 0}).IsItemExist()) ++cleared;
    ASSERT_LT(cleared, kColors);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(Game::At({x, 0}).IsItemExist(), x % kColors != cleared) << x;
}

// Lays out one target of each rank at once, then removes the best one again and again, so that
// each rank has to win over those below it. The order of the removals is therefore part of the
// test.
TEST(Butterfly, PrefersGoalsThenWhatBlocksFoodThenFloorsThenKeysThenPanelsThenPieces) {
    const Cell donut{1, 0}, belowFood{2, 8}, wafer{3, 0}, key{4, 0}, bread{5, 0}, plain{6, 0};
    Arena arena;
    arena.stage.items.fill(ItemType::None);
    for (int x : {4, 5, 7}) arena.Put({x, 8}, ItemType::JellyMon, Arena::kSpareColor);
    arena.Put(donut, Donut);
    arena.Put({2, 7}, Misson_Food1);
    for (int x : {1, 3}) arena.Lay({x, 8}, PanelType::Fixed_Block);
    arena.Put(belowFood, Normal, ColorType::RED);
    arena.Lay(wafer, PanelType::Wafer_floor);
    arena.Put(key, Key, ColorType::RED);
    arena.Lay(bread, PanelType::Bread_Block);
    arena.Put(plain, Normal, ColorType::BLUE);
    arena.AddGoal(MissionKind::Wafer);
    arena.AddGoal(MissionKind::StrawberryCake);
    arena.AddGoal(MissionKind::Donut);
    arena.Start();

    // Asks twenty times, because a choice among several candidates could hit the expected cell
    // once by luck. A failed assertion leaves the lambda only, not the test.
    const auto expectTarget = [](const Board& cell) {
        for (int draw = 0; draw < 20; ++draw)
            ASSERT_EQ(GetFlyTargetBoard(false), &cell) << cell.X << "," << cell.Y;
    };
    // Finds a piece by its kind, as it need not be in the cell where it was put. The kind must be
    // on the board, since the end of the list would be dereferenced otherwise. With two of a kind
    // the first in the list is returned, so Normal is asked for after the one below the food has
    // gone.
    const auto holding = [](ItemType type) -> Board& {
        return **std::ranges::find(Game::Match().m_ListBoard, type, &Board::ItemKind);
    };
    expectTarget(holding(Donut));
    holding(Donut).ItemDestroy();
    expectTarget(Game::At(belowFood));
    Game::At(belowFood).ItemDestroy();
    // A count of zero closes this goal before the floors are asked for.
    MissionManager::Instance->List_MsInfo_PC[2].count = 0;
    expectTarget(Game::At(wafer));
    Game::At(wafer).PanelDestroy(PanelType::Wafer_floor);
    expectTarget(holding(Key));
    holding(Key).ItemDestroy();
    expectTarget(Game::At(bread));
    Game::At(bread).PanelDestroy(PanelType::Bread_Block);
    expectTarget(holding(Normal));
    holding(Normal).ItemDestroy();
    // With no candidate left the answer is null, which a caller has to expect.
    EXPECT_EQ(GetFlyTargetBoard(false), nullptr);
}

TEST(Butterfly, SeeksTheSteleOnlyWhileTheFirstSteleGoalIsOpenAndElseTheFloors) {
    const Cell stele{2, 2}, wafer{6, 6};
    for (const int firstCount : {0, 1}) {
        SCOPED_TRACE(firstCount);
        Arena arena;
        AddStele(arena.stage, stele, SteleType::Stele_2X1);
        arena.Lay(wafer, PanelType::Wafer_floor);
        arena.AddGoal(MissionKind::Stele);
        arena.AddGoal(MissionKind::Stele);
        arena.AddGoal(MissionKind::Wafer);
        arena.Start();
        std::vector<MissionInfo>& goals = MissionManager::Instance->List_MsInfo_PC;
        // Three goals are added above, yet the list holds four, so the positions used below are
        // checked first.
        ASSERT_EQ(goals.size(), 4U);
        ASSERT_EQ(goals[1].kind, MissionKind::Stele);
        goals[0].count = 0;
        // With 0 the wafer must be chosen although the other stele goal is left as it was; with 1
        // the wafer must not be chosen.
        goals[1].count = firstCount;
        const Board* target = GetFlyTargetBoard(false);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target == &Game::At(wafer), firstCount == 0) << target->X << "," << target->Y;
    }
}

TEST(Butterfly, ThreeFromAPairTakeDifferentTargetsAndOneWithoutATargetStaysHome) {
    for (int donuts : {2, 3, 4}) {
        Arena arena;
        arena.Put({3, 4}, Butterfly, ColorType::RED);
        arena.Put({4, 4}, Butterfly, ColorType::BLUE);
        for (int i = 0; i < donuts; ++i) arena.Put({8, 2 * i}, Donut);
        arena.AddGoal(MissionKind::Donut);
        Game& game = arena.Start();
        game.Play({3, 4}, {4, 4});
        // The pair sends out three, so 2, 3 and 4 donuts give 2, 3 and 3. With two donuts one
        // butterfly finds no target, and it must be gone all the same.
        EXPECT_EQ(arena.Collected(MissionKind::Donut), std::min(donuts, 3));
        EXPECT_EQ(Arena::CountLive(Butterfly), 0);
    }
}

TEST(Butterfly, ReleasesWhatItCarriesAtItsTarget) {
    // Each cell is one that the carried piece reaches from the donut at {6, 2}: the same row, the
    // same column, a diagonal and two cells straight up.
    const std::pair<ItemType, Cell> reached[] = {
        {Line_X, {0, 2}}, {Line_Y, {6, 7}}, {Line_C, {8, 0}}, {Bomb, {6, 0}}};
    for (const auto& [carried, cell] : reached) {
        Arena arena;
        arena.Put({1, 5}, Butterfly, ColorType::RED);
        arena.Put({2, 5}, carried, ColorType::BLUE);
        arena.Put({6, 2}, Donut);
        arena.Lay(cell, PanelType::Bread_Block, 2);
        arena.AddGoal(MissionKind::Donut);
        Game& game = arena.Start();
        game.Play({1, 5}, {2, 5});
        EXPECT_EQ(Game::Count(Donut), 0) << NameOf(carried);
        // One of two layers is left, so the cell was hit exactly once.
        EXPECT_EQ(Game::LayersAt(cell, PanelType::Bread_Block), 1) << NameOf(carried);
    }
}

TEST(Butterfly, FliesTheWholeWayAndLandsTheLastOfItsSwervesAside) {
    constexpr Cell kFrom{2, 5}, kTarget{6, 2};
    Arena arena;
    arena.Put({1, 5}, Butterfly, ColorType::RED);
    arena.Put(kFrom, Bomb, ColorType::BLUE);
    arena.Put(kTarget, Donut);
    arena.AddGoal(MissionKind::Donut);
    Game& game = arena.Start();
    game.Drag({1, 5}, kFrom);
    // A butterfly in flight is live and still refers to its board, but that board no longer holds
    // it as its piece.
    const auto flying = [] {
        for (Item* piece : MatchManager::Instance->m_gameField->GetComponentsInChildren<Item>()) {
            if (piece->IsLive() && piece->m_ItemType == Butterfly && piece->m_Board->m_item != piece)
                return piece;
        }
        // Both returns must have the same type for the lambda's to be deduced, hence the cast.
        return static_cast<Item*>(nullptr);
    };
    ASSERT_TRUE(game.StepUntil([&] { return flying() != nullptr; }, 1));
    const auto& butterfly = static_cast<const ButterFlyItem&>(*flying());
    // Carrying a bomb, it waits where it landed for the blast.
    ASSERT_TRUE(game.StepUntil([&] { return !butterfly.SpriteTsrail->IsEnabled(); }, 5));
    ASSERT_TRUE(butterfly.IsLive());

    const Vec2 way = Game::At(kTarget).GetBoardPos() - Game::At(kFrom).GetBoardPos();
    const Vec2 aside = Vec2(butterfly.Object()->Position()) - Vec2(Game::At(kTarget).GetBoardPos());
    // It lands a third of a unit from the target, and the zero dot product below puts that offset
    // at a right angle to the flight.
    EXPECT_NEAR(glm::length(aside), 1.0f / 3, 1e-3f);
    EXPECT_NEAR(glm::dot(aside, way), 0, 1e-3f);
    game.Settle();
    EXPECT_EQ(Game::Count(Donut), 0);
}

TEST(Butterfly, TakesJamAlong) {
    Arena arena;
    arena.Put({0, 0}, Butterfly, ColorType::RED);
    // The one cell with jam is the one the butterfly starts from.
    arena.Lay({0, 0}, PanelType::Jam, -1);
    arena.AddGoal(MissionKind::Jam);
    arena.Start();
    arena.Hit({0, 0});
    EXPECT_EQ(arena.Collected(MissionKind::Jam), 1);
}

TEST(Butterfly, FindsTheLastBiteOfACake) {
    Arena arena;
    arena.Put({0, 0}, Butterfly, ColorType::RED);
    AddCake(arena.stage, {5, 7});
    arena.Start();
    // Three quarters are hit twice and the fourth once, which leaves a single bite for the
    // butterfly to find.
    for (Cell quarter : {Cell{5, 7}, Cell{6, 7}, Cell{5, 8}}) arena.Hit(quarter, 2);
    arena.Hit({6, 8});
    arena.Hit({0, 0});
    EXPECT_FALSE(Game::At({5, 7}).IsCakeBoard);
}

TEST(Ghost, MakesAtMostThreeBombs) {
    for (int plain : {0, 2, 4}) {
        Arena arena;
        arena.Put({4, 4}, Ghost);
        const Cell corners[] = {{0, 0}, {8, 0}, {8, 8}, {0, 7}};
        for (int i = 0; i < plain; ++i) arena.Put(corners[i], Normal, ColorType::RED);
        arena.AddGoal(MissionKind::Bomb);
        arena.Start();
        arena.Hit({4, 4});
        // With 0, 2 and 4 plain pieces this is 0, 2 and 3. The ghost goes even when it has nothing
        // to change.
        EXPECT_EQ(arena.Collected(MissionKind::Bomb), std::min(plain, 3));
        EXPECT_EQ(Game::Count(Ghost), 0);
    }
}

}  // namespace
