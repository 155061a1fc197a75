/*
 * Drives saving, loading and signing in against a scripted game service and compares notices,
 * progress and storage. The fixture launches an app with a given number of cleared stages, and
 * Request sends one save or load and returns the text of the notice it ends in. The saved document
 * lives in the platform and not in the device's storage, so it outlasts LaunchWith, and tests can
 * read or replace it directly.
 */
#include <gmock/gmock.h>

#include "data/TableDataManager.h"
#include "engine/widgets/UILabel.h"
#include "services/AdManager.h"
#include "services/GPGS_Manager.h"
#include "support/AppSession.h"
#include "ui/StageItemManager.h"
#include "windows/NoticeWindow.h"

using enum GPGS_Manager::SaveGameType;

namespace {

class GameServices : public testing::Test {
protected:
    GameServices() {
        // The platform is set up before LaunchWith, so the app already finds it this way when it
        // starts.
        platform.acceptsSignIn = true;
        app.services.ads.isServing = true;
        LaunchWith(12);
    }

    void LaunchWith(int clearedStages) {
        app.Restart();
        // Cleared between the old run and the new one, and the progress is stored before Launch so
        // that the app starts from it.
        app.device.storage.values.clear();
        AppSession::StoreProgress(clearedStages);
        app.Launch();
        app.StepSeconds(3);
        // Windows opened at the start must go, or Request could take one of them for its own
        // notice.
        WindowManager::instance->CloseAll();
    }

    /// The notice that the request ends in; empty when there is none.
    std::string Request(GPGS_Manager::SaveGameType type) {
        GPGS_Manager::Instance->OpenSavedGame(GPGS_Manager::kSavedGameName, type);
        app.Step(5);
        // The loading screen must be gone however the request ends, also when there is no notice.
        EXPECT_FALSE(Loading::Instance->m_isShow);
        if (!AppSession::IsOpen(WindowIds::notice_window)) return "";
        WindowManager* windows = WindowManager::instance;
        std::string text = windows->GetWindow<NoticeWindow>(WindowIds::notice_window)->m_noticeTxt->Text();
        windows->CloseAll();
        return text;
    }

