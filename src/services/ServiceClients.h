#pragma once

/// What the game asks of online services. A client answers later, never inside the call, and on the main
/// thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class AdFormat { TopBanner, BottomBanner, Interstitial, Rewarded };

struct AdValue {
    int64_t micros = 0;
    std::string currency;
};

struct AdListener {
    std::function<void()> onLoaded = [] {};
    std::function<void(const std::string& error)> onFailed = [](const std::string&) {};
    std::function<void(const AdValue&)> onPaid = [](const AdValue&) {};
    std::function<void()> onReward = [] {};
    std::function<void()> onClosed = [] {};
};

/// One banner, interstitial or video. Destroying it takes it off the screen and silences its listener, which
/// may do that itself.
class Advertisement {
public:
    virtual ~Advertisement() = default;

    /// Loaded and, unless it is a banner, not shown yet.
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    /// Of a banner.
    virtual void Hide() = 0;
    virtual float HeightInPixels() const = 0;
};

class AdClient {
public:
    struct Adapter {
        std::string name;
        bool isReady = false;
    };
    struct Options {
        bool isMuted = false;
        /// Only test advertisements are served to this device.
        bool isTestDevice = false;
    };

    virtual ~AdClient() = default;

    virtual void Initialize(Options options, std::function<void(const std::vector<Adapter>&)> done) = 0;
    /// Never null; the listener hears how the loading ends. A banner starts hidden.
    virtual std::unique_ptr<Advertisement> Load(AdFormat format, const std::string& unit,
                                                AdListener listener) = 0;
};

class GameServicesClient {
public:
    using Done = std::function<void(bool succeeded)>;

    struct SavedGame {
        std::string data;
        std::chrono::milliseconds playedTime{0};
        std::string description;
    };

    virtual ~GameServicesClient() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Done done) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ReportScore(const std::string& leaderboard, int64_t score, Done done) = 0;
    virtual void ReportProgress(const std::string& achievement, double percent, Done done) = 0;

    /// Of conflicting versions, the one played longest is opened. One that was never saved is empty.
    virtual void OpenSavedGame(const std::string& name, Done done) = 0;
    virtual void ReadSavedGame(const std::string& name,
                               std::function<void(std::optional<std::string> data)> done) = 0;
    virtual void CommitSavedGame(const std::string& name, SavedGame game, Done done) = 0;
};

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    /// `done` is told what is missing, if anything.
    virtual void CheckDependencies(std::function<void(std::optional<std::string> problem)> done) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter,
                          const std::string& value) = 0;
};

class RevenueClient {
public:
    virtual ~RevenueClient() = default;

    virtual void RecordAdRevenue(const std::string& source, double amount, const std::string& currency) = 0;
};

/// Any of them may be null: the game then goes without that service.
struct ServiceClients {
    AdClient* ads = nullptr;
    GameServicesClient* gameServices = nullptr;
    AnalyticsClient* analytics = nullptr;
    RevenueClient* revenue = nullptr;
};
