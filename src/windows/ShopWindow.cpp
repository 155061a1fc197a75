/*
 * Runs the coin window around the advertisements. The top banner is hidden while the shop is open
 * and comes back only in a stage, for a player who still gets ads. If the progress asks for it,
 * closing the shop leads to one more offer, a video for coins.
 */
#include "windows/ShopWindow.h"

#include "frame/GameManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "ui/CountUp.h"
#include "ui/WorldMapUI.h"
#include "windows/BoardInput.h"
#include "windows/OneButtonWindow.h"

void ShopWindow::OnActivated() {
    AdManager::instance->Banner_Top_Hide();
    RefreshBoardInput();
    // ShowLeaveOffer clears the flag when it runs at the closing, so the next visit has no offer
    // unless the flag is set again.
    if (Progress().ShopCloseAD) CloseCall = ShowLeaveOffer;
}

void ShopWindow::OnInit() {
    FirebaseManager::Instance->LogEvent_AdLocation(0, "Shop_Validate");
    ShowCoins(m_nowGold);
}

void ShopWindow::OnDeactivated() {
    RefreshBoardInput();
    if (GameManager::Instance->GetGameState() == GAMESTATE::ThreeMatch && !Progress().AdsFreeChk) {
        AdManager::instance->Banner_Top_Show();
    }
}

void ShopWindow::ExitClick() {
    Close();
    WorldMapUI::instance->RefreshScreen();
}

void ShopWindow::GoldSetting(int rewardmoney) {
    Progress().AddGold(rewardmoney);
    // During a stage only this window's own label is updated.
    if (GameManager::Instance->GetGameState() == GAMESTATE::WorldMap) WorldMapUI::instance->GoldRefresh();
    StartRoutine(CountCoins(m_nowGold, rewardmoney, true));
}

void ShopWindow::ShowLeaveOffer() {
    Progress().ShopCloseAD = false;
    const auto showVideo = [] {
        // Paid through the world map, because the shop has closed by the time the video ends.
        AdManager::instance->ShowRewardedVideo("ShopOut",
                                               [] { WorldMapUI::instance->GoldSetting(kLeaveOfferGold); });
    };
    OneButtonWindow::Show({.titleIndex = TextId::FreeRewardTitle,
                           .noticeIndex = TextId::FreeRewardInfo,
                           .count = kLeaveOfferGold,
                           .imageName = "gold_02",
                           .oKAction = showVideo,
                           .setExitBut = true,
                           .setAdIcon = true});
}
