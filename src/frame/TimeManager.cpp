/*
 * Keeps corrected time and the rules that hang on it. Init asks the time server once and stores
 * the difference from the device's clock, which Now then adds to each reading, so Init belongs
 * before the other calls. The daily reward and the rate threshold are saved as they change and
 * read back in Init, while the cool-downs live in memory only.
 */
#include "frame/TimeManager.h"

#include <fmt/format.h>

#include "data/SecurityPlayerPrefs.h"
#include "data/Settings.h"
#include "engine/scene/Engine.h"
#include "frame/NetworkTime.h"

using namespace std::chrono;

namespace {

constexpr std::string_view kDailyRewardKey = "dailyreward";
constexpr std::string_view kRateStageKey = "ratestage";
constexpr int kRateStageStep = 50;

/// In UTC.
constexpr hours kHotTimeStarts[] = {10h, 20h};
// IsHotTime doesn't wrap past midnight, so a start plus this length may reach 24 hours at most, as
// 20 + 4 does.
constexpr hours kHotTimeLength = 4h;

// Taken in UTC, so the day changes at midnight UTC and not at the player's midnight.
month_day DayOfYear(UtcTime time) {
    const year_month_day date(floor<days>(time));
    return date.month() / date.day();
}

}  // namespace

void TimeManager::Init() {
    Clock& clock = CurrentDevice().clock;
    const Settings::TimeServer& server = Settings::Current().clock;
    m_netTime = QueryNetworkTime(clock, server.host, server.port);
    // A device five minutes slow gets an offset of plus five minutes. Without an answer the offset
    // stays as it was, zero at first.
    if (m_netTime) m_offsetTime = *m_netTime - clock.Now();

    // Follows the offset, which Now uses. An end time of now means that no cool-down is running.
    m_adRewardTime = Now();
    m_dailyReward = ParseDateText(SecurityPlayerPrefs::GetString(kDailyRewardKey, ""));
    m_rateStage = SecurityPlayerPrefs::GetInt(kRateStageKey, kFirstRateStage);
}

UtcTime TimeManager::Now() const {
    return CurrentDevice().clock.Now() + m_offsetTime;
}

void TimeManager::SetAdRewardCoolTime() {
    // One that runs already goes on too. Both read the new end, so they report the same and end together.
    m_adRewardTime = Now() + kCoolTime;
    StartRoutine(Co_AdRewardCool());
}

Routine TimeManager::Co_AdRewardCool() {
    while (IsAdRewardCoolTime()) {
        AdRewardCoolUpdate.Raise(true, GetAdRewardCoolTime());
        co_await NextFrame();
    }
    // The remaining time is zero or less here, and MinutesAndSeconds shows that as 00:00.
    AdRewardCoolUpdate.Raise(false, GetAdRewardCoolTime());
}

void TimeManager::SetDailyReward() {
    m_dailyReward = Now();
    SecurityPlayerPrefs::SetString(kDailyRewardKey, DateText(*m_dailyReward));
}

bool TimeManager::IsDailyReward() const {
    return m_netTime && (!m_dailyReward || DayOfYear(*m_dailyReward) != DayOfYear(Now()));
}

bool TimeManager::IsHotTime() const {
    const UtcTime now = Now();
    const TimeSpan timeOfDay = now - floor<days>(now);
    // The start belongs to the span and the end doesn't: 10:00 is hot and 14:00 is not.
    return std::any_of(std::begin(kHotTimeStarts), std::end(kHotTimeStarts),
                       [&](hours start) { return timeOfDay >= start && timeOfDay < start + kHotTimeLength; });
}

void TimeManager::SetRateStage() {
    // The threshold goes from 24 to 74, then to 124.
    m_rateStage += kRateStageStep;
    SecurityPlayerPrefs::SetInt(kRateStageKey, m_rateStage);
}

std::string MinutesAndSeconds(TimeSpan span) {
    // Hours are left out, so this suits spans below one hour. Parts of a second are cut: 119,999
    // ms gives 01:59.
    const hh_mm_ss parts(std::max(span, TimeSpan::zero()));
    return fmt::format("{:02}:{:02}", parts.minutes().count(), parts.seconds().count());
}
