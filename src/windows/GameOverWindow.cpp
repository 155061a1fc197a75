/*
 * Shows the lost stage, reports the end of the game as it opens, and sends both ways out through
 * CloseThen; they differ in the StageExit step that follows the close.
 */
#include "windows/GameOverWindow.h"

#include <fmt/format.h>

#include "data/TableDataManager.h"
#include "engine/widgets/UILabel.h"
#include "frame/SoundManager.h"
#include "match/MatchManager.h"
#include "services/AdManager.h"
#include "ui/StageItemManager.h"
#include "windows/StageExit.h"

void GameOverWindow::OnInit() {
    m_title->SetText(
        fmt::format("{} {}", Localize(TextId::Level), StageItemManager::Instance->nowplaystage + 1));
    m_infoTxt->SetText(Localize(TextId::GameOverInfo));
    MatchManager::Instance->Analytics_GameEnd(false);
    MatchManager::Instance->PlayTimeCheck();
}

void GameOverWindow::GameOverExit() {
    CloseThen(StageExit::Leave);
}

void GameOverWindow::ReplayClick() {
    PlaySound("play_click");
    CloseThen(StageExit::Restart);
}

void GameOverWindow::CloseThen(Action next) {
    if (!ActOnce()) return;
    // Set before the paths part, because with an interstitial Close runs only from the ad's
    // callback.
    CloseCall = std::move(next);
    if (!StageExit::WantsInterstitial(StageItemManager::Instance->TotalnowStage)) return Close();
    AdManager::instance->ShowInterstitial([this] { Close(); }, false);
}
