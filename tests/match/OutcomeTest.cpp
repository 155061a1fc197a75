// Goals, winning and losing, bonus time, continues and the relief after repeated failure.

#include <gmock/gmock.h>

#include <climits>

#include "data/GameData.h"
#include "engine/widgets/UILabel.h"
#include "pieces/items/TimeBombItem.h"
#include "support/Game.h"
#include "ui/UI_ThreeMatch.h"
#include "windows/GameContinueWindow.h"
#include "windows/WindowManager.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Lt;

// In RedStage this brings R from the upper row down beside the two reds in the lower row.
constexpr Move kRedMove{{2, 0}, {2, 1}};

/// Its one move bursts three red gems.
Stage RedStage(int goal, int moves) {
    Stage stage = WithGoal(WithSpareMove(StageFrom({"G B R", "R R Y"})), MissionKind::Red, goal);
    stage.limit_Move = moves;
    return stage;
}

void PlayRedMove(Game& game) {
    // After the burst G B Y falls into the lower row and these three enter above it. No line
    // forms, so the move takes exactly three off the red goal.
    game.Refill("YPO");
    game.Play(kRedMove.from, kRedMove.to);
}

bool IsOpen(WindowIds id) {
    return WindowManager::instance->IsActive(id);
}

/// The offer that the continue window shows.
GameContinueType ShownOffer() {
    // The place of the first active entry is taken as the enum value, so the window's list has to
    // keep the order of GameContinueType. With no active entry the result is one past the last
    // offer.
    const auto& offers =
        WindowManager::instance->GetWindow<GameContinueWindow>(WindowIds::game_continue_window)
            ->m_continueList;
    return static_cast<GameContinueType>(std::ranges::find_if(offers, &SceneObject::IsActive) -
                                         offers.begin());
}

void Continue(Game& game) {
    // The offer has to be read before CloseAll, because it is found by which entry of the window
    // is active.
    const GameContinueType offer = ShownOffer();
    WindowManager::instance->CloseAll();
    game.Missions().ContinueBonus(offer);
    // A failed ASSERT_TRUE leaves just this helper, not the test that called it.
    ASSERT_TRUE(game.StepUntil([] { return Game::State() != MatchState::GameFail; }));
    game.Settle();
}

TEST(Goals, TheLayoutDecidesTheCountsOfBlockersAndAddsSteles) {
    Stage stage = StageFrom({"bread5 bread2 crackerR crackerB", "R G . ."});
    AddStele(stage, {0, 1}, SteleType::Stele_2X1);
    // The 99 holds for the red goal alone. Bread is counted in layers, 5 + 2 = 7, and the two
    // crackers count one each.
    for (MissionKind kind : {MissionKind::Bread, MissionKind::Cracker, MissionKind::Red, MissionKind::Blue}) {
        stage = WithGoal(stage, kind, 99);
    }
    Game game(WithSpareMove(stage));
    // The match is exact in length and order: the stele, which no WithGoal asked for, comes first,
    // and Blue, added last, is not among the four entries.
    EXPECT_THAT(game.Missions().List_MsInfo_PC,
                testing::ElementsAre(MissionInfo{MissionType::Stele, MissionKind::Stele, 1},
                                     MissionInfo{MissionType::OrderN, MissionKind::Bread, 7},
                                     MissionInfo{MissionType::OrderN, MissionKind::Cracker, 2},
                                     MissionInfo{MissionType::OrderN, MissionKind::Red, 99}));
}

TEST(Goals, CountAtOnceAndAreShownWhenTheirPicturesArrive) {
    Game game(RedStage(5, 9));
    game.Refill("YPO");
    game.Drag(kRedMove.from, kRedMove.to);
    ASSERT_TRUE(game.StepUntil([&] { return game.GoalLeft(MissionKind::Red) == 2; }));
    // Two counts are kept. The true one has already gone from 5 to 2, while the one on display
    // waits for the pictures that are still in flight.
    EXPECT_EQ(game.Missions().List_MsInfo_UI[0].count, 5);
    ASSERT_TRUE(game.StepUntil([&] { return !game.Missions().HasFlights(); }));
    EXPECT_EQ(game.Missions().List_MsInfo_UI[0].count, 2);
}

