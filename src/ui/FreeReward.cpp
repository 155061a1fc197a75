/*
 * Offers a table row's reward for a video and pays it once the video reports back. A press leads
 * through a dialog to the video, whose callback starts the cool-down before granting a booster or
 * handing the coins to m_PayGold. ShowState records whether the button is cooling, and the clock's
 * updates are compared with that record to decide when a full refresh is due. AdReward supplies
 * its own m_PayGold, which stores the coins, remembers the amount in the shared addmoney and
 * replays it on its label.
 */
#include "ui/FreeReward.h"

#include <fmt/format.h>

#include "data/TableDataManager.h"
#include "engine/motion/Tweener.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "services/AdManager.h"
#include "ui/CountUp.h"
#include "ui/Prize.h"
#include "windows/OneButtonWindow.h"
#include "windows/WindowManager.h"

namespace {

/// Null when the table is empty, or the row names a booster that does not exist.
const FreeReward* CurrentRow() {
    const FreeReward* row = TableDataManager::Instance->FreeRewardAt(Progress().FreeRewardnowindex);
    return row && (row->type == 0 || BoosterAt(row->kind - 1)) ? row : nullptr;
}

// The table numbers boosters from one and BoosterAt from zero, so kind 1 is index 0. No booster
// means that the row pays coins.
std::optional<CashItem> BoosterOf(const FreeReward& row) {
    return row.type == 0 ? std::nullopt : BoosterAt(row.kind - 1);
}

std::string PictureOf(const FreeReward& row) {
    const auto booster = BoosterOf(row);
    return booster ? BoosterSprite(*booster) : "gold_02";
}

bool IsCooling() {
    return TimeManager::instance && TimeManager::instance->IsAdRewardCoolTime();
}

bool IsVideoReady() {
    return AdManager::instance && AdManager::instance->IsAdRewardedReady();
}

}  // namespace

void FreeRewardOffer::Start() {
    TimeManager::AdRewardCoolUpdate.Subscribe(this, std::bind_front(&FreeRewardOffer::CoolUpdate, this));
}

void FreeRewardOffer::OnEnable() {
    FreeCoinSetting();
}

void FreeRewardOffer::FreeCoinSetting() {
    const FreeReward* row = CurrentRow();
    if (m_Offer) m_Offer->SetActive(row != nullptr);
    if (row && m_Picture) m_Picture->SetSpriteName(PictureOf(*row));
    if (row && m_Amount) m_Amount->SetText(fmt::format("+{}", row->reward));

    ShowState();
    // Relies on ShowState having just renewed m_CoinSetting.
    if (!m_CoinSetting) OnRested();
    // One waiting routine is enough: it calls this method again when a video is ready, and the
    // handle keeps repeated refreshes from starting more.
    if (!IsVideoReady() && !m_AwaitVideo.IsRunning()) m_AwaitVideo = StartRoutine(Co_AwaitVideo());
}

void FreeRewardOffer::ShowState() {
    m_CoinSetting = IsCooling();
    const bool isAvailable = !m_CoinSetting && IsVideoReady();
    if (freecoin) freecoin->m_Color = isAvailable ? kWhite : kGrey;
    if (freecoinCover) freecoinCover->SetActive(m_CoinSetting);
    if (freecointime) freecointime->Object()->SetActive(m_CoinSetting);
    if (m_Beckon) {
        // Rewinding first keeps the button from freezing halfway through its motion.
        if (!isAvailable) m_Beckon->ResetToBeginning();
        m_Beckon->SetEnabled(isAvailable);
    }
}

Routine FreeRewardOffer::Co_AwaitVideo() {
    while (!IsVideoReady()) co_await NextFrame();
    FreeCoinSetting();
}

void FreeRewardOffer::CoolUpdate(bool cooling, TimeSpan remaining) {
    // The full refresh runs on a change of state, while the remaining time below is rewritten at
    // each cooling update.
    if (cooling != m_CoinSetting) FreeCoinSetting();
    if (cooling && freecointime) freecointime->SetText(MinutesAndSeconds(remaining));
}

void FreeRewardOffer::freecoinclick() {
    const FreeReward* row = CurrentRow();
    if (!row || (m_HeedsInputBlock && !GameManager::Instance->IsTouch)) return;
    if (!IsVideoReady()) return WindowManager::instance->ShowNotice(TextId::NoVideoReady);
    if (IsCooling()) return;

    OneButtonWindow::Show({.titleIndex = TextId::FreeRewardTitle,
                           .noticeIndex = TextId::FreeRewardInfo,
                           .count = row->reward,
                           .imageName = PictureOf(*row),
                           .oKAction = [this] { StartRoutine(Co_ShowVideo()); },
                           .setExitBut = true,
                           .setAdIcon = true});
}

Routine FreeRewardOffer::Co_ShowVideo() {
    co_await NextFrame();
    co_await NextFrame();
    AdManager::instance->ShowRewardedVideo(log, [this] { RewardedAdResult(); });
}

void FreeRewardOffer::RewardedAdResult() {
    const FreeReward* row = CurrentRow();
    if (!row) return;
    TimeManager::instance->SetAdRewardCoolTime();
    // This renews m_CoinSetting without going through OnRested, so no count starts before the
    // coins are paid.
    ShowState();

    if (const auto booster = BoosterOf(*row)) {
        GrantBooster(*booster, row->reward);
        OneButtonWindow::Show({.count = row->reward, .imageName = PictureOf(*row)});
    } else {
        // A coin row needs m_PayGold to be set, since calling an empty std::function throws.
        m_PayGold(row->reward);
    }
}

AdReward::AdReward() {
    m_PayGold = [this](int coins) {
        Progress().AddGold(coins);
        addmoney = coins;
        PlaySound("coin");
        const GAMESTATE screen = GameManager::Instance->GetGameState();
        if (screen == GAMESTATE::Main) return;
        // The flag remembers that this button blocked the input, so a second grant during a count
        // does not block it again and EndCount gives it back once.
        if (screen == GAMESTATE::WorldMap && !std::exchange(m_IsBlockingInput, true))
            GameManager::Instance->IsTouch = false;
        StartCount();
    };
    // The amount is static and would outlive the screen. At zero, a new button's count has equal
    // ends and shows the total at once.
    AtDestruction([] { addmoney = 0; });
}

void AdReward::StartCount() {
    // Two counts running together would overwrite each other's numbers on the label.
    m_Counting.Stop();
    m_Counting = StartRoutine(Co_Count());
}

Routine AdReward::Co_Count() {
    constexpr float kCountTime = 0.5f;
    // After a grant of 500 that brings the gold to 1500, the label runs from 1000 to 1500.
    co_await Count(Progress().MyGold, Progress().MyGold - addmoney, kCountTime, m_NowCoin);
    ShowCoins(m_NowCoin);
    EndCount();
}

// Called at the end of a count and on disabling, so a count cut short still releases the input.
// The exchange makes a further call do nothing.
void AdReward::EndCount() {
    if (std::exchange(m_IsBlockingInput, false)) GameManager::Instance->IsTouch = true;
}
