/// Each panel at its job.

#include "frame/GameManager.h"
#include "pieces/PanelManager.h"
#include "pieces/items/JellyMon.h"
#include "pieces/items/StageItems.h"
#include "pieces/items/TimeBombItem.h"
#include "pieces/panels/CakePanel.h"
#include "pieces/panels/JewelTreePanel.h"
#include "support/Arena.h"
#include "ui/UI_ThreeMatch.h"

namespace {

using enum PanelType;
using enum ColorType;

// Two neighbours in the top row, so a burst at the second one is a hit from beside for the first.
constexpr Cell kCell{4, 0}, kBeside{5, 0};

// Makes a new piece for each hit, because the burst uses it up. The colour matters to panels that
// answer only to their own.
void HitFromBeside(Arena& arena, ColorType color = RED) {
    Game::At(kBeside).GenItem(ItemType::Normal, color);
    arena.Hit(kBeside);
}

TEST(Panels, EveryKindHasATemplate) {
    Arena arena;
    arena.Start();
    // Walks the enum's member table, so a kind added there is checked as well.
    for (const auto& [type, name] : kMembers<PanelType>)
        EXPECT_TRUE(PanelManager::Instance->GetPanelInfo(type)) << name;
}

// The table states for each panel whether a burst in the next cell reaches it, and whether the
// blue piece in its cell is still there after the last layer has gone.
TEST(Panels, ALayeredBlockerLosesOneLayerToEachHitThatReachesItAndCountsEach) {
    const struct {
        PanelType type;
        MissionKind goal;
        bool isHitFromBeside, keepsItsPiece;
    } cases[] = {
        {Bread_Block, MissionKind::Bread, true, false},
        {IceCream_Block, MissionKind::IceCream, true, false},
        {S_Tree, MissionKind::S_Tree, true, true},
        {Ice_Cage, MissionKind::IceCage, true, true},
        {Lolly_Cage, MissionKind::LollyCage, false, true},
        {Wafer_floor, MissionKind::Wafer, false, false},
    };
    for (const auto& [type, goal, isHitFromBeside, keepsItsPiece] : cases) {
        SCOPED_TRACE(NameOf(type));
        Arena arena;
        arena.Put(kCell, ItemType::Normal, BLUE);
        arena.Lay(kCell, type, 2);
        arena.AddGoal(goal);
        arena.Start();

        // Bread drops from 2 layers to 1 here and needs one direct hit more; a wafer keeps both
        // and needs two. Either way the goal must have counted 2 in the end.
        HitFromBeside(arena);
        ASSERT_EQ(Game::LayersAt(kCell, type), isHitFromBeside ? 1 : 2);
        arena.Hit(kCell, Game::LayersAt(kCell, type));
        EXPECT_FALSE(Game::At(kCell).GetPanel(type));
        EXPECT_EQ(arena.Collected(goal), 2);
        EXPECT_EQ(Game::At(kCell).IsItemExist(), keepsItsPiece);
    }
}

// Each panel gets a direct hit and one from beside. It is laid with the number 2, so a single step
// down would show.
TEST(Panels, NoBurstMovesWhatGoesByItsOwnRuleOrNever) {
    for (PanelType type : {Fixed_Block, IceCream_Creator, Bottle_Cage, Ring, Creator_Food, Jam, MagicColor}) {
        Arena arena;
        arena.Lay(kCell, type, 2);
        arena.Start();
        arena.Hit(kCell);
        HitFromBeside(arena);
        EXPECT_EQ(Game::LayersAt(kCell, type), 2) << NameOf(type);
    }
}

// The flow rises, so the exit lies at the top in row 0 and the creator at the bottom in row 2.
// Only the exit has to be rotated to match.
TEST(Panels, OnlyTheFoodExitIsTurnedTowardAFlowThatRisesAndNotTheCreator) {
    Game game(WithSpareMove(StageFrom({"R+exit@D", "G@D", "B+Creator_Food@D"})));
    ASSERT_EQ(Board::ListFoodArvPanel.size(), 1U);
    EXPECT_NE(Board::ListFoodArvPanel.front()->Object()->LocalRotation(), 0);
    EXPECT_EQ(game.At({0, 2}).GetPanel(PanelType::Creator_Food)->Object()->LocalRotation(), 0);
}

TEST(Panels, ABoosterReachesEveryCellThatItCanHit) {
    for (PanelType type : {Bread_Block, Cracker, S_Tree, Ice_Cage, Lolly_Cage, Wafer_floor}) {
        Arena arena;
        // The cell holds no piece, so the hammer has to accept a cell for its panel alone.
        arena.Put(kCell, ItemType::None);
        arena.Lay(kCell, type, 1);
        Game& game = arena.Start();
        // The booster is added to the stock before it is selected, so that there is one to use.
        Progress().AddBooster(CashItem::Hammer, 1);
        UI_ThreeMatch::Instance->CashItemSelect(CashItem::Hammer);
        game.Tap(kCell);
        game.Settle();
        EXPECT_FALSE(Game::At(kCell).GetPanel(type)) << NameOf(type);
    }
}

TEST(Cracker, BreaksOnlyBesideItsOwnColour) {
    Arena arena;
    // A cracker's number is its colour, not a count of layers. The red burst therefore leaves it
    // whole, and a single blue one breaks it and counts once.
    arena.Lay(kCell, Cracker, static_cast<int>(BLUE));
    arena.AddGoal(MissionKind::Cracker);
    arena.Start();
    HitFromBeside(arena, RED);
    EXPECT_TRUE(Game::At(kCell).GetPanel(Cracker));
    HitFromBeside(arena, BLUE);
    EXPECT_FALSE(Game::At(kCell).GetPanel(Cracker));
    EXPECT_EQ(arena.Collected(MissionKind::Cracker), 1);
}

// The red waits above a blue, which lies right above the ring. The blue does not set the ring off,
// so the ring is still there once the arena has started.
TEST(Ring, TurnsAPlainPieceOfItsColourIntoALinePiece) {
    const Cell ring{4, 2};
    Arena arena;
    arena.Put({4, 0}, ItemType::Normal, RED);
    arena.Put({4, 1}, ItemType::Normal, BLUE);
    arena.Lay(ring, Ring, static_cast<int>(RED));
    arena.Start();
    ASSERT_TRUE(Game::At(ring).GetPanel(Ring));

    // Bursting the blue lets the red fall into the ring's cell. Either direction of line piece
    // will do, but the colour has to stay.
    arena.Hit({4, 1});
    EXPECT_FALSE(Game::At(ring).GetPanel(Ring));
    ASSERT_THAT(Game::KindAt(ring), testing::AnyOf(ItemType::Line_X, ItemType::Line_Y));
    EXPECT_EQ(Game::At(ring).m_item->m_Color, RED);
}

// The keys stand two columns apart, so they never touch and each can be burst alone.
TEST(Bottle, AKeyLowersEveryCageAndTheLastOneTurnsTheOtherKeysPlain) {
    Arena arena;
    for (int x : {0, 2, 4}) arena.Put({x, 0}, ItemType::Key, RED);
    arena.Lay({6, 8}, Bottle_Cage, 1);
    arena.Lay({8, 8}, Bottle_Cage, 2);
    arena.AddGoal(MissionKind::Bottle);
    arena.Start();

    // One key takes a layer from both cages at once: the goal counts 2, the cage at {6, 8} is
    // finished and the one at {8, 8} has 1 left. The second key finishes that one, for 3 in all.
    arena.Hit({0, 0});
    EXPECT_EQ(arena.Collected(MissionKind::Bottle), 2);
    EXPECT_EQ(Game::LayersAt({8, 8}, Bottle_Cage), 1);
    EXPECT_EQ(Game::KindAt({4, 0}), ItemType::Key);
    arena.Hit({2, 0});
    EXPECT_EQ(arena.Collected(MissionKind::Bottle), 3);
    EXPECT_EQ(Game::KindAt({4, 0}), ItemType::Normal);
}

TEST(Bottle, KeysTurnedPlainByTheLastCageAreMatched) {
    Arena arena;
    for (int x : {0, 2, 3, 4}) arena.Put({x, 0}, ItemType::Key, RED);
    arena.Lay({8, 8}, Bottle_Cage, 1);
    arena.Start();
    // Three keys of one colour in a row do not match while they are keys.
    ASSERT_EQ(Game::KindAt({3, 0}), ItemType::Key);

    // This key opens the only cage. The other three become plain reds side by side, which is a
    // line, and the follow-up match has to clear them.
    arena.Hit({0, 0});
    for (int x : {2, 3, 4}) EXPECT_EQ(Game::KindAt({x, 0}), ItemType::None) << x;
}

TEST(Bottle, SeveralKeysIntoALastLayerLowerItOnce) {
    Arena arena;
    for (int x : {0, 2, 4}) arena.Put({x, 0}, ItemType::Key, RED);
    arena.Lay({8, 8}, Bottle_Cage, 1);
    Game& game = arena.Start();
    // The first two keys are burst in the same frame and the third 0.3 seconds later, all for a
    // single layer. One sound, no keys left and a bursting count back at zero show that the
    // surplus keys neither open the cage again nor leave it marked as busy.
    Game::At({0, 0}).Brust();
    Game::At({2, 0}).Brust();
    game.StepSeconds(0.3f);
    arena.Hit({4, 0});
    EXPECT_EQ(game.device.audio.TimesPlayed("bottle_destroy"), 1);
    EXPECT_EQ(KeyItem::m_Count, 0);
    EXPECT_EQ(Game::At({8, 8}).PanelBrustingCount, 0);
}

// Run with 3 and 4 layers to show that the total of eight hits sets off the blast, not the number
// of layers laid.
TEST(Cake, TheEighthHitBlastsTheWholeFieldOnceWithinTheTurn) {
    for (int layers : {3, 4}) {
        SCOPED_TRACE(layers);
        const Cell quarters[] = {{5, 7}, {6, 7}, {5, 8}, {6, 8}};
        Arena arena;
        // The four quarters have consecutive enum values starting at Cake_A, in the same order as
        // the cells.
        for (int i = 0; i < 4; ++i)
            arena.Lay(quarters[i], static_cast<PanelType>(static_cast<int>(Cake_A) + i), layers);
        AddCake(arena.stage, {0, 0});
        arena.Put({2, 0}, ItemType::Normal, RED);
        arena.Lay({8, 0}, Bread_Block, 3);
        Game& game = arena.Start();
        // Going round by hit % 4 gives the first three quarters two hits each and the last one a
        // single hit, 7 in total. The bread in the far corner is still whole then.
        for (int hit = 0; hit < 7; ++hit) arena.Hit(quarters[hit % 4]);
        ASSERT_EQ(Game::LayersAt({8, 0}, Bread_Block), 3);

        // The eighth hit is not waited for, so that half a second later another hit can land while
        // the blast is under way. It must not start a second one.
        Game::At(quarters[3]).Brust();
        game.StepSeconds(0.5f);
        Game::At(quarters[0]).Brust();
        // Stops at the moment the matching step ends. The bread must have lost its layer by then,
        // and only one.
        ASSERT_TRUE(game.StepUntil([] { return Game::Match().m_StepType != StepType::Matching; }));
        EXPECT_EQ(Game::LayersAt({8, 0}, Bread_Block), 2);
        EXPECT_EQ(game.device.audio.TimesPlayed("MagicWhoosh"), 1);
        for (Cell quarter : quarters) EXPECT_TRUE(Game::At(quarter).m_listPanel.empty());
        EXPECT_EQ(Game::LayersAt({1, 0}, Cake_B), 3) << "the blast leaves other cakes whole";
        EXPECT_FALSE(CakePanel::CakePanelAbility);
    }
}

TEST(JewelTree, TheFourthHitThrowsItsPiecesOntoAsManyPlainOnesAsThereAre) {
    Arena arena;
    AddJewelTree(arena.stage, {5, 7});
    arena.stage.JewelTreeItem.fill(ItemType::Bomb);
    for (int x : {0, 2, 4}) arena.Put({x, 0}, ItemType::Normal, RED);
    arena.Start();
    // The tree covers the cells from {5, 7} to {6, 8} and has one counter for all of them, so it
    // can be read through any of the four.
    const auto* tree = Game::At({6, 8}).GetPanel<JewelTreePanel>();

    // This hit is not waited for, so the next one arrives while the tree is still busy and is
    // lost: the counter stands at 1, not 2.
    Game::At({5, 7}).Brust();
    arena.Hit({6, 7});
    EXPECT_EQ(tree->JewelCnt, 1) << "it ignores a hit while it is busy";
    // Two more hits bring the counter to 3, one short of the throw.
    arena.Hit({6, 8}, 2);
    EXPECT_EQ(Game::Count(ItemType::Bomb), 0);
    // The fourth hit turns each of the three plain reds into a bomb. No further live bombs may
    // remain, and the counter starts over at 0.
    arena.Hit({5, 8});
    EXPECT_EQ(Game::Count(ItemType::Bomb), 3);
    EXPECT_EQ(Arena::CountLive(ItemType::Bomb), 3);
    EXPECT_EQ(tree->JewelCnt, 0);
}

TEST(Stele, EachShapeIsFoundWithItsLastCover) {
    for (const auto& [shape, name] : kMembers<SteleType>) {
        SCOPED_TRACE(name);
        const CellSpan size = SteleSize(shape);
        std::vector<Cell> cells;
        // Lists the covered cells row by row from {2, 1}. In a shape two cells wide, i = 3 gives
        // {3, 2}.
        for (int i = 0; i < size.x * size.y; ++i) cells.push_back({2 + i % size.x, 1 + i / size.x});
        Arena arena;
        AddStele(arena.stage, cells.front(), shape);
        arena.Start();
        for (Cell cell : cells) {
            // Checked before each hit, the last one included, so the stele may not be counted
            // while a single cover remains.
            ASSERT_EQ(arena.Collected(MissionKind::Stele), 0);
            arena.Hit(cell);
        }
        EXPECT_EQ(arena.Collected(MissionKind::Stele), 1);
        for (Cell cell : cells) EXPECT_TRUE(Game::At(cell).m_listPanel.empty());
    }
}

TEST(Belt, WhatLeavesAtTheEndComesBackAtTheStartWithItsCounter) {
    Arena arena;
    // The cells are given in the direction of travel, with a bend; the first is the start and the
    // last the end.
    const Cell belt[] = {{0, 4}, {1, 4}, {2, 4}, {2, 3}, {3, 3}};
    AddBelt(arena.stage, belt);
    arena.Put({3, 3}, ItemType::TimeBomb, RED);
    arena.Put({2, 3}, ItemType::JellyMon, BLUE);
    arena.stage.TimeBomb_FirstCount = 9;
    arena.Start();
    static_cast<JellyMon*>(Game::At({2, 3}).m_item)->m_EatCnt = 5;

    // In two moves the bomb goes from {3, 3} to the start at {0, 4} and on to {1, 4}, while the
    // monster behind it reaches {0, 4}. The bomb's counter falls from 9 to 7 as usual, and the
    // monster keeps its 5.
    arena.SpendMove();
    arena.SpendMove();
    ASSERT_EQ(Game::KindAt({1, 4}), ItemType::TimeBomb);
    ASSERT_EQ(Game::KindAt({0, 4}), ItemType::JellyMon);
    EXPECT_EQ(static_cast<TimeBombItem*>(Game::At({1, 4}).m_item)->m_Value, 7);
    EXPECT_EQ(static_cast<JellyMon*>(Game::At({0, 4}).m_item)->m_EatCnt, 5);
    // Coming back at the start must not register the bomb a second time.
    EXPECT_EQ(TimeBombItem::m_Count, 1);
}

TEST(Belt, ATimeBombThatRunsOutAsItGoesRoundTheEndIsStillSeenToExplode) {
    Arena arena;
    const Cell belt[] = {{0, 4}, {1, 4}, {2, 4}};
    AddBelt(arena.stage, belt);
    arena.Put({2, 4}, ItemType::TimeBomb, RED);
    // A count of 1 makes the bomb run out in the very move that carries it from the end of the
    // belt to its start. The explosion still has to play, exactly once.
    arena.stage.TimeBomb_FirstCount = 1;
    Game& game = arena.Start();

    arena.SpendMove();
    EXPECT_EQ(Game::Missions().m_FailType, FailType::TimeBombOver);
    EXPECT_EQ(game.device.audio.TimesPlayed("timebomb_explode"), 1);
}

TEST(Belt, AClosedLoopTakesAPieceAllTheWayRound) {
    // The first cell is repeated at the end, so the last step checks the return to it. Only the
    // first four entries get a panel.
    const std::vector<Cell> loop = {{1, 3}, {2, 3}, {2, 4}, {1, 4}, {1, 3}};
    Arena arena;
    using enum ConveyerBeltDir;
    // Each pair names the side where a piece comes in and the side where it leaves: at {1, 3} it
    // enters from the bottom and leaves to the right, toward {2, 3}.
    const std::pair<ConveyerBeltDir, ConveyerBeltDir> corners[] = {
        {Bottom, Right}, {Left, Bottom}, {Top, Left}, {Right, Top}};
    for (int i = 0; i < 4; ++i) {
        const ConveyerBeltInfo part{ConveyerBeltType::Mid, corners[i].first, corners[i].second};
        AddPanel(arena.stage, loop[i], {ConveyerBelt, -1, 0, part.ToText()});
    }
    arena.Put(loop[0], ItemType::Donut);
    arena.Start();
    for (size_t step = 1; step < loop.size(); ++step) {
        arena.SpendMove();
        EXPECT_EQ(Game::KindAt(loop[step]), ItemType::Donut) << step;
    }
}

TEST(Warp, FoodPassesThroughToItsExitAndCountsOnce) {
    Arena arena;
    for (int y = 0; y < 9; ++y) arena.Put({8, y}, ItemType::None);
    arena.Put({6, 7}, ItemType::Misson_Food3);
    arena.Put({6, 8}, ItemType::Normal, RED);
    arena.Put({8, 8}, ItemType::Normal, BLUE);
    // The fixed blocks wall in the column above and beside the food, so it can only sink to {6,
    // 8}. From there the warp leads to the exit at {8, 8}.
    arena.Lay({6, 6}, Fixed_Block);
    arena.Lay({5, 6}, Fixed_Block);
    for (int y : {6, 7, 8}) arena.Lay({7, y}, Fixed_Block);
    arena.Lay({5, 7}, Fixed_Block);
    AddWarp(arena.stage, {6, 8}, {8, 8});
    arena.Lay({8, 8}, FoodArrive, -1);
    arena.AddGoal(MissionKind::MintCake);
    arena.Start();

    // Empties the far side of the warp first, without waiting, and then the near side, so that the
    // food has a free way through.
    Game::At({8, 8}).Brust();
    arena.Hit({6, 8});
    EXPECT_EQ(arena.Collected(MissionKind::MintCake), 1);
    // No copy of the food may be left behind at either side of the warp.
    EXPECT_EQ(Arena::CountLive(ItemType::Misson_Food3), 0);
}

}  // namespace