    AppSession app;
    ScriptedGameServices& platform = app.services.gameServices;
    // The index operator creates the entry right away, so the reference is valid before anything
    // has been saved.
    std::string& document = platform.savedGames[GPGS_Manager::kSavedGameName].data;
};

TEST_F(GameServices, ASaveLoadsIntoAFreshStoreAsOneTransaction) {
    Progress().AddGold(777);
    Progress().AddBooster(CashItem::Bomb, 4);
    Progress().Set(&GameData::MyStar, 12);
    EXPECT_EQ(Request(Save), Localize(TextId::SaveDone));
    EXPECT_THAT(platform.savedGames.begin()->second.description,
                testing::StartsWith("Saved game at 2026-03-0"));
    // A copy, kept because the next launch replaces the progress it is compared with.
    const GameData saved = Progress();

    LaunchWith(0);
    const int transactions = app.device.storage.transactions;
    EXPECT_EQ(Request(Load), Localize(TextId::LoadDone));
    // The whole document has to reach the storage in one transaction, so that a load is never
    // stored by halves.
    EXPECT_EQ(app.device.storage.transactions, transactions + 1);
    EXPECT_EQ(StageItemManager::Instance->TotalnowStage, 12);

    // Starts the app anew, so the values below come from the storage and not from memory.
    app.Launch();
    EXPECT_EQ(Progress().MyGold, saved.MyGold);
    EXPECT_EQ(Progress().MyStar, 12);
    EXPECT_EQ(Progress().MyItemCnt, saved.MyItemCnt);
    EXPECT_EQ(Progress().CurrentStage, 12);
    EXPECT_EQ(Progress().GetBestStarCount(12), 1);
}

TEST_F(GameServices, EachFailureHasItsNoticeAndChangesNothing) {
    Request(Save);
    const auto stored = app.device.storage.values;
    const std::string saveFailed = Localize(TextId::SaveFailed), loadFailed = Localize(TextId::LoadFailed);
    // Each fault is switched on for one request and off again. The number after the text tells the
    // step: 1011 and 1021 for opening, 1012 for committing a save, 1022 for reading a load.
    for (const auto& [fault, type, notice] : {std::tuple(&platform.failsToOpen, Save, saveFailed + "1011"),
                                              {&platform.failsToCommit, Save, saveFailed + "1012"},
                                              {&platform.failsToOpen, Load, loadFailed + "1021"},
                                              {&platform.failsToRead, Load, loadFailed + "1022"}}) {
        *fault = true;
        EXPECT_EQ(Request(type), notice);
        *fault = false;
    }

    const GameData before = Progress();
    // From broken JSON over the wrong type to values out of range, each is refused as a whole with
    // the notice of a failed read. The valid "MyItemCnt" entries around the -2 are not taken
    // either.
    for (const char* unfit : {"", "{", "[]", "null", R"({"MyGold": "many"})", R"({"MyGold": -1})",
                              R"({"CurrentStage": 301})", R"({"MyItemCnt": [1, -2, 3]})"}) {
        document = unfit;
        EXPECT_EQ(Request(Load), loadFailed + "1022") << unfit;
    }
    EXPECT_EQ(Progress(), before);
    EXPECT_EQ(app.device.storage.values, stored);
}

TEST_F(GameServices, AnOlderDocumentLoadsWithDefaultsAndAnAdFreeOneEndsTheBanners) {
    // These nine must not survive the load. The document lists one booster count, so the list
    // becomes 7, 0, 0 and is not merged with the old one.
    Progress().AddBooster(CashItem::Lightning, 9);
    AdManager::instance->Banner_Top_Show();
    document = R"({"MyGold": 5, "CurrentStage": 2, "MyItemCnt": [7], "AdsFreeChk": true})";
    EXPECT_EQ(Request(Load), Localize(TextId::LoadDone));
    EXPECT_EQ(Progress().MyGold, 5);
    EXPECT_THAT(Progress().MyItemCnt, testing::ElementsAre(7, 0, 0));
    EXPECT_EQ(Progress().GetBestStarCount(1), 0);
    EXPECT_TRUE(Progress().LoginChk);
    EXPECT_FALSE(app.services.ads.IsShowing(AdFormat::TopBanner));
}

TEST_F(GameServices, ARequestWaitsThroughOneSignInOnly) {
    platform.acceptsSignIn = false;
    EXPECT_EQ(Request(Save), "");
    EXPECT_FALSE(Progress().LoginChk);

    platform.acceptsSignIn = true;
    GPGS_Manager::Instance->LoginGPGS();
    GPGS_Manager::Instance->LoginGPGS();
    app.Step(5);
    // One sign-in came from the refused save and one from the two calls in a row, since the second
    // call joins the attempt under way. The refused save is not made up for afterwards.
    EXPECT_EQ(platform.signIns, 2);
    EXPECT_TRUE(Progress().LoginChk);
    EXPECT_EQ(document, "");
}

TEST_F(GameServices, SigningInWorksAgainAfterTheGamesOwnSignOut) {
    GPGS_Manager* services = GPGS_Manager::Instance;
    for (int round = 1; round <= 2; ++round) {
        // Makes the sign-in open the leaderboard. It is set in each round, and the number of
        // screens rises by one each time.
        services->IsLeadBoardOpen = true;
        services->LoginGPGS();
        app.Step(2);
        EXPECT_TRUE(Progress().LoginChk);
        EXPECT_EQ(platform.leaderboardScreens, round);

        Progress().Set(&GameData::LoginChk, false);
        services->LogoutGPGS();
    }
    app.Launch();
    EXPECT_TRUE(Progress().LoginChk) << "the platform still knows the player";
}

TEST_F(GameServices, ASaveAfterTheGamesOwnSignOutLeavesThePlayerSignedOut) {
    GPGS_Manager::Instance->LoginGPGS();
    app.Step(2);
    ASSERT_TRUE(Progress().LoginChk);
    Progress().Set(&GameData::LoginChk, false);
    GPGS_Manager::Instance->LogoutGPGS();

    // The save works because the platform still accepts the player, but it must not turn LoginChk
    // back on.
    EXPECT_EQ(Request(Save), Localize(TextId::SaveDone));
    EXPECT_FALSE(Progress().LoginChk);
}

TEST_F(GameServices, AnAnswerForASceneThatIsGoneIsDropped) {
    platform.isAuthenticated = true;
    GPGS_Manager::Instance->OpenSavedGame(GPGS_Manager::kSavedGameName, Save);
    // Replaces the scene before a frame has passed, so the answer to the request finds its asker
    // gone.
    app.Load([](SceneObject&) {});
    app.Step(5);
    EXPECT_EQ(document, "");
}

}  // namespace
