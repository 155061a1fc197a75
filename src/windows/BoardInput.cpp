#include "windows/BoardInput.h"

#include "frame/GameManager.h"
#include "match/MatchManager.h"
#include "windows/WindowManager.h"

void RefreshBoardInput() {
    if (GameManager::Instance->GetGameState() != GAMESTATE::ThreeMatch) return;
    const WindowManager& windows = *WindowManager::instance;
    const bool isShopping =
        windows.IsActive(WindowIds::shop_window) || windows.IsActive(WindowIds::item_buy_window);
    MatchManager::Instance->m_TouchState = isShopping ? TouchState::NotTouch : TouchState::Switching;
}
