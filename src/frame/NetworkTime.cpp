/*
 * Gets UTC from a time server in a single exchange through the device's clock, and turns times
 * into stored text and back. The query checks the reply's size and mode, reads its transmit
 * timestamp and moves that from the 1900 epoch to UtcTime. A failed query and unreadable text both
 * give an empty optional, so callers have one case to handle.
 */
#include "frame/NetworkTime.h"

#include <fmt/format.h>

#include <cstdio>

using namespace std::chrono;

namespace {

constexpr size_t kPacketSize = 48;
/// No leap warning, version 3, client.
constexpr char kRequestHeader = 0x1B;
// The mode is in the low three bits of the first byte: 0x24 & 7 is 4, a server.
constexpr int kModeMask = 7;
constexpr int kServerMode = 4;
constexpr size_t kTransmitTimeOffset = 40;
constexpr seconds kTimeout{3};
constexpr sys_days kEpoch = 1900y / January / 1;

// Reads the most significant byte first. Without the unsigned cast, a byte from 0x80 up could be
// sign-extended and overwrite the bits already read.
uint64_t BigEndian32(std::string_view bytes) {
    uint64_t value = 0;
    for (char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

}  // namespace

std::optional<UtcTime> QueryNetworkTime(Clock& clock, const std::string& host, int port) {
    if (host.empty()) return std::nullopt;
    std::string request(kPacketSize, '\0');
    request[0] = kRequestHeader;
    const std::optional<std::string> reply = clock.Exchange(host, port, request, kTimeout);
    if (!reply || reply->size() < kPacketSize || (reply->front() & kModeMask) != kServerMode)
        return std::nullopt;

    const std::string_view stamp = std::string_view(*reply).substr(kTransmitTimeOffset);
    uint64_t wholeSeconds = BigEndian32(stamp);
    const uint64_t fraction = BigEndian32(stamp.substr(4));
    // Must come before the step below, which would turn an empty stamp into a date in 2036.
    if (wholeSeconds == 0 && fraction == 0) return std::nullopt;
    // Without its top bit, the count is one that started over in 2036.
    if (wholeSeconds >> 31 == 0) wholeSeconds += uint64_t{1} << 32;
    // The fraction counts units of 1/2^32 second, so 0x80000000 * 1000 >> 32 gives 500
    // milliseconds.
    return kEpoch + milliseconds(wholeSeconds * 1000 + (fraction * 1000 >> 32));
}

std::string DateText(UtcTime time) {
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(floor<seconds>(time - floor<days>(time)));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<UtcTime> ParseDateText(const std::string& text) {
    int y = 0, h = 0, m = 0, s = 0;
    unsigned monthOfYear = 0, dayOfMonth = 0;
    // Empty or shortened text fills fewer than six fields and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2dZ", &y, &monthOfYear, &dayOfMonth, &h, &m, &s) !=
        6) {
        return std::nullopt;
    }
    const year_month_day date{year(y), month(monthOfYear), day(dayOfMonth)};
    // Refuses days that the calendar lacks, such as 30 February.
    if (!date.ok()) return std::nullopt;
    return sys_days(date) + hours(h) + minutes(m) + seconds(s);
}
