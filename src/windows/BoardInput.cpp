#include "windows/BoardInput.h"

#include "frame/GameManager.h"
#include "match/MatchManager.h"
#include "ui/UI_ThreeMatch.h"
#include "windows/WindowManager.h"

void RefreshBoardInput() {
    if (GameManager::Instance->GetGameState() != GAMESTATE::ThreeMatch) return;
    const WindowManager& windows = *WindowManager::instance;
    const bool isShopping =
        windows.IsActive(WindowIds::shop_window) || windows.IsActive(WindowIds::item_buy_window);
    // A booster stays armed while the player shops for another, and takes the next press on the board.
    const bool isArmed = UI_ThreeMatch::Instance && UI_ThreeMatch::Instance->SelectCashItem != CashItem::None;
    MatchManager::Instance->m_TouchState = isShopping ? TouchState::NotTouch
                                           : isArmed  ? TouchState::CashItemUse
                                                      : TouchState::Switching;
}
