#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/TableDataManager.h"
#include "desktop/standins/StandIns.h"
#include "desktop/standins/SystemScreen.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIRoot.h"
#include "services/AdManager.h"
#include "services/GPGS_Manager.h"
#include "support/AppSession.h"
#include "support/Shell.h"
#include "ui/widgets/Localization.h"

namespace fs = std::filesystem;

namespace {

class StandIn : public testing::Test {
protected:
    // The clients and the stored progress have to be in place before Launch; the three seconds
    // after it let the start-up pass before a test acts.
    StandIn() {
        app.services.clients = standIns.clients;
        AppSession::StoreProgress(3);
        app.Launch();
        app.StepSeconds(3);
    }

    /// What a request of the game services is answered with, which must not be at once.
    bool Answer(const std::function<void(GameServicesClient::Done)>& request) {
        // Stays empty until the callback comes, which tells "not answered yet" from "answered with
        // false". If no answer comes, the expectation on StepUntil fails and the request counts as
        // refused.
        std::optional<bool> answer;
        request([&answer](bool succeeded) { answer = succeeded; });
        EXPECT_FALSE(answer);
        EXPECT_TRUE(app.StepUntil([&] { return answer.has_value(); }));
        return answer.value_or(false);
    }

    void SignIn() {
        ASSERT_TRUE(Answer([this](auto done) { platform.Authenticate(done); }));
    }

    std::vector<std::string> TextsOf(std::string_view screen) {
        std::vector<std::string> texts;
        for (const UILabel* label : app.Find(screen)->GetComponentsInChildren<UILabel>())
            texts.push_back(label->Text());
        return texts;
    }

