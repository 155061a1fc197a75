/*
 * Checks the windows and booster buttons around a stage, and the coins, moves and fails they
 * account for, on a plain stage built in code. InStage stores progress, launches the app and
 * starts the stage; its helpers then wait for play, force a win or a loss, or reach the result by
 * real swaps. Tests tap a control inside a named window, step time so that windows can open and
 * close, and compare progress, moves and open windows. Several launch again before comparing, so
 * that the values come from storage.
 */
#include "autoplay/Driver.h"
#include "autoplay/Players.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UISprite.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "support/AppSession.h"
#include "ui/StageItemManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/WorldMapUI.h"
#include "windows/GameResultWindow.h"
#include "windows/OneButtonWindow.h"

namespace {

using enum WindowIds;

constexpr int kMoves = 20;
// Named because the cases sit right on these limits: a score of 2000 earns the second star, 1999
// does not.
constexpr int kTwoStars = 2000, kThreeStars = 3000;

// Full cells, random colours and a single mission, to collect reds, so nothing but the move limit,
// the star scores and that mission shapes the outcome.
Stage PlainStage(int redsToCollect) {
    Stage stage;
    for (auto& cell : stage.panels) cell.listinfo = {{PanelType::Default_Full, -1}};
    std::ranges::fill(stage.colors, ColorType::Rnd);
    std::ranges::fill(stage.defaultSpawnLine, true);
    std::ranges::fill(stage.appearColor, true);
    stage.limit_Move = kMoves;
    // Not needed for the first star: a win with a score of 0 still counts as one star in the tests
    // below.
    stage.scoreStar1 = 1000;
    stage.scoreStar2 = kTwoStars;
    stage.scoreStar3 = kThreeStars;
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, redsToCollect}};
    return stage;
}

/// A player who has just started a stage, with its mission window up.
class InStage : public AppSession {
public:
    struct Options {
        int stage = 1;
        bool hasVideos = false;
        // Far more reds than twenty moves are likely to collect, so a stage is cleared by Win and
        // not by chance. A test that plays for real asks for a small number.
        int redsToCollect = 999;
    };

    // Progress, the supply of videos and the stage source are set before Launch, so that the app
    // starts with them. Stage n is stored as n - 1 stages cleared, which makes it the newest one.
    explicit InStage(Options wanted) {
        StoreProgress(wanted.stage - 1);
        services.ads.isServing = wanted.hasVideos;
        options.stageSource = StageFromRecord(PlainStage(wanted.redsToCollect));
        Launch();
        GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
        GameManager::Instance->GameStart(wanted.stage);
        StepSeconds(0.5f);
    }

    static MatchManager& Match() { return *MatchManager::Instance; }
    // limit_Move is the running count of the stage in play and not a fixed limit, which is why
    // tests may also write it to set the moves left.
    static int MovesLeft() { return Match().m_CSD->limit_Move; }

    void WaitForPlay() {
        // A failed ASSERT leaves only this helper, and the calling test goes on; it also requires
        // the helper to return void.
        ASSERT_TRUE(StepUntil([] { return Match().AcceptsInput(); }));
    }

    void Tap(WindowIds window, std::string_view control) {
        // Looks inside one window only, because names such as "Video" and "Ok" occur in more than
        // one. The window has to be open first.
        ASSERT_TRUE(IsOpen(window)) << WindowName(window);
        Click(WindowManager::instance->GetWindow(window)->Object()->Find(control));
    }

    void Win(int score) {
        WaitForPlay();
        // The score goes in before the state changes, so that stars, coins and bank are worked out
        // from it. The mission itself is bypassed.
        Match().GameScore = score;
        Match().SetMatchState(MatchState::GameClear);
        // Time for the result to appear and show its buttons, which callers tap right away.
        StepSeconds(5);
    }

