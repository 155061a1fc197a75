#pragma once

/// The time from a time server, and dates as they are stored.

#include <optional>
#include <string>

#include "engine/device/Device.h"

/// One SNTP query (RFC 4330), waiting three seconds at most.
std::optional<UtcTime> QueryNetworkTime(Clock& clock, const std::string& host, int port);

/// ISO 8601 in UTC, to the second: "2024-03-31T18:40:00Z".
std::string DateText(UtcTime time);
std::optional<UtcTime> ParseDateText(const std::string& text);
