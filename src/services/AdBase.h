#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// One provider of advertisements, as AdManager sees it.
class AdBase : public Component {
public:
    /// The heights of the top and the bottom banner, in interface units.
    float AdMob_Height = 0;
    float AdMob_Medium_Height = 0;

    virtual bool IsAdRewardedReady() const = 0;
    virtual bool IsAdInterstitialReady() const = 0;
    virtual bool IsBannerReady() const = 0;

    virtual void LoadInterstitial() = 0;
    /// Calls `call` when it closes. False when none is loaded.
    virtual bool ShowInterstitial(Action call) = 0;
    virtual void LoadRewardedVideo() = 0;
    /// Calls `succeed` when the reward is earned and `close` when it closes. False when none is loaded.
    virtual bool ShowRewardedVideo(Action succeed, Action close) = 0;
    virtual void ShowRewardedVideoLog(std::string_view location) = 0;

    /// Both banners, hidden.
    virtual void LoadBanner() = 0;
    virtual void BannerDestory() = 0;
    /// False when there is no such banner.
    virtual bool Banner_Top_Show() = 0;
    virtual bool Banner_Bottom_Show() = 0;
    virtual void Banner_Top_Hide() = 0;
    virtual void Banner_Bottom_Hide() = 0;

protected:
    Action m_rewardSucceedCall, m_interstitialCall, m_closeCall;
};
