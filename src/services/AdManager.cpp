/*
 * Passes each advertising request to the listed providers and guards the full-screen ones against
 * overlap through m_IsShowAd. A show request raises that flag and tries the providers in turn; the
 * closing callback handed to them later lifts the freeze, clears the flag and loads the next
 * advertisement. Callbacks to the game go through Co_InForeground and so wait out a pause. Banner
 * heights and showing concern the first provider alone, while loading, hiding and destroying
 * banners reach the whole list.
 */
#include "services/AdManager.h"

#include "engine/scene/Time.h"
#include "frame/SoundManager.h"
#include "frame/TimeManager.h"
#include "services/AdBase.h"
#include "services/FirebaseManager.h"

namespace {

void SetFrozen(bool frozen) {
    SoundManager::Instance->SetBGMVolum(frozen ? 0 : 1);
    Time::SetScale(frozen ? 0 : 1);
}

}  // namespace

bool AdManager::IsAdRewardedReady() const {
    return std::ranges::any_of(AdManagers, &AdBase::IsAdRewardedReady);
}

bool AdManager::IsAdInterstitialReady() const {
    return std::ranges::any_of(AdManagers, &AdBase::IsAdInterstitialReady);
}

float AdManager::AdMob_Height() const {
    return AdManagers.empty() ? 0 : AdManagers.front()->AdMob_Height;
}

float AdManager::AdMob_Medium_Height() const {
    return AdManagers.empty() ? 0 : AdManagers.front()->AdMob_Medium_Height;
}

// Providers that already have one ready are skipped, since AdMob_Manager, for one, drops the
// interstitial it holds when it loads another.
void AdManager::LoadInterstitial() {
    for (AdBase* provider : AdManagers) {
        if (!provider->IsAdInterstitialReady()) provider->LoadInterstitial();
    }
}

void AdManager::LoadRewardedVideo() {
    for (AdBase* provider : AdManagers) {
        if (!provider->IsAdRewardedReady()) provider->LoadRewardedVideo();
    }
}

void AdManager::LoadBanner() {
    for (AdBase* provider : AdManagers) provider->LoadBanner();
}

void AdManager::ShowInterstitial(Action interstitialCall, bool isNotCheck) {
    if (!interstitialCall) interstitialCall = [] {};
    // This check also makes the index in FirstThatShows valid. Leaving here neither freezes the
    // game nor starts the cool-down.
    if (!HasProvider(m_interstitial_Type) || m_IsShowAd) return interstitialCall();
    if (!isNotCheck) {
        if (TimeManager::instance->IsInterstitialCoolTime()) return interstitialCall();
        // The cool-down starts before a provider is asked, so a request that then shows nothing
        // has started it too.
        TimeManager::instance->SetInterstitialCoolTime();
    }

    const Action end = [this, interstitialCall] {
        StartRoutine(Co_InForeground([this, interstitialCall] {
            // The flag is still set while the callback runs, so an interstitial requested from
            // inside it ends at once with its own callback.
            interstitialCall();
            m_IsShowAd = false;
            LoadInterstitial();
            ShowInterstitialEndCall.Raise();
        }));
        SetFrozen(false);
    };
    SetFrozen(true);
    m_IsShowAd = true;
    // Sound and time are already stopped here, so when every provider refuses, end() has to run to
    // release them and the flag.
    if (!FirstThatShows(m_interstitial_Type,
                        [&](AdBase& provider) { return provider.ShowInterstitial(end); }))
        end();
}

void AdManager::ShowRewardedVideo(std::string_view location, Action rewardSucceedCall) {
    if (!HasProvider(m_rewardedVideo_Type)) return;
    // A second request would end at once and take the video on the screen, and its reward, with it.
    if (m_IsShowAd) return;

    // A rewarded video freezes the game only from the moment the reward is earned; close lifts the
    // freeze again.
    const Action succeed = [this, rewardSucceedCall] {
        SetFrozen(true);
        if (rewardSucceedCall) StartRoutine(Co_InForeground(rewardSucceedCall));
    };
    const Action close = [this] {
        StartRoutine(Co_InForeground([this] {
            m_IsShowAd = false;
            LoadRewardedVideo();
            ShowRewardEndCall.Raise();
        }));
        SetFrozen(false);
    };

    FirebaseManager::Instance->LogEvent_AdLocation(FirebaseManager::StageInPlay(), location);
    m_IsShowAd = true;
    AdBase* shower = FirstThatShows(
        m_rewardedVideo_Type, [&](AdBase& provider) { return provider.ShowRewardedVideo(succeed, close); });
    // Without a video the reward callback is dropped, but listeners of ShowRewardEndCall still
    // hear that the request is over.
    if (!shower) return close();
    shower->ShowRewardedVideoLog(location);
}

void AdManager::Banner_Top_Show() {
    if (!AdManagers.empty()) AdManagers.front()->Banner_Top_Show();
}

void AdManager::Banner_Bottom_Show() {
    if (!AdManagers.empty()) AdManagers.front()->Banner_Bottom_Show();
}

void AdManager::Banner_Top_Hide() {
    for (AdBase* provider : AdManagers) provider->Banner_Top_Hide();
}

void AdManager::Banner_Bottom_Hide() {
    for (AdBase* provider : AdManagers) provider->Banner_Bottom_Hide();
}

void AdManager::BannerDestory() {
    for (AdBase* provider : AdManagers) provider->BannerDestory();
}

bool AdManager::HasProvider(Ads preferred) const {
    return static_cast<size_t>(preferred) < AdManagers.size();
}

// Needs HasProvider(preferred) to hold. A `show` that returns true has started an advertisement,
// so the search stops there; the preferred provider is skipped in the loop so that it is not asked
// twice.
AdBase* AdManager::FirstThatShows(Ads preferred, const std::function<bool(AdBase&)>& show) const {
    AdBase* first = AdManagers[static_cast<size_t>(preferred)];
    if (show(*first)) return first;
    for (AdBase* provider : AdManagers) {
        if (provider != first && show(*provider)) return provider;
    }
    return nullptr;
}

// `call` is taken by value because the coroutine may outlive the caller's copy while it waits.
Routine AdManager::Co_InForeground(Action call) {
    while (isPaused) co_await NextFrame();
    call();
}
