/*
 * Compares the analytics events that the app sends with exact lists, in order. The first tests
 * call the logger directly or restart the app, while the StageEvents fixture plays a whole stage
 * by dragging pieces on the screen. The recorded list keeps growing during a test, so each
 * comparison covers all that was sent since the start.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "match/Board.h"
#include "match/MatchManager.h"
#include "services/FirebaseManager.h"
#include "support/AppSession.h"

TEST(Analytics, EventsCarryTheStageCategoryAndACheatingBuildIsMarked) {
    AppSession app;
    AppSession::StoreProgress(3);
    // A problem reported by the service must not keep events from being sent.
    app.services.analytics.problem = "events are sent all the same";
    app.Launch();
    FirebaseManager::Instance->LogEvent_Score(7, 12000);
    FirebaseManager::Instance->LogEvent_UseGold(123, 900);
    // Changes the category of later events only, from "Stage" to "Stage_test" and from "AD" to
    // "AD_test". Stage numbers are padded to five digits, and a longer one such as 123456 is kept
    // whole.
    GameManager::Instance->isCheatMode = true;
    FirebaseManager::Instance->LogEvent_Fail(123456);
    FirebaseManager::Instance->LogEvent_AdLocation(0, "Shop");
    EXPECT_THAT(app.services.analytics.events,
                testing::ElementsAre("Stage Stage_00007_Score=12000", "Stage Stage_00123:UseGold=900",
                                     "Stage_test Stage_123456_Fail=1", "AD_test Shop=Stage_00000"));
}

TEST(Analytics, TheFirstCompletedRunIsMarked) {
    AppSession app;
    AppSession::StoreProgress(3);
    app.Launch();
    // The mark is still missing during the first run and appears only once Restart has ended it.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("LogScreen", 0), 0);
    app.Restart();
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("LogScreen", 0), 1);
}

namespace {

/// Plays stage 7, on the first stage's field, by following the hints until it is won or lost.
class StageEvents : public testing::Test {
protected:
    void Play(int moves, int goal) {
        Stage stage = *DataManager::LoadStage(1);
        stage.limit_Move = moves;
        stage.missionInfo.resize(1);
        stage.missionInfo[0].count = goal;
        // Any score that counts passes the first two marks and none here reaches the third, so a
        // win is worth two stars whatever the random pieces bring.
        stage.scoreStar1 = 1;
        stage.scoreStar2 = 2;
        stage.scoreStar3 = 1'000'000'000;
        app.options.startStage = 7;
        app.options.stageSource = StageFromRecord(stage);
        AppSession::StoreProgress(6);
        app.Launch();

        MatchManager& match = *MatchManager::Instance;
        const auto isOver = [&match] {
            return match.m_MatchState == MatchState::GameClear || match.m_MatchState == MatchState::GameFail;
        };
        for (size_t attempt = 0; attempt < 200; ++attempt) {
            ASSERT_TRUE(app.StepUntil([&] { return match.AcceptsInput() || isOver(); }, 120));
            if (isOver()) return;
            Board* cell = match.GetHintBoard().back();
            // The hint names a piece but no direction, so successive attempts try the four sides
            // in turn. A side beyond the edge of the board has no neighbour and is skipped.
            const Board* neighbour = cell->Neighbour(kSides[attempt % 4]);
            if (neighbour) app.Drag(app.ScreenPoint(cell->Object()), app.ScreenPoint(neighbour->Object()));
        }
        FAIL() << "the stage never ended";
    }

    AppSession app;
    // A live view into app, which must be declared above it.
    const std::vector<std::string>& events = app.services.analytics.events;
};

TEST_F(StageEvents, OfAWonStage) {
    Play(20, 3);
    EXPECT_THAT(events,
                testing::ElementsAre(
                    "Stage Stage_00007_Start=1", testing::MatchesRegex("Stage Stage_00007_Move=1?[0-9]"),
                    "Stage Stage_00007_Play=1", "Stage Stage_00007_Clear_One=1", "Stage Stage_00007_Clear=1",
                    fmt::format("Stage Stage_00007_Score={}", MatchManager::Instance->GameScore),
                    "Stage Stage_00007_Star=2", testing::MatchesRegex("Stage Stage_00007_Time=[1-9][0-9]*")));
}

TEST_F(StageEvents, OfALostStageOnceTheContinueIsDeclined) {
    // One move cannot collect 500, so the stage is lost. While the offer to continue is open only
    // the start has been logged, and the Back key declines it.
    Play(1, 500);
    app.StepSeconds(2);
    EXPECT_THAT(events, testing::ElementsAre("Stage Stage_00007_Start=1"));
    app.PressKey(Key::Back);
    app.StepSeconds(2);
    EXPECT_THAT(events, testing::ElementsAre("Stage Stage_00007_Start=1", "Stage Stage_00007_Play=1",
                                             "Stage Stage_00007_Fail=1",
                                             testing::MatchesRegex("Stage Stage_00007_Time=[1-9][0-9]*")));
}

}  // namespace
