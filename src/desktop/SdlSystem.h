#pragma once

#include "engine/device/Device.h"

/// The desktop's language and its browser. It has nothing that vibrates.
class SdlSystem final : public System {
public:
    std::string Locale() const override;
    void OpenLink(const std::string& address) override;
    void Vibrate(std::span<const int>, int) override {}
};
