/*
 * Ends or restarts the current stage, and tells whether going out of it brings an interstitial,
 * which starts at stage index 10.
 */
#include "windows/StageExit.h"

#include "frame/GameManager.h"
#include "match/MatchManager.h"

void StageExit::Leave() {
    if (GameManager::Instance->GetGameState() == GAMESTATE::ThreeMatch) MatchManager::Instance->EndGame();
}

void StageExit::Restart() {
    MatchManager::Instance->StartGame(MatchManager::Instance->m_StageIndex);
}

bool StageExit::WantsInterstitial(int stageIndex) {
    constexpr int kFirstIndexWithInterstitials = 10;
    return !Progress().AdsFreeChk && stageIndex >= kFirstIndexWithInterstitials;
}
