/*
 * Keeps the map's gold, stars and icons in step with Progress(). A reward passes through
 * GoldSetting, which locks touch and shows dailyrewardgold, then AddMyGold, which counts the label
 * up, and EndCountUp, which unlocks touch. Meanwhile addmoney is the gold already owned but not
 * yet counted on the screen.
 */
#include "ui/WorldMapUI.h"

#include "data/TableDataManager.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UILabel.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "ui/BankIcon.h"
#include "ui/CollecteIcon.h"
#include "ui/CountUp.h"
#include "ui/FreeReward.h"
#include "ui/StageItemManager.h"
#include "ui/widgets/ButtonAniManager.h"
#include "windows/WindowManager.h"

void WorldMapUI::RefreshScreen() {
    collecteIcon->CollectObjAnimation();
    bankIcon->BankEnable();
    Share_icon->SetActive(!Progress().sharechk);
    BottomUIGrid->Reposition();
    GoldRefresh();
    StarReFresh();
}

void WorldMapUI::GoldRefresh() {
    // With 1200 owned and 200 still to be counted up, the label shows 1000.
    MyGold->SetText(GroupDigits(std::max(Progress().MyGold - addmoney, 0)));
}

void WorldMapUI::StarReFresh() {
    MyStar->SetText(GroupDigits(Progress().MyStar));
}

void WorldMapUI::GoldSetting(int rewardmoney) {
    Progress().AddGold(rewardmoney);
    if (rewardmoney <= 0 || GameManager::Instance->GetGameState() != GAMESTATE::WorldMap) return;
    // A count-up under way is stopped, but its amount stays in addmoney, so a reward of 50 after
    // one of 100 counts up 150 together.
    StopAllRoutines();
    addmoney += rewardmoney;
    GameManager::Instance->IsTouch = false;
    dailyrewardgold->SetActive(true);
}

void WorldMapUI::AddMyGold() {
    dailyrewardgold->SetActive(false);
    StartRoutine(Co_CountUp());
}

Routine WorldMapUI::Co_CountUp() {
    co_await CountCoins(MyGold, addmoney, false);
    EndCountUp();
}

void WorldMapUI::EndCountUp() {
    // A second call finds 0 and leaves touch as it is.
    if (std::exchange(addmoney, 0) == 0) return;
    dailyrewardgold->SetActive(false);
    ShowCoins(MyGold);
    GameManager::Instance->IsTouch = true;
}

void WorldMapUI::FreeCoinSetting() {
    freecoin->FreeCoinSetting();
}

void WorldMapUI::WorldmapStart() {
    StageItemManager::Instance->StageSartSetting(StageItemManager::Instance->rewardstar);
}

void WorldMapUI::goldplusclick() {
    if (!GameManager::Instance->IsTouch) return;
    PlaySound("button_click");
    WindowManager::instance->Open(WindowIds::shop_window);
    goldplus->Init();
}

void WorldMapUI::MissionIconClick() {
    if (GameManager::Instance->IsTouch) PlaySound("button_click");
}
