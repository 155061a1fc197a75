#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class AnalyticsClient;

/// Sends the analytics events: "Stage" for how stages are played, "AD" for where videos are offered.
class FirebaseManager final : public Component {
public:
    static inline FirebaseManager* Instance = nullptr;

    /// Without a client the events are dropped.
    explicit FirebaseManager(AnalyticsClient* client) : m_Client(client) {}

    /// "Stage_00007".
    static std::string GetCategoryStage(int stage);
    /// The stage being played while the in-game screen is current, else 0.
    static int StageInPlay();

    /// In cheat mode the name gets the suffix "_test".
    void LogEvent(std::string name, const std::string& parameterName, const std::string& parameterValue);

    void LogEvent_Start(int stage) { LogStage(stage, "_Start"); }
    void LogEvent_Play(int stage) { LogStage(stage, "_Play"); }
    void LogEvent_Clear(int stage) { LogStage(stage, "_Clear"); }
    void LogEvent_Clear_One(int stage) { LogStage(stage, "_Clear_One"); }
    void LogEvent_Score(int stage, int64_t score) { LogStage(stage, "_Score", score); }
    void LogEvent_Star(int stage, int stars) { LogStage(stage, "_Star", stars); }
    void LogEvent_Fail(int stage) { LogStage(stage, "_Fail"); }
    void LogEvent_CashItem_H(int stage, int count) { LogStage(stage, "_CashItem_H", count); }
    void LogEvent_CashItem_B(int stage, int count) { LogStage(stage, "_CashItem_B", count); }
    void LogEvent_CashItem_L(int stage, int count) { LogStage(stage, "_CashItem_L", count); }
    void LogEvent_RemainMove(int stage, int moves) { LogStage(stage, "_Move", moves); }
    void LogEvent_PlayTime(int stage, int seconds) { LogStage(stage, "_Time", seconds); }
    void LogEvent_UseGold(int stage, int coins) { LogStage(stage, ":UseGold", coins); }
    void LogEvent_AdLocation(int stage, std::string_view location);

    void Awake() override;
    void OnDestroy() override;

private:
    void LogStage(int stage, std::string_view suffix, int64_t value = 1);

    AnalyticsClient* m_Client;
    int isLogScreen = 0;
};
