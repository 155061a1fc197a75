#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Event.h"

class AdBase;

/// The kinds of provider; each value is its place in AdManager's list.
enum class Ads { Admob };

/// The one way to advertising. It asks its providers in turn, freezes and silences the game for an
/// advertisement, and holds results back while the program is in the background. Whether the player sees
/// advertisements at all is for the callers to decide.
class AdManager final : public Component {
public:
    static inline AdManager* instance = nullptr;
    /// Raised after a rewarded video has closed, rewarded or not, and after a request that showed none.
    static inline Event<> ShowRewardEndCall;
    static inline Event<> ShowInterstitialEndCall;

    std::vector<AdBase*> AdManagers;
    Ads m_interstitial_Type = Ads::Admob;
    Ads m_rewardedVideo_Type = Ads::Admob;

    static AdManager* Instance() { return instance; }

    /// From a request until its end has been reported.
    bool IsShowAd() const { return m_IsShowAd; }
    bool IsAdRewardedReady() const;
    bool IsAdInterstitialReady() const;
    /// The heights of the top and the bottom banner in interface units; 0 until LoadBanner.
    float AdMob_Height() const;
    float AdMob_Medium_Height() const;

    void LoadInterstitial();
    void LoadRewardedVideo();
    void LoadBanner();

    /// `interstitialCall` runs exactly once, whether anything is shown or not. `isNotCheck` neither heeds nor
    /// starts the cool-down.
    void ShowInterstitial(Action interstitialCall = {}, bool isNotCheck = false);
    /// `rewardSucceedCall` runs only when the reward is earned, with the time scale at 0 until the video
    /// closes.
    void ShowRewardedVideo(std::string_view location, Action rewardSucceedCall);

    void Banner_Top_Show();
    void Banner_Bottom_Show();
    void Banner_Top_Hide();
    void Banner_Bottom_Hide();
    void BannerDestory();

    void Awake() override { Publish(instance); }
    void OnApplicationPause(bool paused) override { isPaused = paused; }

private:
    bool HasProvider(Ads preferred) const;
    AdBase* FirstThatShows(Ads preferred, const std::function<bool(AdBase&)>& show) const;
    Routine Co_InForeground(Action call);

    bool m_IsShowAd = false;
    bool isPaused = false;
};
