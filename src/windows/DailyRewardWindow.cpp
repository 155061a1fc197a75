/*
 * Pays the daily reward on opening and offers a video that pays it once more. OnInit picks a row,
 * DailyRewardSetting shows and grants it, and CheckAd lays out the window by whether a video is
 * ready. The row index stays fixed for the opening, so the video repeats the same reward.
 */
#include "windows/DailyRewardWindow.h"

#include "data/TableDataManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "frame/GameManager.h"
#include "frame/TimeManager.h"
#include "services/AdManager.h"
#include "ui/Prize.h"
#include "ui/StageItemManager.h"
#include "ui/WorldMapUI.h"

namespace {

/// The `type` of a row.
constexpr int kCoins = 0, kBooster = 1;
/// Up to this stage index the reward is always coins.
constexpr int kLastCoinsOnlyStage = 30;
constexpr Vec3 kBesideTwin{-36, 20, 0};

/// Without a size, at the picture's own.
void Show(UISprite* picture, std::string_view sprite, std::optional<Vec2> size, UILabel* label,
          std::string_view text) {
    picture->SetSpriteName(sprite);
    if (size) {
        picture->m_Size = *size;
    } else {
        picture->MakePixelPerfect();
    }
    label->SetText(text);
}

}  // namespace

void DailyRewardWindow::OnInit() {
    // With the grant, so that ending the program now doesn't pay again.
    TimeManager::instance->SetDailyReward();
    // An empty table is caught in DailyRewardSetting before this index is used.
    Rewardindex = Random::Game.Range(0, static_cast<int>(TableDataManager::Instance->m_DailyReward.size()));
    const bool hasReward = DailyRewardSetting();
    m_IsOfferOver = !hasReward;
    m_dailyReward->SetActive(hasReward);
    CheckAd();
}

// Each call grants the reward once as well as showing it, so it must run only when a payment is
// due. False means that nothing was granted.
bool DailyRewardWindow::DailyRewardSetting() {
    const std::vector<DailyReward>& rows = TableDataManager::Instance->m_DailyReward;
    if (rows.empty()) return false;
    const DailyReward& row = rows[Rewardindex];
    const bool isEarly = StageItemManager::Instance->TotalnowStage <= kLastCoinsOnlyStage;
    const bool isCoins = isEarly || row.type == kCoins;
    Coin1->SetActive(isCoins);
    Coin2->SetActive(isCoins);
    m_Twin->Object()->SetActive(!isCoins);
    m_dailyRewardSpr2->Object()->SetLocalPosition(isCoins ? Vec3(0) : kBesideTwin);

    if (isCoins) {
        // An early player gets the row's `gold` whatever its type; later a coin row pays `reward`.
        const int amount = isEarly ? row.gold : row.reward;
        const bool isOwnSize = !isEarly || AdManager::instance->IsAdRewardedReady();
        const auto size = [&](Vec2 fixed) { return isOwnSize ? std::nullopt : std::optional(fixed); };
        Show(m_dailyRewardSpr, "gold_02", size(Vec2(100)), m_dailyRewardLabel, std::to_string(amount));
        // The second picture shows the total with the video: 100 coins now and 100 after it read
        // as 200. Doubling in 64 bits keeps a large amount from overflowing.
        Show(m_dailyRewardSpr2, "gold_04", size({172, 128}), m_dailyRewardLabel2,
             GroupDigits(int64_t{2} * amount));
        WorldMapUI::instance->GoldSetting(amount);
        return true;
    }

    const auto booster = BoosterAt(row.reward);
    // An unknown type or a booster index outside the known ones grants nothing, and OnInit then
    // hides the reward and makes no offer.
    if (row.type != kBooster || !booster) return false;
    Show(m_dailyRewardSpr, BoosterSprite(*booster), Vec2(120), m_dailyRewardLabel, "+1");
    Show(m_dailyRewardSpr2, BoosterSprite(*booster), Vec2(100), m_dailyRewardLabel2, "+2");
    m_Twin->SetSpriteName(BoosterSprite(*booster));
    GrantBooster(*booster, 1);
    return true;
}

void DailyRewardWindow::CheckAd() {
    constexpr float kOfferX = 124, kRetryTime = 0.5f;
    // With an offer, the plain and doubled rewards stand side by side at -124 and 124; without
    // one, the plain reward stands alone in the middle.
    const bool isOffered = !m_IsOfferOver && AdManager::instance->IsAdRewardedReady();
    AdButton->SetActive(isOffered);
    Button->SetActive(!isOffered);
    m_dailyReward->SetLocalPosition({isOffered ? -kOfferX : 0, 0, 0});
    m_dailyReward2->SetLocalPosition({isOffered ? kOfferX : 0, 0, 0});
    m_dailyReward2->SetActive(isOffered);

    // Drops a retry that is still pending, so calls from elsewhere don't start a second chain.
    // Polling ends once a video is offered or the offer is over.
    CancelInvokes();
    if (!isOffered && !m_IsOfferOver) Invoke(kRetryTime, [this] { CheckAd(); });
}

void DailyRewardWindow::OnAdButtonClock() {
    if (IsClosing() || m_IsOfferOver) return;
    // The video may have gone since the button appeared; CheckAd then withdraws the offer and
    // starts polling again.
    if (!AdManager::instance->IsAdRewardedReady()) return CheckAd();
    AdManager::instance->ShowRewardedVideo("DailyReward", [this] {
        DailyRewardSetting();
        // Set before CheckAd, which would otherwise offer another video or go on polling.
        m_IsOfferOver = true;
        CheckAd();
        // After CheckAd, because that hides the doubled reward; here it takes the plain one's
        // place in the middle.
        m_dailyReward->SetActive(false);
        m_dailyReward2->SetActive(true);
    });
}
