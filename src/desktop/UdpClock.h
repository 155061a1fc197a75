#pragma once

#include "engine/device/Device.h"

/// The machine's clock, and one exchange of datagrams with a time server.
class UdpClock final : public Clock {
public:
    UtcTime Now() const override;
    /// The timeout covers looking the name up, too.
    std::optional<std::string> Exchange(const std::string& host, int port, std::string_view request,
                                        std::chrono::milliseconds timeout) override;
};
