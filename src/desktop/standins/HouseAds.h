#pragma once

#include "services/ServiceClients.h"

/// The local stand-in for an advertising network: it always has a house card to show, and each earns nothing.
class HouseAds final : public AdClient {
public:
    void Initialize(Options options, std::function<void(const std::vector<Adapter>&)> done) override;
    std::unique_ptr<Advertisement> Load(AdFormat format, const std::string& unit,
                                        AdListener listener) override;
};
