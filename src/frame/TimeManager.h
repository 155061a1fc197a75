#pragma once

#include <chrono>
#include <optional>

#include "engine/device/Device.h"
#include "engine/scene/Event.h"

using TimeSpan = std::chrono::milliseconds;

/// A clock that the player can't move: the device's time, corrected by one answer of a time server. It keeps
/// the cool-downs of advertisements, the day of the daily reward and the rate prompt's threshold, and
/// survives scene loads.
class TimeManager final : public Component {
public:
    static constexpr std::chrono::seconds kCoolTime{120};

    static inline TimeManager* instance = nullptr;
    /// (cooling, remaining): every frame of the rewarded cool-down, and once when it ends.
    static inline Event<bool, TimeSpan> AdRewardCoolUpdate;

    /// Asks the time server, which may block for three seconds.
    void Init();
    UtcTime Now() const;

    void SetAdRewardCoolTime();
    TimeSpan GetAdRewardCoolTime() const { return m_adRewardTime - Now(); }
    bool IsAdRewardCoolTime() const { return GetAdRewardCoolTime() > TimeSpan::zero(); }

    void SetInterstitialCoolTime() { m_InterstitialTime = Now() + kCoolTime; }
    TimeSpan GetInterstitialCoolTime() const { return m_InterstitialTime - Now(); }
    bool IsInterstitialCoolTime() const { return GetInterstitialCoolTime() > TimeSpan::zero(); }

    /// Marks today as paid.
    void SetDailyReward();
    /// Never without network time.
    bool IsDailyReward() const;
    bool IsHotTime() const;

    bool IsRateStage(int stage) const { return stage >= m_rateStage; }
    void SetRateStage();

    void Awake() override { Publish(instance); }

private:
    static constexpr int kFirstRateStage = 24;

    Routine Co_AdRewardCool();

    std::optional<UtcTime> m_netTime;
    TimeSpan m_offsetTime{0};
    UtcTime m_adRewardTime{};
    UtcTime m_InterstitialTime{};
    /// Nothing until the first daily reward.
    std::optional<UtcTime> m_dailyReward;
    int m_rateStage = kFirstRateStage;
};

/// Minutes and seconds: "01:59".
std::string MinutesAndSeconds(TimeSpan span);
