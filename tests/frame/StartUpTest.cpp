/*
 * Launches the whole app in a headless session and checks where the player ends up, along with the
 * language, cameras, notices and reports. Launch can be called repeatedly on one AppSession, and
 * what an earlier run saved is still there in the next. Options, settings and device values are
 * set before the launch that should see them. The rest reads the managers' shared instances, which
 * belong to the latest launch.
 */
#include <gmock/gmock.h>

#include "data/TableDataManager.h"
#include "engine/draw/Camera.h"
#include "match/MatchManager.h"
#include "support/AppSession.h"
#include "ui/StageItemManager.h"

using Language = TableDataManager::Language;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

TEST(StartUp, ANewPlayerAgreesAndPlaysTheFirstStageThenFindsTheMap) {
    AppSession app;
    app.options.askConsent = true;
    app.Launch(kLogoScene);
    app.StepSeconds(2);
    EXPECT_EQ(app->SceneName(), kLogoScene);
    app.StepSeconds(2);
    ASSERT_EQ(app->SceneName(), kPlayScene);

    const SceneObject* consent = app.Find("Consent");
    // The first Continue comes before either agreement. The second Privacy click takes that
    // agreement back, so the last Continue is refused too and the state stays at Main.
    for (const char* control : {"Continue", "Privacy", "Service", "Privacy", "Continue"})
        app.Click(consent->Find(control));
    EXPECT_EQ(app.State(), GAMESTATE::Main);
    // Agreeing to Privacy again completes the pair, as Service is still agreed to, and now
    // Continue starts the first stage.
    for (const char* control : {"Privacy", "Continue"}) app.Click(consent->Find(control));
    app.Step(2);
    EXPECT_EQ(app.State(), GAMESTATE::ThreeMatch);
    EXPECT_EQ(MatchManager::Instance->m_StageIndex, 1);

    app.Launch();
    EXPECT_EQ(app.State(), GAMESTATE::WorldMap);
}

// The first launch ends without an answer, so the second must ask again and not go on to a stage
// or the map.
TEST(StartUp, ConsentIsAskedAgainUntilItIsGiven) {
    AppSession app;
    app.options.askConsent = true;
    app.Launch();
    app.Launch();
    EXPECT_EQ(app.State(), GAMESTATE::Main);
    EXPECT_TRUE(app.Find("Consent")->IsActive());
}

// The system's language changes between the launches, so the second one shows that the first
// choice was saved. A locale without a match gives English. That includes kok_IN, which must not
// pass for ko because of its first two letters.
TEST(StartUp, TheFirstRunTakesTheSystemsLanguageAndKeepsIt) {
    for (const auto& [locale, language] : {std::pair("de_AT", Language::DE),
                                           {"zh_HK", Language::ZH_TW},
                                           {"zh_CN", Language::ZH_CN},
                                           {"ru_RU", Language::EN},
                                           {"kok_IN", Language::EN},
                                           {"", Language::EN}}) {
        AppSession app;
        app.device.system.locale = locale;
        app.Launch();
        app.device.system.locale = "fr_FR";
        app.Launch();
        EXPECT_EQ(TableDataManager::Instance->CurrentLanguage(), language) << locale;
    }
}

TEST(StartUp, AFirstRunCutOffAtAnyStepStillEndsInTheSystemsLanguage) {
    for (int steps = 1; steps < 8; ++steps) {
        AppSession app;
        app.device.system.locale = "de_DE";
        // Registers and loads by hand so that the first run can be left after an exact number of
        // steps. A run cut off this early must not save a language that the next launch would then
        // keep.
        RegisterScenes(app.GetEngine(), app.settings, app.services.clients, app.options);
        app->LoadScene(kPlayScene);
        app.Step(steps);
        app.Launch();
        EXPECT_EQ(TableDataManager::Instance->CurrentLanguage(), Language::DE) << steps;
    }
}

// The base shape is 1080 by 1920. A height of 2160 is 1.125 times that, which gives 5.8 * 1.125 =
// 6.525 and 1.125, rounded to 6.53 and 1.13. The wider 1536 by 2048 keeps the base sizes.
TEST(StartUp, TheCamerasFollowTheScreensShape) {
    const struct {
        Vec2 screen;
        float field, interface;
    } kCases[] = {{{1080, 1920}, 5.8f, 1}, {{1080, 2160}, 6.53f, 1.13f}, {{1536, 2048}, 5.8f, 1}};
    for (const auto& [screen, field, interface] : kCases) {
        AppSession app({screen});
        app.Launch();
        EXPECT_EQ(GameManager::Instance->m_matchCamera->m_OrthographicSize, field);
        EXPECT_EQ(GameManager::Instance->m_uICamera->m_OrthographicSize, interface);
    }
}

