#pragma once

#include "engine/scene/Event.h"
#include "services/AdBase.h"
#include "services/ServiceClients.h"

/// The provider that drives an AdClient: it keeps one interstitial, one rewarded video and the two banners,
/// and passes what they earn on to the revenue service.
class AdMob_Manager final : public AdBase {
public:
    /// Raised when the top banner has loaded.
    static inline Event<> BannerCall;

    bool isTest = false;
    std::string m_bannerAd_Top_Id, m_bannerAd_Bottom_Id, m_interstitialAd_Id, m_rewardedVideoAd_Id;

    /// `revenue` may be null.
    AdMob_Manager(AdClient* client, RevenueClient* revenue) : m_Client(client), m_Revenue(revenue) {}

    bool IsAdRewardedReady() const override { return m_rewardedVideoAd && m_rewardedVideoAd->CanShow(); }
    bool IsAdInterstitialReady() const override { return m_interstitialAd && m_interstitialAd->CanShow(); }
    bool IsBannerReady() const override { return m_bannerAd_Top && m_bannerAd_Top->CanShow(); }

    void LoadInterstitial() override;
    bool ShowInterstitial(Action call) override;
    void LoadRewardedVideo() override;
    bool ShowRewardedVideo(Action succeed, Action close) override;
    void ShowRewardedVideoLog(std::string_view location) override;

    void LoadBanner() override;
    void BannerDestory() override;
    bool Banner_Top_Show() override;
    bool Banner_Bottom_Show() override;
    void Banner_Top_Hide() override;
    void Banner_Bottom_Hide() override;

    void Awake() override;
    void OnDestroy() override;

private:
    /// Logs a failed load after `failureText`, and records the revenue.
    AdListener MakeListener(std::string_view failureText) const;

    AdClient* m_Client;
    RevenueClient* m_Revenue;
    std::unique_ptr<Advertisement> m_bannerAd_Top, m_bannerAd_Bottom, m_interstitialAd, m_rewardedVideoAd;
};
