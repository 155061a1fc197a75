/*
 * Opens the leaderboard or the achievements through GPGS_Manager when LoginChk is set; otherwise
 * it notes in a flag which screen was wanted and starts the login.
 */
#include "windows/GameCenterWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/UIGrid.h"
#include "frame/GameManager.h"
#include "services/GPGS_Manager.h"
#include "ui/widgets/ButtonAniManager.h"

void GameCenterWindow::PopUpSetting() {
    m_logout->SetActive(Progress().LoginChk);
    m_btnGrid->Reposition();
}

void GameCenterWindow::GoToLeaderBoard() {
    if (Progress().LoginChk) return GPGS_Manager::Instance->ShowLeaderboardUI();
    // The flag goes up before the login starts, so it is already there whenever the login ends.
    GPGS_Manager::Instance->IsLeadBoardOpen = true;
    GPGS_Manager::Instance->LoginGPGS();
}

void GameCenterWindow::GotoAhievement() {
    if (Progress().LoginChk) return GPGS_Manager::Instance->ShowAchievementsUI();
    GPGS_Manager::Instance->IsAchivementOpen = true;
    GPGS_Manager::Instance->LoginGPGS();
}

void GameCenterWindow::logout() {
    m_logout->GetComponent<ButtonAniManager>()->Init();
    Progress().Set(&GameData::LoginChk, false);
    GPGS_Manager::Instance->LogoutGPGS();
    PopUpSetting();
}