    /// By real swaps, through bonus time and the banner, until the result shows its buttons.
    void PlayToTheResult() {
        Driver hand(GetEngine());
        WaitForPlay();
        // The match stops accepting input once the mission is met, which ends the loop. After each
        // swap Settle has to finish first, or the falling pieces would look like the end of play.
        while (Match().AcceptsInput()) {
            hand.Make(ChooseGreedyMove(Random::Visual).value());
            ASSERT_EQ(hand.Settle(), std::nullopt);
        }
        ASSERT_EQ(hand.FinishBonusTime(), std::nullopt);
        StepSeconds(5);
    }

    void Lose() {
        WaitForPlay();
        // No moves are left and the reds are still missing, so the mission step judges the stage
        // as failed and the continue window opens.
        Match().m_CSD->limit_Move = 0;
        Match().SetStep(StepType::Mission);
        StepSeconds(0.5f);
    }
};

TEST(ResultWindow, OnlyStarsAboveTheBestPayAndOnlyAFirstClearFillsTheBank) {
    struct Case {
        std::vector<int> scores;
        int stars, gold, bank;
    };
    // The three star slots pay 20, 20 and 30 coins.
    for (const Case& c : std::vector<Case>{{{0}, 1, 20, 30},
                                           {{kTwoStars - 1}, 1, 20, 30},
                                           {{kTwoStars}, 2, 40, 150},
                                           {{kThreeStars}, 3, 70, 300},
                                           {{0, kThreeStars}, 3, 70, 30},
                                           {{kThreeStars, kTwoStars}, 3, 70, 300}}) {
        SCOPED_TRACE(testing::PrintToString(c.scores));
        InStage app({});
        for (const int score : c.scores) {
            app.Win(score);
            // Replays the same stage, so the next score in the list meets the best result of the
            // ones before it.
            app.Tap(game_result_window, "Restart");
            app.StepSeconds(1);
        }
        app.Launch();
        EXPECT_EQ(Progress().MyStar, c.stars);
        EXPECT_EQ(Progress().MyCollectStar, c.stars);
        EXPECT_EQ(Progress().MyGold, c.gold);
        EXPECT_EQ(Progress().MyBank, c.bank);
        // Clearing stage 1 twice still counts as one stage cleared.
        EXPECT_EQ(Progress().CurrentStage, 1);
        EXPECT_EQ(GameData::SSD_GetData(1).BestScore, std::ranges::max(c.scores));
    }
}

TEST(ResultWindow, TheScoreIsAppendedToItsLabelAsItStands) {
    InStage app({});
    app.Win(1234567);
    const auto& result = *WindowManager::instance->GetWindow<GameResultWindow>(game_result_window);
    // The number follows the prefix directly, as plain digits without separators.
    EXPECT_EQ(result.m_myScore->Text(), Localize(TextId::ScorePrefix) + "1234567");
}

TEST(ResultWindow, TheBankHoldsAtMostThreeThousand) {
    InStage app({});
    Progress().Set(&GameData::MyBank, 2900);
    // A first clear with three stars would add 300, making 3200, but the bank stops at 3000.
    app.Win(kThreeStars);
    EXPECT_EQ(Progress().MyBank, 3000);
}

TEST(ResultWindow, NextLevelStartsTheNextStageOnceAndTheLastStageLeadsToTheMap) {
    for (const int stage : {1, 300}) {
        InStage app({.stage = stage});
        app.Win(0);
        app.Tap(game_result_window, "Next");
        // The second tap and the Back key arrive while the window is already leaving. They must
        // neither skip to stage 3 nor change where the player ends up.
        app.Tap(game_result_window, "Next");
        app.PressKey(Key::Back);
        app.StepSeconds(1);
        EXPECT_EQ(app.State(), stage == 1 ? GAMESTATE::ThreeMatch : GAMESTATE::WorldMap);
        // There is no stage after 300, so the index stays and the player lands on the map.
        EXPECT_EQ(app.Match().m_StageIndex, stage == 1 ? 2 : 300);
        EXPECT_EQ(Progress().CurrentStage, stage);
    }
}