TEST(Goals, OfATypeWhoseFlagIsOffCountNothing) {
    Stage stage = RedStage(5, 9);
    stage.isOrderNMission = false;
    Game game(stage);
    PlayRedMove(game);
    EXPECT_EQ(game.GoalLeft(MissionKind::Red), 5);
}

TEST(Outcome, TheLastMoveCanStillWinAndAWinEndsTheRunOfFailures) {
    // The goal needs three reds and the single move bursts three, so the stage is won with no move
    // left. That is also why no bonus time is announced afterwards.
    Game game(RedStage(3, 1), {.prepare = [] { GameData::SSD_Save(1, {.FailCount = 2}); }});
    PlayRedMove(game);
    game.FinishBonusTime();
    EXPECT_EQ(game.State(), MatchState::GameClear);
    EXPECT_TRUE(IsOpen(WindowIds::game_result_window));
    EXPECT_EQ(game.device.audio.TimesPlayed("bonus_time"), 0);
    EXPECT_EQ(GameData::SSD_GetData(1).FailCount, 0);
    EXPECT_EQ(GameData::SSD_GetData(1).TotalClearCnt, 1);
    // Other events may be logged as well; these three just have to be among them.
    EXPECT_THAT(game.services.analytics.events,
                testing::IsSupersetOf({"Stage Stage_00001_Clear_One=1", "Stage Stage_00001_Move=0",
                                       "Stage Stage_00001_Star=1"}));
}

TEST(BonusTime, EachMoveLeftBecomesAPieceAndEverySpecialPieceBursts) {
    Stage stage = PlainStage();
    // No move is played in this test, so all 12 are there to be converted, one sound for each.
    stage.limit_Move = 12;
    SetPiece(stage, {4, 4}, ItemType::Bomb);
    Game game(stage);
    ASSERT_TRUE(game.StepUntil([&] { return game.device.audio.TimesPlayed("create_bonus") == 12; }));
    game.StepSeconds(0.21f);
    EXPECT_EQ(game.Count(ItemType::BonusBomb) + game.Count(ItemType::BonusCross), 12);

    game.FinishBonusTime();
    // The stage's own bomb counts along with the 12 pieces made from the moves.
    EXPECT_EQ(game.Match().BonusComboCnt, 1 + 12);
    EXPECT_TRUE(std::ranges::all_of(game.Match().m_ListBoard,
                                    [](Board* cell) { return cell->ItemKind() == ItemType::Normal; }));
}

TEST(BonusTime, ASkipPaysForTheMovesThatAreLeftAndStillBurstsEverySpecialPiece) {
    Stage stage = PlainStage();
    for (auto [cell, kind] : {std::pair{Cell{4, 4}, ItemType::Bomb}, {Cell{0, 0}, ItemType::Line_X}}) {
        SetPiece(stage, cell, kind);
    }
    Game game(stage);
    // Set before the bonus time starts, so that the skip takes hold at its first piece.
    game.Match().IsTapToSkip = true;
    game.FinishBonusTime();
    ASSERT_EQ(game.device.audio.TimesPlayed("create_bonus"), 1);
    EXPECT_EQ(game.Match().BonusComboCnt, 1 + 1);
    EXPECT_TRUE(std::ranges::all_of(game.Match().m_ListBoard,
                                    [](Board* cell) { return cell->ItemKind() == ItemType::Normal; }));
    // One of the 30 moves becomes a piece and the other 29 are paid at 370 points or more. The
    // bursts add to the score as well, so this is a lower bound.
    EXPECT_GE(game.Score(), 29 * 370);
}

