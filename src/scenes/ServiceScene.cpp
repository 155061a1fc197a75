/*
 * Puts a "Services" object under the managers and hangs the analytics, game-services and
 * advertising components on it, passing them the clients.
 */
#include "scenes/ServiceScene.h"

#include "data/Settings.h"
#include "engine/scene/SceneObject.h"
#include "services/AdManager.h"
#include "services/AdMob_Manager.h"
#include "services/FirebaseManager.h"
#include "services/GPGS_Manager.h"

void BuildServices(SceneObject& managers, const ServiceClients& clients) {
    SceneObject* services = managers.CreateChild("Services");
    services->AddComponent<FirebaseManager>(clients.analytics);
    services->AddComponent<GPGS_Manager>(clients.gameServices);
    auto* advertising = services->AddComponent<AdManager>();
    // Without an ad client the AdManager still exists, with no provider added here.
    if (!clients.ads) return;

    // The ids are read from the current settings, so those must be in place before this runs.
    const Settings& settings = Settings::Current();
    auto* provider = services->AddComponent<AdMob_Manager>(clients.ads, clients.revenue);
    provider->isTest = settings.game.isCheatMode;
    provider->m_bannerAd_Top_Id = settings.ads.topBanner;
    provider->m_bannerAd_Bottom_Id = settings.ads.bottomBanner;
    provider->m_interstitialAd_Id = settings.ads.interstitial;
    provider->m_rewardedVideoAd_Id = settings.ads.rewarded;
    advertising->AdManagers.push_back(provider);
}
