/*
 * Runs what happens when the player enters the map: the banner goes, Greet opens at most one
 * window unless the player is passing through, and then the list, the music and the bars are
 * refreshed. Greet's branches stand in order of priority, so a daily reward puts off the other
 * two.
 */
#include "ui/UI_WorldMap.h"

#include "data/SecurityPlayerPrefs.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "frame/TimeManager.h"
#include "services/AdManager.h"
#include "ui/StageItemManager.h"
#include "ui/WorldMapUI.h"
#include "windows/WindowManager.h"

namespace {

/// Today's second reward has not been shown yet.
constexpr std::string_view kHotTimeKey = "isHotTime";
/// From this stage index on, the player is no longer asked for a rating.
constexpr int kRatePromptEnd = 100;

}  // namespace

void UI_WorldMap::StartUI() {
    AdManager::instance->Banner_Top_Hide();
    if (!std::exchange(isNextLevel, false)) Greet();
    MyDataSetting();
    WorldMapUI::instance->FreeCoinSetting();
}

void UI_WorldMap::Greet() {
    TimeManager* clock = TimeManager::instance;
    const int newest = StageItemManager::Instance->TotalnowStage;
    if (clock->IsDailyReward()) {
        WindowManager::instance->Open(WindowIds::daily_reward_window);
        // The daily reward arms the second one; the hot-time branch clears the key again, so that
        // its window opens at most once for each daily reward.
        SecurityPlayerPrefs::SetBool(kHotTimeKey, true);
        Progress().ShopCloseAD = true;
    } else if (clock->IsHotTime() && SecurityPlayerPrefs::GetBool(kHotTimeKey, false)) {
        WindowManager::instance->Open(WindowIds::daily_reward_window);
        SecurityPlayerPrefs::SetBool(kHotTimeKey, false);
    } else if (!Progress().RateRecodeChk && newest < kRatePromptEnd && clock->IsRateStage(newest)) {
        WindowManager::instance->Open(WindowIds::rate_window);
        clock->SetRateStage();
    }
}

void UI_WorldMap::MyDataSetting() {
    StageItemManager::Instance->MyPostionSetting();
    SoundManager::Instance->PlayBGM("intro_bgm");
    WorldMapUI::instance->WorldmapStart();
    WorldMapUI::instance->RefreshScreen();
}
