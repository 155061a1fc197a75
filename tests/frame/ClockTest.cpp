/*
 * Feeds made-up replies and a settable device clock to the network time query and to TimeManager.
 * Start loads a new scene with a TimeManager in it and initialises it, so calling it again acts
 * like another launch on the same device. The tests then move the device clock by hand and look at
 * the cool-down, the daily reward and the hot hours.
 */
#include "frame/NetworkTime.h"
#include "frame/TimeManager.h"
#include "support/AppSession.h"

using namespace std::chrono;

namespace {

// Builds an NTP packet with its transmit time in bytes 40 to 47, highest byte first: i = 0 shifts
// by 56 and i = 7 by 0. The size is changed last, so a packet can be made too short or longer than
// needed.
std::string Reply(char header, uint64_t timestamp, size_t size = 48) {
    std::string packet(48, '\0');
    packet[0] = header;
    for (int i = 0; i < 8; ++i) packet[40 + i] = static_cast<char>(timestamp >> (56 - 8 * i));
    packet.resize(size);
    return packet;
}

class TrustedClock : public testing::Test {
protected:
    TimeManager& Start() {
        app.Load([](SceneObject& root) { root.AddComponent<TimeManager>(); });
        TimeManager::instance->Init();
        return *TimeManager::instance;
    }

    AppSession app;
    // Has to be declared after app, because members are initialised in the order of their
    // declaration.
    HeadlessClock& device = app.device.clock;
};

TEST_F(TrustedClock, OnlyASoundReplyCounts) {
    // Both headers say NTP version 3. The low three bits hold the mode, 4 for a server and 3 for a
    // client.
    constexpr char kServer = 0x1C, kClient = 0x1B;
    // The upper half counts seconds from 1900 and the lower half is a fraction of 2^32, so bit 31
    // is half a second. A count of 4 is read as the era that begins in 2036, four seconds after
    // 06:28:16.
    constexpr uint64_t kStamp = 3'912'000'000ULL << 32 | 1U << 31;
    const std::pair<std::string, std::optional<UtcTime>> kCases[] = {
        {Reply(kServer, kStamp), sys_days(2023y / 12 / 19) + 18h + 40min + 500ms},
        {Reply(kServer, 4ULL << 32, 68), sys_days(2036y / 2 / 7) + 6h + 28min + 20s},
        {Reply(kServer, kStamp, 47), std::nullopt},
        {Reply(kClient, kStamp), std::nullopt},
        {Reply(kServer, 0), std::nullopt},
    };
    for (const auto& entry : kCases) {
        device.reply = [&](std::string_view request) {
            EXPECT_EQ(request, Reply(kClient, 0));
            return entry.first;
        };
        EXPECT_EQ(QueryNetworkTime(device, "time", 123), entry.second);
    }
    // An empty server name must fail before anything is sent.
    device.exchanges = 0;
    EXPECT_FALSE(QueryNetworkTime(device, "", 123));
    EXPECT_EQ(device.exchanges, 0);
}

// Both starts share the later end time. After 54 seconds of the second start a single step reports
// twice, once for each start, with the same time left. Another 70 seconds pass the end, both
// finish in one frame, and the four steps after it report nothing.
TEST_F(TrustedClock, TheCoolDownRunsOnCorrectedTimeAndEachStartReportsUntilTheLastEndAndThenOnce) {
    device.ServeTime(90s);
    TimeManager& clock = Start();
    EXPECT_LE(abs(clock.Now() - device.Now() - 90s), 1ms);

    std::string shown;
    int reports = 0, ends = 0;
    TimeManager::AdRewardCoolUpdate.Subscribe(&clock, [&](bool cooling, TimeSpan left) {
        shown = MinutesAndSeconds(left);
        ++reports;
        ends += !cooling;
    });
    clock.SetAdRewardCoolTime();
    device.Advance(10s);
    clock.SetAdRewardCoolTime();
    device.Advance(54s);
    reports = 0;
    app.Step();
    EXPECT_EQ(shown, "01:05");
    EXPECT_EQ(reports, 2) << "in one frame";
    device.Advance(70s);
    reports = 0;
    app.Step(5);
    EXPECT_EQ(shown, "00:00");
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(reports, 2) << "both end in the frame that the later end time passes";
    EXPECT_FALSE(clock.IsAdRewardCoolTime());
}

// Without network time there is no reward, whatever the device clock says. The day is a calendar
// day in UTC: claimed at 23:00, the reward is free again an hour later at midnight, not after 24
// hours.
TEST_F(TrustedClock, ADailyRewardNeedsNetworkTimeAndAnotherDay) {
    device.Set(sys_days(2027y / 1 / 1) + 23h);
    EXPECT_FALSE(Start().IsDailyReward());
    device.ServeTime();
    EXPECT_TRUE(Start().IsDailyReward());
    TimeManager::instance->SetDailyReward();
    EXPECT_EQ(SecurityPlayerPrefs::GetString("dailyreward", ""), "2027-01-01T23:00:00Z");
    EXPECT_FALSE(Start().IsDailyReward());
    device.Advance(1h);
    EXPECT_TRUE(TimeManager::instance->IsDailyReward());
}

TEST_F(TrustedClock, HotTimeIsTwoSpansOfFourHours) {
    const TimeManager& clock = Start();
    std::vector<int> hot;
    for (int hour = 0; hour < 24; ++hour) {
        // The 59th minute shows that an hour counts to its end: 13:59 is still hot, 9:59 not yet.
        device.Set(sys_days(2026y / 5 / 5) + hours(hour) + 59min);
        if (clock.IsHotTime()) hot.push_back(hour);
    }
    EXPECT_EQ(hot, (std::vector{10, 11, 12, 13, 20, 21, 22, 23}));
}

}  // namespace
