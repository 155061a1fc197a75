/*
 * Handles the ways out of a paused stage. Replay and quit share GiveUp, which may show an
 * interstitial, reports the game as ended, and leaves the next step in CloseCall for when the
 * window has closed.
 */
#include "windows/PauseWindow.h"

#include "data/Stage.h"
#include "data/TableDataManager.h"
#include "engine/widgets/UILabel.h"
#include "frame/SoundManager.h"
#include "match/MatchManager.h"
#include "services/AdManager.h"
#include "ui/StageItemManager.h"
#include "windows/StageExit.h"
#include "windows/WindowManager.h"

void PauseWindow::OnInit() {
    m_title->SetText(Localize(TextId::PauseTitle));
    m_resume->SetText(Localize(TextId::Resume));
    m_replay->SetText(Localize(TextId::Replay));
    m_quit->SetText(Localize(TextId::Quit));
}

void PauseWindow::Replay() {
    // A replay this close to the end counts as a fail for the difficulty relief.
    constexpr int kNearlyLostMoves = 5;
    // False means that the window is closing already, so a double press does not count a second
    // fail.
    if (!GiveUp(StageExit::Restart)) return;
    PlaySound("play_click");
    if (MatchManager::Instance->m_CSD->limit_Move <= kNearlyLostMoves)
        MatchManager::Instance->StageFailCount(true);
    // Cuts the close animation short, so the restart in CloseCall runs now. The moves left must be
    // read before this.
    WindowManager::instance->CloseAll();
}

void PauseWindow::QuitClick() {
    GiveUp(StageExit::Leave);
}

bool PauseWindow::GiveUp(Action next) {
    if (IsClosing()) return false;
    if (StageExit::WantsInterstitial(StageItemManager::Instance->TotalnowStage)) {
        AdManager::instance->ShowInterstitial({}, true);
    }
    MatchManager::Instance->Analytics_GameEnd(false);
    CloseCall = std::move(next);
    Close();
    return true;
}