TEST(ResultWindow, AClearByRealSwapsPaysTheGoldBoxsGiftAlsoAfterAReplayThatIsGivenUp) {
    constexpr int kGoldBoxStage = 20, kGift = 150;
    for (const bool replays : {false, true}) {
        SCOPED_TRACE(replays);
        // Three reds are few enough for a real clear within the move limit.
        InStage app({.stage = kGoldBoxStage, .hasVideos = true, .redsToCollect = 3});
        app.services.ads.autoEnding = ScriptedAds::Ending::CutShort;
        app.PlayToTheResult();
        // Read, not fixed, because real play can end with a varying number of stars. The gift is
        // then checked as the difference of 150.
        const int starGold = Progress().MyGold;
        EXPECT_GT(starGold, 0);

        app.Tap(game_result_window, replays ? "Restart" : "Exit");
        // Restarting and then quitting from the pause window takes the player to the map without
        // the result's own exit. The gift must be paid all the same.
        if (replays) {
            app.StepSeconds(1);
            app.WaitForPlay();
            app.PressKey(Key::Back);
            app.StepSeconds(0.5f);
            app.Tap(pause_window, "Quit");
        }
        app.StepSeconds(3);
        // Left by its exit, the result is followed by the stars one by one and the gift's window. Otherwise
        // these are the first stars since the program started, which come at once, and so do the coins.
        EXPECT_EQ(app.IsOpen(special_gift_window), !replays);
        if (!replays) app.PressKey(Key::Back);
        app.StepSeconds(1);

        EXPECT_EQ(WorldMapUI::instance->MyGold->Text(), std::to_string(starGold + kGift));
        EXPECT_EQ(StageItemManager::Instance->NewestStage(), kGoldBoxStage + 1);
        EXPECT_EQ(WindowManager::instance->TopWindow(), nullptr);
        EXPECT_EQ(Time::Scale(), 1);
        // The launch shows that the gift was stored and was not paid a second time.
        app.Launch();
        EXPECT_EQ(Progress().MyGold, starGold + kGift);
    }
}

