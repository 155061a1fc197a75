/*
 * Each advertisement is one HouseAd, which lays a house card over the scene and reports what
 * happens to it through its listener. It counts as loaded kLoadSteps after it was requested, and
 * only then can it be shown. A banner is laid once and then switched on and off, while a
 * full-screen card uses up its load, stops game time and starts it again when closed. All reports
 * go out through Later, so the caller never hears back from inside its own call.
 */
#include "desktop/standins/HouseAds.h"

#include "desktop/standins/HouseCards.h"
#include "desktop/standins/SystemScreen.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UIRoot.h"
#include "services/AnswerLater.h"

namespace {

constexpr int kLoadSteps = 10;

class HouseAd final : public Advertisement {
public:
    HouseAd(AdFormat format, bool hasUnit, AdListener listener)
        : m_Format(format), m_Listener(std::make_shared<AdListener>(std::move(listener))) {
        // The callback uses this object, which must therefore still exist when it runs. Later sees
        // to that by running it only while m_Listener, a member of this object, is alive.
        Later(kLoadSteps, [this, hasUnit](const AdListener& told) {
            if (!hasUnit) return told.onFailed("no unit identifier");
            m_IsLoaded = true;
            // Only a banner can be wanted here, because Show sets the flag from IsBanner. A
            // full-screen advertisement that is shown too early is dropped and does not pop up
            // later.
            if (m_IsWanted) Show();
            told.onLoaded();
        });
    }

    ~HouseAd() override { Remove(); }

    bool CanShow() const override { return m_IsLoaded; }

    void Show() override {
        m_IsWanted = IsBanner();
        if (!m_IsLoaded) return;
        IsBanner() ? ShowBanner() : ShowFullScreen();
        // Paid is reported once for each advertisement, however often a banner is hidden and shown
        // again.
        if (!std::exchange(m_HasPaid, true))
            Later(1, [](const AdListener& told) { told.onPaid({0, "USD"}); });
    }

    void Hide() override {
        m_IsWanted = false;
        // The card is kept, so that ShowBanner can switch the same one on again instead of
        // building another.
        if (SceneObject* card = m_Card.GetInAnyUse()) card->SetActive(false);
    }

    float HeightInPixels() const override {
        // Turns interface units into pixels by the ratio of the two heights. If the screen were
        // 1920 pixels high and the root 1280 units, a banner of 50 units would be 75 pixels.
        return HouseCards::BannerHeight(m_Format) * Screen::Size().y / SystemScreen::Root().Size().y;
    }

private:
    bool IsBanner() const { return m_Format == AdFormat::TopBanner || m_Format == AdFormat::BottomBanner; }

    /// Not at all once this advertisement is gone.
    void Later(int steps, std::function<void(const AdListener&)> tell) {
        AnswerLater(
            [weak = std::weak_ptr(m_Listener), tell = std::move(tell)] {
                // The lock also keeps the listener alive until the call returns, even if the game
                // destroys this advertisement in it.
                if (const auto listener = weak.lock()) tell(*listener);
            },
            steps);
    }

    void ShowBanner() {
        if (SceneObject* card = m_Card.GetInAnyUse()) return card->SetActive(true);
        m_Card = SystemScreen::Lay(m_Format == AdFormat::TopBanner ? "TopBanner" : "BottomBanner",
                                   SystemScreen::Layer::Banner,
                                   [this](SceneObject& root) { HouseCards::BuildBanner(root, m_Format); });
    }

    void ShowFullScreen() {
        // One load pays for one showing: from here CanShow is false, and a second Show does
        // nothing.
        m_IsLoaded = false;
        // A phone suspends the game behind an advertisement.
        const float timeScale = Time::Scale();
        Time::SetScale(0);

        const Action reward = [this] { Later(0, [](const AdListener& told) { told.onReward(); }); };
        // The old time scale is held by value and put back before onClosed is told, so the game
        // hears of the close with its time already running.
        const Action close = [this, timeScale] {
            Remove();
            Time::SetScale(timeScale);
            Later(0, [](const AdListener& told) { told.onClosed(); });
        };
        m_Card = SystemScreen::Lay("HouseCard", SystemScreen::Layer::Advertisement, [&](SceneObject& root) {
            HouseCards::BuildFullScreen(root, m_Format, reward, close);
        });
    }

    void Remove() {
        // The reference is emptied before the card is destroyed, so the destructor finds nothing
        // left to do after a close.
        if (SceneObject* card = std::exchange(m_Card, {}).GetInAnyUse()) card->Destroy();
    }

    AdFormat m_Format;
    std::shared_ptr<AdListener> m_Listener;
    Ref<SceneObject> m_Card;
    bool m_IsLoaded = false;
    /// A banner that was asked for while it was loading appears when it has loaded.
    bool m_IsWanted = false;
    bool m_HasPaid = false;
};

}  // namespace

void HouseAds::Initialize(Options, std::function<void(const std::vector<Adapter>&)> done) {
    AnswerLater([done] { done({{"House", true}}); });
}

std::unique_ptr<Advertisement> HouseAds::Load(AdFormat format, const std::string& unit, AdListener listener) {
    // An empty unit still yields an advertisement, which reports the failure through onFailed like
    // a network would.
    return std::make_unique<HouseAd>(format, !unit.empty(), std::move(listener));
}