TEST(BonusTime, BringsInAllSixColoursUnlessSkippedAtTheFirstPieceAndKeepsTheRelief) {
    using enum ColorType;
    const struct {
        bool skips;
        std::vector<ColorType> inPlay;
        /// Of the colours that the stage lacks.
        bool areOnTheField;
        const char* movesShown;
    } cases[] = {{false, {RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE}, true, "0"},
                 {true, {RED, YELLOW, GREEN, BLUE}, false, "29"}};
    for (const auto& bonus : cases) {
        SCOPED_TRACE(bonus.skips ? "skipped" : "played out");
        // The stage has four colours, and its five stored failures put the relief at 4. It is read
        // before and after the bonus time, which may widen the choice of colours but must leave
        // that value alone.
        Game game(PlainStage(4), {.prepare = [] { GameData::SSD_Save(1, {.FailCount = 5}); }});
        ASSERT_EQ(game.Match().m_CrazyColorProb, 4);
        game.Match().IsTapToSkip = bonus.skips;
        game.FinishBonusTime();
        ASSERT_EQ(game.State(), MatchState::GameClear);
        EXPECT_EQ(game.Match().m_AppearColor, bonus.inPlay);
        EXPECT_EQ(game.Match().m_CrazyColorProb, 4);
        EXPECT_EQ(std::ranges::any_of(
                      game.Match().m_ListBoard,
                      [](const Board* cell) { return cell->m_item && cell->m_item->m_Color > BLUE; }),
                  bonus.areOnTheField);
        EXPECT_EQ(UI_ThreeMatch::Instance->m_moveLabel->Text(), bonus.movesShown);
    }
}

TEST(BonusTime, EndsOnAFieldWithNothingToConvert) {
    Game game(WithoutRefill(WithGoal(StageFrom({"donut food1"}), MissionKind::Red, 0)));
    game.FinishBonusTime();
    EXPECT_EQ(game.State(), MatchState::GameClear);
    // Neither piece can be converted, so the 30 moves are paid out in points. With no bursts to
    // add to it, the score lies between 11100 and 11700.
    EXPECT_THAT(game.Score(), AllOf(Ge(30 * 370), Lt(30 * 390)));
}

TEST(Continues, AStoredFailureCountAtItsLargestStaysThere) {
    // With no moves the stage fails as soon as it begins. Adding one to the largest int would
    // overflow, so the stored count has to stay where it is.
    Game game(RedStage(99, 0), {.prepare = [] { GameData::SSD_Save(1, {.FailCount = INT_MAX}); }});
    ASSERT_EQ(game.State(), MatchState::GameFail);
    EXPECT_EQ(GameData::SSD_GetData(1).FailCount, INT_MAX);
}

TEST(Continues, GrowWithEachFailureAndEachFailureIsStored) {
    Game game(RedStage(99, 0));
    const struct {
        GameContinueType offer;
        // These are the pieces on the field so far, not those of one offer: the second round adds
        // a bomb, and the third and fourth add a bomb and a rainbow each.
        int bombs, rainbows;
    } rounds[] = {{GameContinueType::MovePlus, 0, 0},
                  {GameContinueType::MovePlus_Item1, 1, 0},
                  {GameContinueType::MovePlus_Item2, 2, 1},
                  {GameContinueType::MovePlus_Item2, 3, 2}};
    int failures = 0;
    for (const auto& round : rounds) {
        ASSERT_EQ(game.State(), MatchState::GameFail);
        EXPECT_EQ(GameData::SSD_GetData(1).FailCount, ++failures);
        EXPECT_EQ(ShownOffer(), round.offer);
        Continue(game);
        EXPECT_EQ(game.MovesLeft(), 5);
        EXPECT_EQ(game.Count(ItemType::Bomb), round.bombs);
        EXPECT_EQ(game.Count(ItemType::Rainbow), round.rainbows);
        game.Match().m_CSD->limit_Move = 0;
        // The next failure is brought about by hand: the moves are set to 0, and a burst at a cell
        // outside the layout has the turn judged again without touching the pieces counted above.
        game.Burst({0, 5});
    }
}