    ScratchFolder folder;
    StandIns standIns{folder.Path()};
    LocalGameServices& platform = standIns.gameServices;
    AppSession app;
    int calls = 0;
};

TEST_F(StandIn, TheVideoRewardsAfterFiveSecondsAndNotWhenClosedBefore) {
    // `calls` runs on through both rounds, so the second number is a total. The video closed at
    // 4.8 s is stepped on to 5.8 s, past the five seconds, and still must not reward; the one
    // closed at 5.1 s rewards once.
    for (const auto& [seconds, rewards] : {std::pair(4.8f, 0), {5.1f, 1}}) {
        AdManager::instance->ShowRewardedVideo("Shop", [this] { ++calls; });
        app.StepSeconds(seconds);
        app.Click(app.Find("HouseCard")->Find("Exit"));
        app.StepSeconds(1);
        EXPECT_EQ(calls, rewards);
        EXPECT_EQ(app.Find("HouseCard"), nullptr);
        // A screen that closes has to leave the game's time running at its normal speed again.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(StandIn, TheInterstitialKeepsTheBackKeyAndHeedsItAfterItsCountdown) {
    AdManager::instance->ShowInterstitial([this] { ++calls; });
    // The key counts as taken though the countdown still runs: it must not fall through to the
    // game below, and it must not close the ad early either, which the zero calls after three
    // seconds show.
    EXPECT_TRUE(SystemScreen::TakeBackKey());
    app.StepSeconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(SystemScreen::TakeBackKey());
    // The second press is heeded, and its callback is expected one step later.
    app.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(SystemScreen::TakeBackKey());
}

TEST_F(StandIn, TheSceneCanEndUnderAnyScreen) {
    SignIn();
    platform.ShowAchievements();
    AdManager::instance->Banner_Bottom_Show();
    AdManager::instance->ShowRewardedVideo("Shop", [this] { ++calls; });
    app.Load([](SceneObject&) {});
    // Six seconds is longer than the video needs for its reward, so a countdown that outlived its
    // scene would show up in `calls`.
    app.StepSeconds(6);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(SystemScreen::TakeBackKey());
}

TEST_F(StandIn, EveryScreenFitsItsTextInEveryLanguage) {
    SignIn();
    AdManager::instance->Banner_Top_Show();
    AdManager::instance->Banner_Bottom_Show();
    for (const std::string_view language : TableDataManager::kLanguageCodes) {
        TableDataManager::Instance->LocalTextSetting(language);
        platform.ShowAchievements();
        platform.ShowLeaderboards();
        AdManager::instance->ShowRewardedVideo("Shop", {});
        for (SceneObject* screen : SystemScreen::Root().Object()->Children()) {
            // Children of the root with a z above -40 are left out of the check.
            if (screen->LocalPosition().z > -40) continue;
            // The labels are refreshed for the language just set before their overflow is
            // measured.
            FontManager::RefreshAll(screen);
            for (const UILabel* label : screen->GetComponentsInChildren<UILabel>())
                EXPECT_FALSE(label->Overflows()) << label->Text();
        }
        while (SystemScreen::TakeBackKey()) app.StepSeconds(0.5f);
    }
}

TEST_F(StandIn, BestScoresAndAchievementsOutlastTheProgram) {
    const Settings& settings = app.settings;
    // Refused because nobody has signed in yet. The score is higher than the later ones, so the
    // record could not read 12,500 below if it had been kept.
    EXPECT_FALSE(
        Answer([&](auto done) { platform.ReportScore(settings.leaderboards.bestScore, 99999, done); }));
    SignIn();
    // The lower score comes second, so 12,500 must survive a later 300.
    for (const int score : {12500, 300})
        EXPECT_TRUE(
            Answer([&](auto done) { platform.ReportScore(settings.leaderboards.bestScore, score, done); }));
    EXPECT_TRUE(
        Answer([&](auto done) { platform.ReportProgress(settings.achievements.stars[0], 100, done); }));
    EXPECT_FALSE(Answer([&](auto done) { platform.ReportProgress("", 100, done); }));

    // Stands for the next start of the program: it gets the folder alone and is not signed in
    // again here.
    LocalGameServices nextRun(folder / "services");
    nextRun.ShowLeaderboards();
    EXPECT_THAT(TextsOf("Records"), testing::Contains("12,500"));
    // Both lists are found under the name "Records", so the first has to be closed before the
    // second is opened and read.
    app.StepSeconds(1);
    app.Click(app.Find("Records")->Find("Exit"));
    nextRun.ShowAchievements();
    EXPECT_THAT(TextsOf("Records"), testing::Contains("Unlocked").Times(1));
}

TEST_F(StandIn, TheSavedGameGoesThroughItsFolderAndItsNameCannotLeaveIt) {
    Progress().Set(&GameData::MyGold, 4321);
    GPGS_Manager::Instance->OpenSavedGame("rf_sd", GPGS_Manager::SaveGameType::Save);
    app.StepSeconds(2);
    // Overwrites the gold in memory, so that 4321 can come back only from the saved game.
    Progress().Set(&GameData::MyGold, 1);
    GPGS_Manager::Instance->OpenSavedGame("rf_sd", GPGS_Manager::SaveGameType::Load);
    app.StepSeconds(2);
    EXPECT_EQ(Progress().MyGold, 4321);

    // A relative climb, an absolute path, a climb with backslashes and a name with nothing in it:
    // both opening and committing must refuse them.
    for (const std::string& name :
         {std::string("../../out"), folder / "out", std::string("..\\..\\out"), std::string()}) {
        EXPECT_FALSE(Answer([&](auto done) { platform.OpenSavedGame(name, done); }));
        EXPECT_FALSE(Answer([&](auto done) { platform.CommitSavedGame(name, {"data"}, done); }));
    }
    EXPECT_FALSE(fs::exists(folder / "out.json"));
}

TEST_F(StandIn, ADamagedProfileSignsThePlayerOut) {
    // Nothing at all, JSON of the wrong shape, and a profile that says it is signed in but holds
    // text where a score belongs. One bad member is enough to discard the sign-in as well.
    for (const char* damaged : {"", "[1]", R"({"signedIn": true, "bestScores": {"a": "b"}})"}) {
        JFileMgr::File_Create_String(folder / "other/profile.json", damaged);
        EXPECT_FALSE(LocalGameServices(folder / "other").IsAuthenticated()) << damaged;
    }
}

TEST_F(StandIn, TheAnalyticsLogIsJsonLinesOfBoundedSize) {
    standIns.analytics.LogEvent("AD", "a\"\n\xff", "1");
    // The file is parsed as a single JSON value, which would throw if the session had logged an
    // event before this one. The line break in the parameter must therefore be escaped, and the
    // byte that is not UTF-8 comes back as U+FFFD.
    const auto line = nlohmann::json::parse(JFileMgr::File_Read_String(folder / "analytics.jsonl").value());
    EXPECT_EQ(line["event"], "AD");
    EXPECT_EQ(line["parameter"], "a\"\n\uFFFD");

    // Two million bytes of parameters in all. The sizes of the files in the folder are added up:
    // the lower bound catches a log that throws away too much, the upper one allows twice
    // kMostBytes.
    for (int i = 0; i < 200; ++i) standIns.analytics.LogEvent("Stage", std::string(10'000, 'x'), "1");
    uintmax_t bytes = 0;
    for (const auto& file : fs::directory_iterator(folder.Path())) bytes += file.file_size();
    EXPECT_GT(bytes, AnalyticsLog::kMostBytes / 2);
    EXPECT_LE(bytes, 2 * AnalyticsLog::kMostBytes);
}

}  // namespace