TEST(StartUp, FromTheEditorTheGivenStageIsReadAfreshAndNoClockIsAsked) {
    AppSession app;
    // Stage 1 serves as the text for stage 42, so the game can start whatever the number asked
    // for.
    const std::string text = DataManager::Serialize(*DataManager::LoadStage(1));
    std::vector<int> asked;
    app.options.isPlayFromEditor = true;
    app.options.startStage = 42;
    app.options.stageSource = [&](int stage) {
        asked.push_back(stage);
        return text;
    };
    app.Launch();
    MatchManager::Instance->StartGame(42);
    EXPECT_EQ(app.State(), GAMESTATE::ThreeMatch);
    // One read belongs to the launch and one to StartGame. A cached stage would give a single
    // entry.
    EXPECT_THAT(asked, ElementsAre(42, 42));
    EXPECT_EQ(app.device.clock.exchanges, 0);
}

// A default Stage has too few colours to play. The app has to fall back to the map, say so in a
// window and still take touches.
TEST(StartUp, AStageThatCannotBePlayedGivesANoticeOnTheMap) {
    AppSession app;
    app.options.stageSource = StageFromRecord(Stage());
    testing::internal::CaptureStderr();
    app.Launch();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("fewer than three colours"));
    EXPECT_EQ(app.State(), GAMESTATE::WorldMap);
    EXPECT_TRUE(app.IsOpen(WindowIds::notice_window));
    EXPECT_TRUE(GameManager::Instance->IsTouch);
}

TEST(Reports, OneAchievementACallAndOnlyWhileSignedIn) {
    AppSession app;
    for (const bool isSignedIn : {false, true}) {
        // Runs at the top of both rounds. In the second it shows that the signed-out round has
        // sent nothing.
        EXPECT_THAT(app.services.gameServices.achievements, IsEmpty());
        app.services.gameServices.isAuthenticated = isSignedIn;
        app.Launch();
        GameManager::Instance->GPGS_LeaderBoardUpdate(LeaderBoardType::BestScore, 700);
        GameManager::Instance->GPGS_AchivenmentCompare(AchivementType::ClearScore, 1);
        GameManager::Instance->GPGS_AchivenmentCompare(AchivementType::Stars, 60);
        app.Step(2);
    }
    EXPECT_THAT(app.services.gameServices.scores, ElementsAre(Pair("best-score", 700)));
    // One call reports one achievement at most, so 60 stars give the first star goal here and
    // leave the later ones to later calls.
    EXPECT_THAT(app.services.gameServices.achievements, ElementsAre("stars-1"));

    app.Launch();
    // Twenty calls are more than there are goals to reach, so both indexes have to stop by
    // themselves, at 3 and 5.
    for (int i = 0; i < 20; ++i) {
        GameManager::Instance->GPGS_AchivenmentCompare(AchivementType::Stars, 60);
        GameManager::Instance->GPGS_AchivenmentCompare(AchivementType::Combo, 1'000'000);
    }
    app.Step(2);
    EXPECT_EQ(Progress().NowMyStarIndex, 3);
    EXPECT_EQ(Progress().NowComboIndex, 5);
    EXPECT_EQ(Progress().MyBestScore, 700);
}

TEST(CheatMode, SkipsStagesOnlyBehindItsSetting) {
    AppSession app;
    // The round without the setting comes first, because the progress of the other round stays in
    // the session.
    for (const bool isCheatMode : {false, true}) {
        app.settings.game.isCheatMode = isCheatMode;
        app.Launch();
        // After stage 40, neither the lower 1 nor the far 300 moves the newest stage.
        for (int stage : {40, 1, 300}) GameManager::Instance->CheatMode(stage);
        app.Launch();
        EXPECT_EQ(StageItemManager::Instance->NewestStage(), isCheatMode ? 40 : 1);
        EXPECT_EQ(Progress().GetBestStarCount(39), isCheatMode ? 1 : 0);
        EXPECT_EQ(Progress().CashItemCover[2], !isCheatMode);
    }
}

}  // namespace
