/*
 * Offers one booster as a pack for coins or singly for a video. SetItem fixes the booster and its
 * price, and SetButPos lays out whichever of the two offers exist at that moment. Both buttons end
 * in Deliver, which grants the booster and closes. The board input is refreshed as the window
 * comes and goes.
 */
#include "windows/ItemBuyWindow.h"

#include <fmt/format.h>

#include "data/TableDataManager.h"
#include "engine/widgets/UILabel.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "ui/Prize.h"
#include "windows/BoardInput.h"
#include "windows/WindowManager.h"

namespace {

constexpr int kFirstPriceRow = 4;

}  // namespace

void ItemBuyWindow::OnActivated() {
    RefreshBoardInput();
}

void ItemBuyWindow::OnDeactivated() {
    RefreshBoardInput();
}

void ItemBuyWindow::SetItem(CashItem itemkind) {
    m_itemkind = itemkind;
    // The rows follow the order of CashItem, so a booster with the value 2 is priced in row 4 + 2
    // = 6.
    m_itemPrice = TableDataManager::Instance->PriceAt(kFirstPriceRow + static_cast<int>(itemkind));
    m_itemPriceLabel->SetText(std::to_string(m_itemPrice.value_or(0)));
    SetButPos();
}

void ItemBuyWindow::SetButPos() {
    constexpr float kBuyBesideVideoX = -130, kPackAloneX = 116.6f;
    const bool hasVideo = AdManager::instance->IsAdRewardedReady();
    m_AdBut->SetActive(hasVideo);
    m_But->SetActive(m_itemPrice.has_value());
    // Alone, the buy button sits in the middle; beside the video it moves 130 to the left.
    m_But->SetLocalPosition({hasVideo ? kBuyBesideVideoX : 0, m_But->LocalPosition().y, 0});

    for (int i = 0; i < kCashItemCount; ++i) {
        const bool isChosen = i == static_cast<int>(m_itemkind);
        m_Descriptions[i]->SetActive(isChosen);
        itemeffectlist[i]->SetActive(isChosen && m_itemPrice);
        itemeffectlist[i]->SetLocalPosition({hasVideo ? 0 : kPackAloneX, 0, 0});
        itemeffectlist2[i]->SetActive(isChosen && hasVideo);
    }
}

void ItemBuyWindow::itembuy() {
    if (IsClosing() || !m_itemPrice) return;
    if (Progress().SpendGold(*m_itemPrice)) {
        FirebaseManager::Instance->LogEvent_UseGold(FirebaseManager::StageInPlay(), *m_itemPrice);
        Deliver(kPackSize);
    } else {
        Close();
        WindowManager::instance->Open(WindowIds::shop_window);
    }
}

void ItemBuyWindow::OnClickAdButton() {
    if (IsClosing()) return;
    // The video may have gone since the layout was made, which is then redone without it.
    if (!AdManager::instance->IsAdRewardedReady()) return SetButPos();
    AdManager::instance->ShowRewardedVideo(fmt::format("CashItemPlus{}", static_cast<int>(m_itemkind)),
                                           [this] { Deliver(1); });
}

void ItemBuyWindow::Deliver(int count) {
    PlaySound("buy");
    GrantBooster(m_itemkind, count);
    Close();
}
