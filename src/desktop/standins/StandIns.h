#pragma once

#include "desktop/standins/AnalyticsLog.h"
#include "desktop/standins/HouseAds.h"
#include "desktop/standins/LocalGameServices.h"

/// A client for every service, each working within the player's data folder and never going online.
struct StandIns {
    explicit StandIns(const std::filesystem::path& dataFolder)
        : gameServices(dataFolder / "services"), analytics(dataFolder / "analytics.jsonl") {}

    HouseAds ads;
    LocalGameServices gameServices;
    AnalyticsLog analytics;
    const ServiceClients clients{&ads, &gameServices, &analytics, &analytics};
};
