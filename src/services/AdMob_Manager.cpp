/*
 * Puts an AdClient behind the AdBase interface. Loading attaches a listener to a new
 * advertisement, and showing parks the caller's actions in the members inherited from AdBase,
 * where that listener finds them when the reward or the closing is reported. Each advertisement is
 * owned by a unique_ptr, so replacing or resetting it takes it off the screen and silences its
 * listener.
 */
#include "services/AdMob_Manager.h"

#include <fmt/format.h>

#include "data/Debug.h"
#include "engine/draw/Camera.h"
#include "engine/widgets/UIRoot.h"
#include "frame/GameManager.h"
#include "services/FirebaseManager.h"

namespace {

constexpr std::string_view kFullScreenFailure = "Rewarded ad failed to load an ad with error : ";
constexpr std::string_view kBannerFailure = "Banner ad Failed loaded.";
constexpr const char* kRevenueSource = "admob_sdk";
constexpr double kMicrosPerUnit = 1e6;

// True means that the banner exists, not that it has finished loading.
bool ShowIfPresent(Advertisement* banner) {
    if (banner) banner->Show();
    return banner != nullptr;
}

// The banner's share of the screen height is carried over to the interface: 150 pixels on a screen
// 1500 high are a tenth of kReferenceHeight, which is then multiplied by the camera's orthographic
// size.
float HeightInUnits(const Advertisement& banner) {
    return banner.HeightInPixels() * UIRoot::kReferenceHeight / Screen::Size().y *
           GameManager::Instance->m_uICamera->m_OrthographicSize;
}

}  // namespace

void AdMob_Manager::Awake() {
    m_Client->Initialize({.isMuted = true, .isTestDevice = isTest}, [](const auto& adapters) {
        for (const AdClient::Adapter& adapter : adapters) {
            Util::Debug::Log(fmt::format("Adapter: {} {}", adapter.name,
                                         adapter.isReady ? "is initialized." : "not ready."));
        }
    });
}

// The listeners hold `this`, so the advertisements are destroyed here to keep them from calling
// into a component that is gone.
void AdMob_Manager::OnDestroy() {
    m_interstitialAd.reset();
    m_rewardedVideoAd.reset();
    BannerDestory();
}

// The listener keeps only a view of `failureText`, so the text must outlive the advertisement; the
// constants above do.
AdListener AdMob_Manager::MakeListener(std::string_view failureText) const {
    return {.onFailed =
                [failureText](const std::string& error) {
                    Util::Debug::LogError(std::string(failureText) + error);
                },
            .onPaid =
                [revenue = m_Revenue](const AdValue& value) {
                    // For example, 1,250,000 micros are recorded as 1.25.
                    const double amount = static_cast<double>(value.micros) / kMicrosPerUnit;
                    if (revenue) revenue->RecordAdRevenue(kRevenueSource, amount, value.currency);
                }};
}

void AdMob_Manager::LoadInterstitial() {
    AdListener listener = MakeListener(kFullScreenFailure);
    // The action is looked up at closing time, because ShowInterstitial sets it only after this
    // listener has been made.
    listener.onClosed = [this] { RunOnce(m_interstitialCall); };
    m_interstitialAd = m_Client->Load(AdFormat::Interstitial, m_interstitialAd_Id, std::move(listener));
}

bool AdMob_Manager::ShowInterstitial(Action call) {
    // Refusing before `call` is stored leaves it to AdManager, which can try another provider or
    // end the request itself.
    if (!IsAdInterstitialReady()) return false;
    m_interstitialCall = std::move(call);
    m_interstitialAd->Show();
    return true;
}

void AdMob_Manager::LoadRewardedVideo() {
    AdListener listener = MakeListener(kFullScreenFailure);
    listener.onReward = [this] { RunOnce(m_rewardSucceedCall); };
    listener.onClosed = [this] {
        // After a video closed without a reward the success action is still waiting; dropping it
        // keeps it from being run by a later video. This comes before the close action, which may
        // lead to the next request.
        m_rewardSucceedCall = {};
        RunOnce(m_closeCall);
    };
    m_rewardedVideoAd = m_Client->Load(AdFormat::Rewarded, m_rewardedVideoAd_Id, std::move(listener));
}

bool AdMob_Manager::ShowRewardedVideo(Action succeed, Action close) {
    if (!IsAdRewardedReady()) return false;
    m_rewardSucceedCall = std::move(succeed);
    m_closeCall = std::move(close);
    m_rewardedVideoAd->Show();
    return true;
}

void AdMob_Manager::ShowRewardedVideoLog(std::string_view location) {
    FirebaseManager::Instance->LogEvent_AdLocation(FirebaseManager::StageInPlay(), location);
}

void AdMob_Manager::LoadBanner() {
    AdListener top = MakeListener(kBannerFailure);
    top.onLoaded = [] { BannerCall.Raise(); };
    m_bannerAd_Top = m_Client->Load(AdFormat::TopBanner, m_bannerAd_Top_Id, std::move(top));
    m_bannerAd_Bottom =
        m_Client->Load(AdFormat::BottomBanner, m_bannerAd_Bottom_Id, MakeListener(kBannerFailure));
    // Load never returns null, so both heights can be read at once, before either banner has
    // reported that it is loaded.
    AdMob_Height = HeightInUnits(*m_bannerAd_Top);
    AdMob_Medium_Height = HeightInUnits(*m_bannerAd_Bottom);
}

void AdMob_Manager::BannerDestory() {
    m_bannerAd_Top.reset();
    m_bannerAd_Bottom.reset();
}

bool AdMob_Manager::Banner_Top_Show() {
    return ShowIfPresent(m_bannerAd_Top.get());
}

bool AdMob_Manager::Banner_Bottom_Show() {
    return ShowIfPresent(m_bannerAd_Bottom.get());
}

void AdMob_Manager::Banner_Top_Hide() {
    if (m_bannerAd_Top) m_bannerAd_Top->Hide();
}

void AdMob_Manager::Banner_Bottom_Hide() {
    if (m_bannerAd_Bottom) m_bannerAd_Bottom->Hide();
}