TEST(ResultWindow, TheOfferOfMoreCoinsIsTakenOnce) {
    InStage app({.hasVideos = true});
    app.services.ads.autoEnding = ScriptedAds::Ending::Rewarded;
    app.Win(0);
    for (const char* control : {"Video", "Video", "ExtraCoins"}) {
        app.Tap(game_result_window, control);
        app.StepSeconds(1);
    }
    // One star pays 20 and the video 100. The second tap and the other offer must add nothing.
    EXPECT_EQ(Progress().MyGold, 20 + 100);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(ResultWindow, TheRewardStaysTheStarsCoinsAndTheCoverComesWithTheTakenOffer) {
    for (const auto& [offer, extra] : {std::pair("Video", 100), {"ExtraCoins", 5}}) {
        SCOPED_TRACE(offer);
        InStage app({.hasVideos = true});
        app.services.ads.autoEnding = ScriptedAds::Ending::Rewarded;
        // Win is not used here, as it would step five seconds on; the cover has to be checked at
        // the moment the result opens.
        app.WaitForPlay();
        app.Match().SetMatchState(MatchState::GameClear);
        ASSERT_TRUE(app.StepUntil([] { return AppSession::IsOpen(game_result_window); }));
        const auto& result = *WindowManager::instance->GetWindow<GameResultWindow>(game_result_window);
        EXPECT_FALSE(result.m_adCoverObj->IsActive());

        app.StepSeconds(5);
        EXPECT_TRUE(result.m_adObj->IsActive());
        EXPECT_FALSE(result.m_adCoverObj->IsActive());
        app.Tap(game_result_window, offer);
        app.StepSeconds(2);
        EXPECT_TRUE(result.m_adObj->IsActive());
        EXPECT_TRUE(result.m_adCoverObj->IsActive());
        // The reward label keeps the star's 20 coins, while the total takes in the offer: 120
        // after the video, 25 after the extra coins.
        EXPECT_EQ(result.m_rewardGold->Text(), "+20");
        EXPECT_EQ(result.m_nowGold->Text(), std::to_string(20 + extra));
    }
}

TEST(GameEndWindow, ItsFanfareIsHeardOnlyWhileMusicAndEffectsAreBothOn) {
    for (const auto& [music, effects] :
         {std::pair(true, true), {true, false}, {false, true}, {false, false}}) {
        SCOPED_TRACE(testing::Message() << "music " << music << ", effects " << effects);
        InStage app({});
        SoundManager::Instance->isBGM = music;
        // Set before the window opens, since the volumes are read directly after that.
        SoundManager::Instance->isEffect = effects;
        WindowManager::instance->Open(game_end_window);
        for (const char* clip : {"EndGame_4", "EndGame_5"})
            EXPECT_EQ(app.device.audio.VolumeOf(clip), music && effects ? 1 : 0) << clip;
    }
}

TEST(ContinueWindow, WhatAContinueCosts) {
    struct Case {
        const char* name;
        InStage::Options player;
        int fails, gold, goldLeft;
        bool continues = true;
    };
    // The first, second and later continues cost 250, 400 and 600.
    for (const Case& c :
         std::vector<Case>{{"free up to stage 20", {.stage = 20}, 3, 0, 0},
                           {"the exact price", {.stage = 21}, 1, 250, 0},
                           {"one coin short", {.stage = 21}, 1, 249, 249, false},
                           {"rising prices", {.stage = 21}, 4, 2000, 150},
                           {"a video the first time", {.stage = 21, .hasVideos = true}, 2, 400, 0}}) {
        SCOPED_TRACE(c.name);
        InStage app(c.player);
        app.services.ads.autoEnding = ScriptedAds::Ending::Rewarded;
        Progress().Set(&GameData::MyGold, c.gold);
        for (int fail = 0; fail < c.fails; ++fail) {
            // Lose waits for play first, so each round also proves that the continue before it
            // resumed the stage. The case that is one coin short therefore has a single fail.
            app.Lose();
            app.Tap(game_continue_window, "Continue");
            app.StepSeconds(2);
        }
        EXPECT_EQ(Progress().MyGold, c.goldLeft);
        // Lose had set the moves to 0, so the 5 are exactly what the last continue gave.
        EXPECT_EQ(app.MovesLeft(), c.continues ? 5 : 0);
        EXPECT_EQ(app.IsOpen(shop_window), !c.continues);
    }
}

TEST(ContinueWindow, ASecondTapOrTheBackKeyWhileItClosesDoesNothing) {
    InStage app({.stage = 21});
    Progress().Set(&GameData::MyGold, 1000);
    app.Lose();
    app.Tap(game_continue_window, "Continue");
    app.Tap(game_continue_window, "Continue");
    app.PressKey(Key::Back);
    app.WaitForPlay();
    // Only the first price of 250 is taken; charging the second tap as another continue would cost
    // 400 more and leave 350.
    EXPECT_EQ(Progress().MyGold, 750);
    EXPECT_EQ(app.MovesLeft(), 5);
    EXPECT_FALSE(app.IsOpen(game_over_window));
}

TEST(ContinueWindow, WithoutAPriceThereIsNoOffer) {
    InStage app({.stage = 21});
    // Cleared before losing, so that the continue window already finds no price when it opens.
    TableDataManager::Instance->m_buyprice.clear();
    app.Lose();
    EXPECT_FALSE(app.Find("game_continue_window")->Find("Continue")->IsActive());
}

TEST(GameOverWindow, DecliningLeadsThroughItToTheMapAndCountsOneFail) {
    InStage app({});
    app.Lose();
    // Back declines the continue offer, which leads to the game over window; the next Back leaves
    // that for the map.
    app.PressKey(Key::Back);
    app.StepSeconds(1);
    ASSERT_TRUE(app.IsOpen(game_over_window));
    app.PressKey(Key::Back);
    app.StepSeconds(1);
    EXPECT_EQ(app.State(), GAMESTATE::WorldMap);
    EXPECT_EQ(WindowManager::instance->TopWindow(), nullptr);
    // Two windows were dismissed on the way, yet the stage was lost only once.
    EXPECT_EQ(GameData::SSD_GetData(1).TotalFailCnt, 1);
}

TEST(MissionWindow, TheVideosThreeMovesArriveBeforePlayBegins) {
    InStage app({.hasVideos = true});
    app.Tap(mission_window, "Video");
    // No automatic ending is set, so the video is still running after five seconds. The mission
    // window has to stay up until Finish ends it.
    app.StepSeconds(5);
    ASSERT_TRUE(app.IsOpen(mission_window));
    app.services.ads.Finish();
    app.WaitForPlay();
    EXPECT_EQ(app.MovesLeft(), kMoves + 3);
}

TEST(MissionWindow, TapsWhileItsVideoStartsDoNotCostTheMoves) {
    InStage app({.hasVideos = true});
    app.Tap(mission_window, "Video");
    app.Tap(mission_window, "Video");
    // A tap anywhere would normally start play, and doing so now would lose the three moves still
    // to come.
    app.Tap(mission_window, "TapAnywhere");
    app.StepSeconds(5);
    app.services.ads.Finish();
    app.WaitForPlay();
    EXPECT_EQ(app.MovesLeft(), kMoves + 3);
}

TEST(PauseWindow, AReplayCloseToTheEndCountsAsAFail) {
    // The limit lies between these two: giving up with 6 moves left is free, with 5 it counts as a
    // fail.
    for (const int moves : {6, 5}) {
        InStage app({});
        app.WaitForPlay();
        app.Match().m_CSD->limit_Move = moves;
        app.PressKey(Key::Back);
        app.StepSeconds(0.5f);
        app.Tap(pause_window, "Replay");
        EXPECT_EQ(GameData::SSD_GetData(1).FailCount, moves == 5 ? 1 : 0);
        // The replay starts with the full 20 moves, so the lowered count must not carry over.
        EXPECT_EQ(app.MovesLeft(), kMoves);
        EXPECT_TRUE(app.IsOpen(mission_window));
        EXPECT_FALSE(app.IsOpen(pause_window));
    }
}

TEST(WindowManager, ComingBackFromTheBackgroundPausesOnlyAStageInPlay) {
    InStage app({});
    // Leaves and returns in one go, then tells whether the pause window is open, without stepping
    // time in between.
    const auto pausesOnReturn = [&] {
        app.SetBackground(true);
        app.SetBackground(false);
        return app.IsOpen(pause_window);
    };
    // The mission window is still up, so the stage is not yet in play.
    EXPECT_FALSE(pausesOnReturn());
    app.WaitForPlay();
    EXPECT_TRUE(pausesOnReturn());
    app.Match().EndGame();
    EXPECT_FALSE(pausesOnReturn());
}

TEST(WindowManager, TheDimmingLiesUnderTheTopWindowAndTheBackKeyUnstacks) {
    AppSession app;
    AppSession::StoreProgress(1);
    app.Launch();
    WindowManager& windows = *WindowManager::instance;
    const auto dimDepth = [&] { return windows.m_background->GetComponent<UIPanel>()->m_Depth; };

    for (const WindowIds id : {notice_window, big_notice_window, option_window}) windows.Open(id);
    // Each window lies 10 above the last, and opening notice_window again raises it to the top at
    // 40 instead of leaving it at the bottom. The dimming lies one below the top.
    EXPECT_EQ(windows.Open(notice_window)->Depth, 40);
    EXPECT_EQ(dimDepth(), 39);
    EXPECT_EQ(windows.Open(privacy_policy_window), nullptr);

    // The first two presses bring the dimming under the windows at 30 and 20. The third closes the
    // last window, since the notice was moved and not stacked twice; 10 is then just where the
    // switched-off dimming rests.
    for (const int depth : {29, 19, 10}) {
        app.PressKey(Key::Back);
        app.StepSeconds(0.5f);
        EXPECT_EQ(dimDepth(), depth);
    }
    EXPECT_FALSE(windows.m_background->IsActive());
    app.PressKey(Key::Back);
    EXPECT_TRUE(app.IsOpen(game_quit_window));
}

TEST(Dialogs, ADialogOpenedByItsOwnButtonStaysOpenAndEachActionRunsOnce) {
    InStage app({});
    app.WaitForPlay();
    int runs = 0;
    // The outer action shows the same window again while its own press is still being handled.
    // Closing after the action must not take the new dialog along.
    OneButtonWindow::Show(
        {.oKAction = [&] { OneButtonWindow::Show({.count = 0, .oKAction = [&] { ++runs; }}); }});
    // On this dialog Back counts as "Ok" and runs the action.
    app.PressKey(Key::Back);
    app.StepSeconds(1);
    EXPECT_EQ(WindowManager::instance->GetWindow<OneButtonWindow>(one_button_window)->m_countText->Text(),
              "+0");

    app.Tap(one_button_window, "Ok");
    // Comes while the dialog is closing from the tap, so it must not run the inner action again.
    app.PressKey(Key::Back);
    app.StepSeconds(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(app.IsOpen(one_button_window));
}

TEST(Boosters, ACoverStopsThePressAndAUseIsPaidAtTheTap) {
    InStage app({});
    Progress().AddBooster(CashItem::Hammer, 1);
    app.WaitForPlay();
    UI_ThreeMatch& screen = *UI_ThreeMatch::Instance;
    const SceneObject* hammer = app.Find("C_Item1");

    app.Click(hammer);
    // The button is still covered, so the click arms nothing although a hammer is in stock.
    // TutorialCashItemInit(0) takes the cover off.
    EXPECT_EQ(screen.SelectCashItem, CashItem::None);
    screen.TutorialCashItemInit(0);
    // The same button arms and disarms in turn; the third click leaves the hammer armed for the
    // tap on the board.
    for (const TouchState expected :
         {TouchState::CashItemUse, TouchState::Switching, TouchState::CashItemUse}) {
        app.Click(hammer);
        EXPECT_EQ(app.Match().m_TouchState, expected);
    }

    app.Click(app.Match().GetBoard(4, 4)->Object());
    // The stock has already gone from 1 to 0 in storage before the blow has played out. The
    // default of -1 tells a missing entry from a stored zero.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem0", -1), 0);
    EXPECT_FALSE(app.Match().AcceptsInput());
    app.WaitForPlay();
    EXPECT_GT(app.Match().GameScore, 0);
    // A booster scores but uses up no move.
    EXPECT_EQ(app.MovesLeft(), kMoves);

    // With none left, the button offers to buy more and does not arm.
    app.Click(hammer);
    EXPECT_TRUE(app.IsOpen(item_buy_window));
}

/// Whether every picture and label of the booster's button is drawn above the overlay.
bool IsRaised(CashItem booster) {
    const SceneObject* button = UI_ThreeMatch::Instance->m_cashItemButtons[static_cast<int>(booster)];
    const auto widgets = button->GetComponentsInChildren<Renderer>();
    const auto above =
        std::ranges::count_if(widgets, [](const Renderer* w) { return w->m_SortingOrder > 1000; });
    // A button must be raised as a whole, so the count is either zero or all of its renderers.
    // EXPECT is used because ASSERT cannot leave a function that returns a value.
    EXPECT_TRUE(above == 0 || above == std::ssize(widgets)) << "partly raised";
    return above > 0;
}

TEST(Boosters, ArmingAnotherKeepsTheFirstButtonRaisedUntilItsOwnPress) {
    InStage app({});
    for (const CashItem booster : {CashItem::Hammer, CashItem::Bomb}) {
        Progress().AddBooster(booster, 1);
        UI_ThreeMatch::Instance->TutorialCashItemInit(static_cast<int>(booster));
    }
    app.WaitForPlay();
    UI_ThreeMatch& screen = *UI_ThreeMatch::Instance;
    struct Press {
        const char* button;
        CashItem armed;
        bool hammerRaised, bombRaised;
    };
    using enum CashItem;
    // Arming the bomb disarms the hammer but leaves its button raised, even after the bomb is put
    // away. It takes the hammer's own disarming press, here the last one, to lower it.
    for (const Press& press : {Press{"C_Item1", Hammer, true, false}, Press{"C_Item2", Bomb, true, true},
                               Press{"C_Item2", None, true, false}, Press{"C_Item1", Hammer, true, false},
                               Press{"C_Item1", None, false, false}}) {
        SCOPED_TRACE(press.button);
        app.Click(app.Find(press.button));
        EXPECT_EQ(screen.SelectCashItem, press.armed);
        // The overlay is up exactly while some booster is armed.
        EXPECT_EQ(screen.m_Block->IsActive(), press.armed != None);
        EXPECT_EQ(IsRaised(Hammer), press.hammerRaised);
        EXPECT_EQ(IsRaised(Bomb), press.bombRaised);
    }
}

TEST(Boosters, AnOfferLeavesTheArmedBoosterArmedForTheNextCell) {
    // Each way has the button that brings up an offer and a function that gets rid of it again.
    // The lambdas capture nothing, so they convert to plain function pointers.
    const struct {
        const char* name;
        const char* button;
        WindowIds offer;
        void (*close)(InStage&);
    } ways[] = {
        {"an empty booster's pack", "C_Item2", item_buy_window,
         [](InStage& app) { app.PressKey(Key::Back); }},
        {"the video, declined", "VideoBooster", two_button_window,
         [](InStage& app) { app.Tap(two_button_window, "Decline"); }},
        {"the video, watched", "VideoBooster", two_button_window,
         [](InStage& app) {
             app.Tap(two_button_window, "Ok");
             // The watched video ends in a reward dialog, which has to be dismissed too before the
             // board can be tapped.
             ASSERT_TRUE(app.StepUntil([] { return AppSession::IsOpen(one_button_window); }));
             app.StepSeconds(1);
             app.Tap(one_button_window, "Ok");
         }},
    };
    for (const auto& [name, button, offer, close] : ways) {
        SCOPED_TRACE(name);
        InStage app({.hasVideos = true});
        app.services.ads.autoEnding = ScriptedAds::Ending::Rewarded;
        // Only the hammer is stocked, so pressing the bomb's button opens its pack and does not
        // switch boosters.
        Progress().AddBooster(CashItem::Hammer, 1);
        for (const int i : {0, 1}) UI_ThreeMatch::Instance->TutorialCashItemInit(i);
        app.WaitForPlay();
        UI_ThreeMatch& screen = *UI_ThreeMatch::Instance;

        app.Click(app.Find("C_Item1"));
        app.Click(app.Find(button));
        EXPECT_TRUE(app.IsOpen(offer));
        EXPECT_EQ(screen.SelectCashItem, CashItem::Hammer);
        EXPECT_TRUE(screen.m_Block->IsActive());
        close(app);
        app.StepSeconds(1);
        ASSERT_FALSE(app.IsOpen(offer));
        EXPECT_EQ(screen.SelectCashItem, CashItem::Hammer);
        EXPECT_EQ(app.Match().m_TouchState, TouchState::CashItemUse);

        // The tap spends the hammer that was armed before the offer, with no second press on its
        // button, and costs no move.
        app.Click(app.Match().GetBoard(4, 4)->Object());
        EXPECT_EQ(Progress().BoosterCount(CashItem::Hammer), 0);
        EXPECT_EQ(screen.SelectCashItem, CashItem::None);
        EXPECT_EQ(app.Match().m_TouchState, TouchState::Switching);
        app.WaitForPlay();
        EXPECT_EQ(app.MovesLeft(), kMoves);
    }
}

TEST(GameScreen, AThreeStarScoreOfZeroLeavesTheGaugeANumber) {
    InStage app({});
    app.Match().m_CSD->scoreStar3 = 0;
    UI_ThreeMatch::Instance->ScoreUIInit();
    UI_ThreeMatch::Instance->ScoreUpdate(0);
    // Dividing a score of 0 by a three-star score of 0 would give NaN, which equals nothing, so
    // this comparison would fail.
    EXPECT_EQ(UI_ThreeMatch::Instance->m_scoreGauge->m_FillAmount, 0);
}

}  // namespace