TEST(Continues, GiveTheTimeBombsMoreTime) {
    // A continue lifts both counts to 5 but lowers neither. Of 8 moves, 7 are left after the red
    // move and stay 7; of 3, 2 are left and become 5. In the same way a fuse of 9 burns to 8 and
    // stays, and one of 3 burns to 2 and becomes 5.
    const struct {
        int moves, fuse;
        GameContinueType offer;
        int movesAfter, fuseAfter;
    } cases[] = {{8, 1, GameContinueType::Bomb_MovePlus, 7, 5},
                 {3, 1, GameContinueType::Bomb_MovePlus, 5, 5},
                 {1, 3, GameContinueType::MovePlus, 5, 5},
                 {1, 9, GameContinueType::MovePlus, 5, 8}};
    for (const auto& given : cases) {
        Stage stage = RedStage(99, given.moves);
        SetPiece(stage, {7, 8}, ItemType::TimeBomb, ColorType::PURPLE);
        stage.TimeBomb_FirstCount = given.fuse;
        Game game(stage);
        PlayRedMove(game);
        EXPECT_EQ(ShownOffer(), given.offer);
        Continue(game);
        EXPECT_EQ(game.State(), MatchState::Playing);
        EXPECT_EQ(game.MovesLeft(), given.movesAfter);
        EXPECT_EQ(static_cast<TimeBombItem*>(game.At({7, 8}).m_item)->TimeBombCnt(), given.fuseAfter);
    }
}

TEST(Gifts, AVideosPieceWaitsForTheSwapToEnd) {
    Game game(RedStage(99, 9));
    game.Drag({0, 0}, {1, 0});
    game.Match().AdReward_Item(4);
    game.Match().AdReward_Item(7);
    game.StepSeconds(2);
    game.Settle();
    EXPECT_EQ(game.Count(ItemType::Rainbow), 1);
    // There are ten pieces, six in the layout and four on the island. One has changed, so the two
    // calls made during the swap together leave a single rainbow.
    EXPECT_EQ(game.Count(ItemType::Normal), 9);
}

TEST(Gifts, MovesBeingCountedInHoldTheTurnSoTheLastMoveDoesNotLose) {
    Game game(RedStage(99, 1));
    game.Refill("YPO");
    game.Drag(kRedMove.from, kRedMove.to);
    // The last move is already spent when these three come in. The turn must not be judged until
    // they are counted: 1 - 1 + 3 = 3.
    game.Missions().MoveAddCnt(MissionManager::MoveAddType::None, 3);
    game.Settle();
    EXPECT_EQ(game.State(), MatchState::Playing);
    EXPECT_EQ(game.MovesLeft(), 3);
}

TEST(Relief, ThinsAndThenRemovesAColourThatNoGoalNeeds) {
    // After four failures the fourth of five colours falls to two thirds of the others' share.
    // After eleven the third and fourth are gone, but three colours are left in each case, and the
    // last one, which the goal asks for, keeps its full share.
    const struct {
        int colors, failures;
        /// In hundredths of all draws; the goal asks for the last colour.
        std::vector<int> shares;
    } cases[] = {{5, 3, {20, 20, 20, 20, 20}},
                 {5, 4, {21, 21, 21, 14, 21}},
                 {5, 11, {33, 33, 0, 0, 33}},
                 {4, 11, {33, 33, 0, 33}},
                 {3, 11, {33, 33, 33}}};
    for (const auto& relief : cases) {
        SCOPED_TRACE(fmt::format("{} colours, {} failures", relief.colors, relief.failures));
        Game game(
            WithGoal(PlainStage(relief.colors), static_cast<MissionKind>(relief.colors), 99),
            {.prepare = [&] { GameData::SSD_Save(1, {.FailCount = relief.failures}); }, .beginsPlay = false});
        std::vector<int> draws(relief.colors);
        // Colours are numbered from 1, hence the - 1. Using at makes a colour that the stage lacks
        // throw instead of writing past the end.
        for (int i = 0; i < 10'000; ++i) ++draws.at(static_cast<int>(game.Match().GetRandomColor()) - 1);
        for (int color = 0; color < relief.colors; ++color)
            EXPECT_NEAR(draws[color], relief.shares[color] * 100, 200);
    }
}

}  // namespace
