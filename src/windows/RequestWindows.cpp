/*
 * Carries out the player's answers in the rating, sharing and quit windows, recording them in the
 * progress or the preferences and opening the store pages.
 */
#include "windows/RequestWindows.h"

#include "data/SecurityPlayerPrefs.h"
#include "data/Settings.h"
#include "engine/scene/Engine.h"
#include "frame/GameManager.h"
#include "ui/WorldMapUI.h"

void RateWindow::moveToRate() {
    Progress().Set(&GameData::RateRecodeChk, true);
    SecurityPlayerPrefs::SetInt("ratestageindex", -1);
    CurrentDevice().system.OpenLink(Settings::Current().links.storePage);
    Close();
}

void RateWindow::ExitClick() {
    // For this run only.
    Progress().RateRecodeChk = true;
    Close();
}

void ShareWindow::ButtonClick() {
    Close();
    Progress().Set(&GameData::sharechk, true);
    // Comes after the flag, so that the map is refreshed with it set.
    WorldMapUI::instance->RefreshScreen();
}

void GameQuitWindow::GameQuit() {
    // The save has to come before the request to quit.
    SecurityPlayerPrefs::Save();
    Engine::Current().Quit();
}

void GameQuitWindow::moregameclick() {
    CurrentDevice().system.OpenLink(Settings::Current().links.moreGames);
}
