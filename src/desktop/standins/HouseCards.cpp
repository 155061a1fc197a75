/*
 * Lays out the cards from Kit's widgets: a banner is a small plate at the top or bottom edge, and
 * a full-screen card fills the view with a backdrop, a countdown and its buttons. The countdown
 * drives the full-screen card. While it runs it fills a gauge, and when it ends its m_OnEnd swaps
 * the gauge for the closing button and, for a video, gives the reward. The two buttons and the
 * back key all lead to the same onClose.
 */
#include "desktop/standins/HouseCards.h"

#include "data/TableDataManager.h"
#include "desktop/standins/SystemScreen.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/UIAnchor.h"
#include "engine/widgets/UIRoot.h"
#include "scenes/Kit.h"

using namespace Kit;

namespace {

constexpr Vec2 kTopBannerSize{320, 50}, kBottomBannerSize{300, 250};
constexpr int kVideoSeconds = 5, kInterstitialSeconds = 2;
constexpr Color kPaleText = Color::Hex(0xe4dcff);

/// Counts steps, not game time, which stands still meanwhile.
class Countdown final : public Component {
public:
    UILabel* m_Label = nullptr;
    UISprite* m_Bar = nullptr;
    TextId m_Format = TextId::None;
    int m_Seconds = 0;
    Action m_OnEnd;

    bool IsOver() const { return m_IsOver; }

    // The routine reads fields that BuildFullScreen fills in after AddComponent, so its first step
    // must not come before the builder has finished.
    void OnEnable() override { StartRoutine(Co_Run()); }

private:
    Routine Co_Run() {
        const int steps = m_Seconds * Time::kStepsPerSecond;
        for (int step = 0; step < steps; ++step) {
            // The text changes once a second and counts the seconds still to go. With m_Seconds at
            // 5 it shows 5 from the first step and 1 during the last second, but never 0.
            if (step % Time::kStepsPerSecond == 0)
                m_Label->SetText(Localize(m_Format, m_Seconds - step / Time::kStepsPerSecond));
            // Counting from step + 1 makes the bar exactly full on the last step. Over 300 steps
            // it goes from 1/300 to 300/300.
            m_Bar->m_FillAmount = static_cast<float>(step + 1) / static_cast<float>(steps);
            co_await NextFrame();
        }
        // Set before the call, so that IsOver already holds for whatever m_OnEnd sets off.
        m_IsOver = true;
        m_OnEnd();
    }

    bool m_IsOver = false;
};

Look OnPlate(float size, Vec2 box) {
    return OnCream(size, box).Colored(kPaleText).Wrapped();
}

void AdTag(SceneObject* parent, Vec2 at, float height) {
    // All measures follow from the height: 26 gives a tag of 72.8 by 26 with text of size 17.68.
    const Vec2 size(height * 2.8f, height);
    Picture(parent, "white", at, size)->m_Color = kGold;
    Label(parent, TextId::AdLabel, at, OnCream(height * 0.68f, size - Vec2(4, 0)).Colored(kNight));
}

/// At half scale, for an edge as fine as so small a card needs, and on a backing that nothing shines through.
void Plate(SceneObject* parent, Vec2 size) {
    // The backing is 5 units smaller on each side, so that it does not stick out past the plate's
    // edge. The plate itself is laid at twice the size and halved by its scale, so a banner of 320
    // by 50 is built at 640 by 100.
    Picture(parent, "white", {}, size - 10.0f)->m_Color = kNight;
    Picture(parent, "plate", {}, size * 2.0f)->Object()->SetLocalScale(0.5f);
    parent->AddComponent<Collider>(size);
}

}  // namespace

float HouseCards::BannerHeight(AdFormat format) {
    // Every format but the top banner gets the bottom banner's height, full-screen ones included.
    return (format == AdFormat::TopBanner ? kTopBannerSize : kBottomBannerSize).y;
}

void HouseCards::BuildBanner(SceneObject& root, AdFormat format) {
    if (format == AdFormat::TopBanner) {
        // The card hangs by its centre, so half its height is added to the inset. With an inset of
        // 40 the drop is 65, and the card covers 40 to 90 units below the top edge.
        const float drop = SystemScreen::Root().TopInset() + kTopBannerSize.y / 2;
        SceneObject* card = Anchored(&root, "Card", UIAnchor::kTop, {0, -drop});
        Plate(card, kTopBannerSize);
        AdTag(card, {-110, 1}, 26);
        Label(card, TextId::AdBannerInfo, {40, 1}, OnPlate(16, {212, 38}));
    } else {
        SceneObject* card = Anchored(&root, "Card", UIAnchor::kBottom, {0, kBottomBannerSize.y / 2});
        Plate(card, kBottomBannerSize);
        AdTag(card, {-98, 96}, 26);
        Icon(card, "character", {0, 32}, 150);
        Label(card, TextId::AdBannerInfo, {0, -80}, OnPlate(21, {260, 56}));
    }
}

void HouseCards::BuildFullScreen(SceneObject& root, AdFormat format, Action onReward, Action onClose) {
    // Every format but Rewarded is built as an interstitial.
    const bool isVideo = format == AdFormat::Rewarded;
    Dim(&root, kNight);
    SceneObject* card = Node(&root, "Card", {0, 30});
    Picture(card, "plate", {}, {560, 740});
    AdTag(card, {-194, 318}, 38);
    Picture(card, "glow", {0, 150}, Vec2(440))->m_Color = Color::Hex(0x9f8bff, 0.6f);
    Icon(card, "character_smile", {0, 160}, 280);
    Label(card, TextId::AdHouseTitle, {0, -30}, Outlined(46, {480, 60}).Colored(kGold));
    Label(card, TextId::AdHouseInfo, {0, -130}, OnPlate(27, {470, 116}));

    auto* countdown = root.AddComponent<Countdown>();
    countdown->m_Seconds = isVideo ? kVideoSeconds : kInterstitialSeconds;
    countdown->m_Format = isVideo ? TextId::AdRewardInFormat : TextId::AdCloseInFormat;
    countdown->m_Label = Label(card, "", {0, -232}, Outlined(32, {470, 44}));
    SceneObject* gauge = Picture(card, "gauge", {0, -292}, {408, 28})->Object();
    countdown->m_Bar = Picture(gauge, "gauge_fill", {}, {400, 20});

    SceneObject* exit = RoundButton(card, "Exit", {256, 348}, "icon_close", onClose, Tone::Red, 80).object;
    exit->SetActive(isVideo);
    SceneObject* done =
        TextButton(card, "Done", {0, -306}, onClose, {.size = {280, 88}, .text = TextId::Close}).object;
    // Done lies over the gauge's place: it reaches from -350 to -262 and the gauge from -306 to
    // -278. Only one of them may therefore be visible at a time.
    done->SetActive(false);

    // Everything is captured by value, because the countdown ends long after this function has
    // returned.
    countdown->m_OnEnd = [=] {
        countdown->m_Label->SetText(isVideo ? Localize(TextId::AdRewardEarned) : "");
        gauge->SetActive(false);
        exit->SetActive(true);
        done->SetActive(true);
        // HouseAd's close destroys the card that carries the countdown, so a video closed early
        // does not get this far.
        if (isVideo) onReward();
    };
    // The back key obeys the same rule as the buttons. During an interstitial's countdown the
    // press is swallowed: the card stays, and the game does not get the key either.
    root.AddComponent<SystemScreen>([=] {
        if (isVideo || countdown->IsOver()) onClose();
    });
}
