#pragma once

/// Service clients that do as a test says and record what they were asked. Until told otherwise they serve no
/// advertisement and sign nobody in. Each answers in the next step.

#include <map>

#include "services/ServiceClients.h"

class ScriptedAds final : public AdClient {
public:
    enum class Ending { Rewarded, CutShort };

    /// Whether a load succeeds. The game loads at start-up and after each request.
    bool isServing = false;
    /// When set, whatever is shown ends that way in the next step.
    std::optional<Ending> autoEnding;
    float topBannerPixels = 50, bottomBannerPixels = 250;
    AdValue impressionValue{12'500, "USD"};
    Options options;

    bool IsShowing(AdFormat format) const;
    int TimesShown(AdFormat format) const;

    // For the interstitial or video that is showing.
    void EarnReward();
    void Close();
    void Finish(Ending ending = Ending::Rewarded);

    void Initialize(Options wanted, std::function<void(const std::vector<Adapter>&)> done) override;
    std::unique_ptr<Advertisement> Load(AdFormat format, const std::string& unit,
                                        AdListener listener) override;

private:
    struct Slot {
        AdListener listener;
        bool isLoaded = false, isShowing = false;
    };
    class Handle;

    std::map<AdFormat, std::weak_ptr<Slot>> m_Slots;
    std::vector<AdFormat> m_Shown;
};

class ScriptedGameServices final : public GameServicesClient {
public:
    bool isAuthenticated = false;
    bool acceptsSignIn = false;
    bool failsToOpen = false, failsToRead = false, failsToCommit = false;

    std::map<std::string, SavedGame> savedGames;
    std::vector<std::pair<std::string, int64_t>> scores;
    std::vector<std::string> achievements;
    int signIns = 0, achievementScreens = 0, leaderboardScreens = 0;

    bool IsAuthenticated() const override { return isAuthenticated; }
    void Authenticate(Done done) override;
    void ShowAchievements() override { ++achievementScreens; }
    void ShowLeaderboards() override { ++leaderboardScreens; }
    void ReportScore(const std::string& leaderboard, int64_t score, Done done) override;
    void ReportProgress(const std::string& achievement, double percent, Done done) override;
    void OpenSavedGame(const std::string& name, Done done) override;
    void ReadSavedGame(const std::string& name,
                       std::function<void(std::optional<std::string>)> done) override;
    void CommitSavedGame(const std::string& name, SavedGame game, Done done) override;
};

class ScriptedAnalytics final : public AnalyticsClient, public RevenueClient {
public:
    std::optional<std::string> problem;
    /// Such as "Stage Stage_00007_Play=1".
    std::vector<std::string> events;
    /// Such as "admob_sdk 0.0125 USD".
    std::vector<std::string> revenue;

    void CheckDependencies(std::function<void(std::optional<std::string>)> done) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    void RecordAdRevenue(const std::string& source, double amount, const std::string& currency) override;
};

struct ScriptedServices {
    ScriptedAds ads;
    ScriptedGameServices gameServices;
    ScriptedAnalytics analytics;
    /// For RegisterScenes; set a member to null to go without that service.
    ServiceClients clients{&ads, &gameServices, &analytics, &analytics};
};
