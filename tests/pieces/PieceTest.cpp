/// The stage pieces, the rules by which they enter, and the gesture and the fall that all pieces share.

#include "abilities/EffectManager.h"
#include "engine/motion/SpriteAnimation.h"
#include "engine/motion/Tweener.h"
#include "engine/widgets/UILabel.h"
#include "pieces/ItemManager.h"
#include "pieces/items/ButterFlyItem.h"
#include "pieces/items/JellyBearItem.h"
#include "pieces/items/TimeBombItem.h"
#include "support/Arena.h"
#include "trails/SpriteTrail.h"

namespace {

using enum ItemType;

// CreateItem must return null for None and for the marker CondItem_Last, and a piece for each
// other member. A kind added to ItemType without a template therefore fails here under its own
// name.
TEST(Pieces, EveryKindHasATemplate) {
    Arena arena;
    arena.Start();
    for (const auto& [type, name] : kMembers<ItemType>) {
        const bool isReal = type != ItemType::None && type != CondItem_Last;
        EXPECT_EQ(ItemManager::Instance->CreateItem(type) != nullptr, isReal) << name;
    }
}

// Each kind gets an arena of its own, so one burst cannot touch the next case. The hit lands on
// the red piece at {5, 0}, and the count of the kind shows what became of its neighbour at {4, 0}:
// 0 if it went too, 1 if it stayed.
TEST(Pieces, OnlyDonutsAndSpiralsGoWithABurstBesideThem) {
    for (ItemType type : {Donut, Spiral, TimeBomb, Mystery, Key, Ghost, Misson_Food2}) {
        Arena arena;
        arena.Put({4, 0}, type, ColorType::BLUE);
        arena.Put({5, 0}, Normal, ColorType::RED);
        arena.Start();
        arena.Hit({5, 0});
        EXPECT_EQ(Game::Count(type), type == Donut || type == Spiral ? 0 : 1) << NameOf(type);
    }
}

TEST(Pieces, ABearUnderACageStaysAndIsNotCountedUntilItIsFree) {
    const Cell cage{2, 4};
    Arena arena;
    arena.Put(cage, JellyBear, ColorType::RED);
    arena.Lay(cage, PanelType::Lolly_Cage);
    arena.AddGoal(MissionKind::Bear);
    arena.Start();
    // This move is spent with the cage still in place, and the bear must be at {2, 4} afterwards.
    // The hit that follows is used up by the cage, so the bear stays and nothing is collected.
    arena.SpendMove();
    arena.Hit(cage);
    ASSERT_EQ(Game::KindAt(cage), JellyBear);
    EXPECT_EQ(arena.Collected(MissionKind::Bear), 0);

    // With the cage out of the way the same call shifts the bear by one cell, from {2, 4} to {2,
    // 3}. That is why the last hit aims at the new cell.
    arena.SpendMove();
    ASSERT_EQ(Game::KindAt({2, 3}), JellyBear);
    arena.Hit({2, 3});
    EXPECT_EQ(arena.Collected(MissionKind::Bear), 1);
}

TEST(Pieces, AnotherColourIsNeverTheSameUnlessThereIsNoOther) {
    Arena arena;
    arena.Put({0, 0}, Normal, ColorType::RED);
    arena.Start();
    Item& piece = *Game::At({0, 0}).m_item;
    // The colour is drawn at random, so a single draw could differ by luck. Each of the hundred
    // draws is compared with the colour the piece had just before it.
    for (int draw = 0; draw < 100; ++draw) {
        const ColorType before = piece.m_Color;
        piece.SetColorRandomOther();
        ASSERT_NE(piece.m_Color, before);
    }
    const ColorType only = piece.m_Color;
    // The stage's colours are cut down to the one that the piece already has, so there is no other
    // to draw. The call must still return and must leave the colour as it is.
    Game::Match().m_AppearColor = {only};
    piece.SetColorRandomOther();
    EXPECT_EQ(piece.m_Color, only);
}

TEST(TimeBomb, WarnsFromFiveMovesDownAndThrobsFromThree) {
    Arena arena;
    arena.Put({0, 0}, TimeBomb, ColorType::RED);
    arena.stage.TimeBomb_FirstCount = 7;
    Game& game = arena.Start();
    // The cast is unchecked and holds only because a TimeBomb was put on this cell. The piece is
    // looked up after Start, once the arena has built the board.
    const auto& bomb = static_cast<TimeBombItem&>(*Game::At({0, 0}).m_item);

    const struct {
        const char* text;
        // A running total since the start, not a count per move. It rises at 5, 4 and 3 and is
        // still 3 when the text reads 2, where the throb alone goes on. From a first count of 7
        // the five moves end at 2, so the bomb never runs out here.
        int warnings;
        bool throbs;
    } moves[] = {{"6", 0, false}, {"5", 1, false}, {"4", 2, false}, {"3", 3, true}, {"2", 3, true}};
    for (const auto& [text, warnings, throbs] : moves) {
        arena.SpendMove();
        // The scale is read a full second after the move and must be 1 by then, even in the rows
        // where the throb is enabled.
        game.StepSeconds(1);
        EXPECT_EQ(bomb.m_Text->Text(), text);
        EXPECT_EQ(game.device.audio.TimesPlayed("timebomb_ticking"), warnings) << text;
        EXPECT_EQ(bomb.m_TweenScale->IsEnabled(), throbs) << text;
        EXPECT_FLOAT_EQ(bomb.Object()->LocalScale().x, 1) << text;
    }
}

TEST(Butterfly, LeavesATrailInTheColourItWasAskedForAndWhiteForADrawnOne) {
    Arena arena;
    arena.Start();
    // Pairs of the colour asked for and the trail expected. Rnd gives a white trail although the
    // piece itself must end up with a drawn colour, so the trail follows the request and not
    // m_Color.
    const std::pair<ColorType, Color> trails[] = {{ColorType::Rnd, kWhite},
                                                  {ColorType::BLUE, EffectManager::GetColor(ColorType::BLUE)},
                                                  {ColorType::None, kWhite}};
    for (const auto& [asked, trail] : trails) {
        auto* butterfly = static_cast<ButterFlyItem*>(Game::At({0, 0}).CreateItem(Butterfly, asked));
        EXPECT_EQ(butterfly->SpriteTsrail->properties().lifeColor, trail) << NameOf(asked);
        EXPECT_NE(butterfly->m_Color, ColorType::Rnd);
        butterfly->Destroy();
    }
}

/// Stopping its animation also ends what the piece was doing, such as a fall.
template <class Piece>
void ExpectAnimationStopEndsTheFall(ItemType type) {
    Arena arena;
    Game& game = arena.Start();
    // The cast is unchecked, so the caller has to name the class that belongs to the type it
    // passes.
    auto* piece = static_cast<Piece*>(Game::At({0, 0}).CreateItem(type, ColorType::GREEN));
    const Vec3 start = piece->Object()->Position();
    bool landed = false;
    // Played by hand so that the check of IsPlaying at the end has a running animation to find
    // stopped.
    piece->SpriteAnim->Play();
    // Arrives once it is as low as its goal.
    piece->StartRoutine(piece->DropAnim(
        start + Vec3(0, -1, 0), false, false, nullptr, [&] { landed = true; }, DROP_DIR::U));
    // One frame lets the fall begin. Without it the piece would still be at its start, and the
    // test could not tell a fall cut short from one that never began.
    game.Step();
    piece->Animation_Stop();
    const Vec3 stopped = piece->Object()->Position();
    // Time enough for a fall that was still running to show itself, either by moving the piece or
    // by calling the landing callback.
    game.StepSeconds(1);
    EXPECT_FALSE(landed);
    EXPECT_EQ(piece->Object()->Position(), stopped);
    EXPECT_NE(stopped, start);
    EXPECT_FALSE(piece->SpriteAnim->IsPlaying());
    piece->Destroy();
}

TEST(Pieces, AButterflyOrABearStopsAllItDoesWithItsAnimation) {
    ExpectAnimationStopEndsTheFall<ButterFlyItem>(Butterfly);
    ExpectAnimationStopEndsTheFall<JellyBearItem>(JellyBear);
}

TEST(Fall, GathersPaceAndSoundsOnceWhereItEnds) {
    Arena arena;
    // Column 8 is emptied and walled off by fixed blocks in column 7, so the one piece made at its
    // top has a clear way down from row 0 to row 8.
    for (int y = 0; y < 9; ++y) {
        arena.Lay({7, y}, PanelType::Fixed_Block);
        arena.Put({8, y}, ItemType::None);
    }
    Game& game = arena.Start();
    const Item* piece = Game::At({8, 0}).GenItem(Normal, ColorType::RED);
    Game::At({0, 0}).Brust();

    // One counter for each row the piece can be in. The predicate below adds to the counter of the
    // present row each time it is asked, so a lower number means that the piece passed that row
    // faster.
    std::vector<int> framesInRow(9);
    ASSERT_TRUE(game.StepUntil([&] {
        ++framesInRow[piece->m_Board->Y];
        return Game::Match().AcceptsInput();
    }));
    EXPECT_EQ(piece->m_Board, &Game::At({8, 8}));
    // Rows in the middle of the way are compared, because the first and the last row also hold
    // time in which the piece rests.
    EXPECT_GT(framesInRow[1], framesInRow[7]);
    EXPECT_EQ(game.device.audio.TimesPlayed("drop"), 1);
}

TEST(Gesture, OnlyADragOntoASideNeighbourAsksForASwap) {
    Arena arena;
    Game& game = arena.Start();
    const auto point = [](Cell cell) { return Driver::ScreenPoint(cell); };
    // Presses on {4, 4}, drags through the path and releases. The sound "blockchange" stands for a
    // swap being asked for, and taking the difference lets the same game serve several drags.
    const auto swapsAskedBy = [&](std::initializer_list<Cell> path) {
        const int before = game.device.audio.TimesPlayed("blockchange");
        game.Press(point({4, 4}));
        for (Cell cell : path) {
            game.Move(point(cell));
            // The pause lets a swap play out before the pointer goes on, so the next point of the
            // path is a separate chance to ask for another.
            game.StepSeconds(1);
        }
        game.Release();
        return game.device.audio.TimesPlayed("blockchange") - before;
    };
    // {5, 5} touches {4, 4} only at a corner, so it asks for nothing. In the second path {5, 4}
    // asks for the swap, and {4, 3}, also a side neighbour, must not ask again while the same
    // press is held.
    EXPECT_EQ(swapsAskedBy({{5, 5}}), 0);
    EXPECT_EQ(swapsAskedBy({{5, 4}, {4, 3}}), 1);
}

TEST(Gesture, APressReleasedWhileTheBoardIsBusyLeavesNoSwapForALaterDrag) {
    Arena arena;
    Game& game = arena.Start();
    const auto point = [](Cell cell) { return Driver::ScreenPoint(cell); };
    const int before = game.device.audio.TimesPlayed("blockchange");
    game.Press(point({4, 4}));
    {
        // The hold lasts until the end of its block, so the release arrives while the turn is
        // taken.
        const TurnHold busy = game.Match().HoldTurn();
        game.Release();
    }
    game.Settle();
    {
        // This press comes too early to count, and its drag then passes beside the first piece.
        const TurnHold busy = game.Match().HoldTurn();
        game.Press(point({6, 4}));
    }
    game.Settle();
    // {5, 4} is a side neighbour of both {4, 4} and {6, 4}. A selection left over from either
    // press would therefore show up here as a swap.
    game.Move(point({5, 4}));
    game.StepSeconds(1);
    game.Release();
    EXPECT_EQ(game.device.audio.TimesPlayed("blockchange"), before);
}

/// Asks for spirals until the rule says no, and places each.
int SpawnSpirals() {
    int made = 0;
    for (; ItemManager::Instance->IsCreateSpiral(&Game::At({0, 0}), false); ++made) {
        // The present count serves as the column, so each new spiral gets the next cell of row 0.
        // This works only while the total stays below the width of the board.
        Game::At({Game::Count(Spiral), 0}).GenItem(Spiral, ColorType::None);
    }
    // Called once when the asking is over, which makes each call of this function stand for one
    // move of the interval.
    ItemManager::Instance->Spiral_IntervalApply();
    return made;
}

TEST(SpawnRule, FillsUpToTheLeastAndThenAddsWavesUpToTheMost) {
    // In the first row the first move fills up to 3, the next two add a wave of 1 each up to 5,
    // and then nothing comes. In the second, three moves pass empty before each wave of 2, counted
    // from the move of the wave itself. In the third a most of 0 wins over a least of 3.
    const struct {
        int least, most, interval, wave;
        std::vector<int> madePerMove;
    } cases[] = {
        {3, 5, 0, 1, {3, 1, 1, 0}},
        {0, 9, 3, 2, {0, 0, 0, 2, 0, 0, 2}},
        {3, 0, 0, 1, {0, 0}},
    };
    for (const auto& [least, most, interval, wave, madePerMove] : cases) {
        Arena arena;
        arena.stage.Spiral_MinExist = least;
        arena.stage.Spiral_MaxExist = most;
        arena.stage.Spiral_Interval = interval;
        arena.stage.Spiral_SpawnCnt = wave;
        arena.Start();
        std::vector<int> made(madePerMove.size());
        // Calls SpawnSpirals once for each element, so the length of madePerMove sets how many
        // moves are played.
        std::ranges::generate(made, SpawnSpirals);
        EXPECT_EQ(made, madePerMove);
    }
}

TEST(SpawnRule, HeedsTheLinesTheBottlesAndBonusTime) {
    Arena arena;
    // Opens column 0 alone as a line for each kind and sets the amounts to 9, so that no refusal
    // below can come from a limit being reached.
    for (const SpawnFields& kind : kSpawnFields) {
        (arena.stage.*kind.columns)[0] = true;
        arena.stage.*kind.MaxExist = arena.stage.*kind.SpawnCnt = 9;
    }
    arena.Start();
    ItemManager& rules = *ItemManager::Instance;
    // The results stand in the order spiral, time bomb, key, donut, mystery, chameleon. The last
    // three rules take no istop.
    const auto allowed = [&](const Board* cell, bool istop) {
        return std::vector<int>{rules.IsCreateSpiral(cell, istop), rules.IsCreateTimeBomb(cell, istop),
                                rules.IsCreateKey(cell, istop),    rules.IsCreateDonut(cell),
                                rules.IsCreateMystery(cell),       rules.IsCreateChameleon(cell)};
    };
    const Board *onLine = &Game::At({0, 0}), *offLine = &Game::At({1, 0});
    using testing::ElementsAre;

    // The checks build on each other. Only the key is refused until a Bottle_Cage panel is on the
    // board, and that panel stays for the rest of the test.
    EXPECT_THAT(allowed(onLine, true), ElementsAre(1, 1, 0, 1, 1, 1));
    Game::At({8, 8}).GenPanel(PanelType::Bottle_Cage, 1);
    EXPECT_THAT(allowed(onLine, true), ElementsAre(1, 1, 1, 1, 1, 1));
    EXPECT_THAT(allowed(offLine, true), ElementsAre(0, 0, 0, 0, 0, 0));
    // Off the line, a cell that is not at the top still lets in the three kinds whose rule takes
    // istop. The other three depend on the line alone.
    EXPECT_THAT(allowed(offLine, false), ElementsAre(1, 1, 1, 0, 0, 0));
    Game::Match().m_MatchState = MatchState::BonusTime;
    EXPECT_THAT(allowed(onLine, true), ElementsAre(1, 0, 0, 1, 0, 0));
}

}  // namespace
