#include <gmock/gmock.h>

#include "services/FirebaseManager.h"
#include "support/AppSession.h"

TEST(Analytics, EventsCarryTheStageCategoryAndACheatingBuildIsMarked) {
    AppSession app;
    AppSession::StoreProgress(3);
    app.services.analytics.problem = "events are sent all the same";
    app.Launch();
    FirebaseManager::Instance->LogEvent_Score(7, 12000);
    FirebaseManager::Instance->LogEvent_UseGold(123, 900);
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
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("LogScreen", 0), 0);
    app.Restart();
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("LogScreen", 0), 1);
}
