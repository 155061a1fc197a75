#pragma once

/// The three windows that ask one thing of the player.

#include "windows/NoticeWindow.h"

/// Asks for a rating in the store. Declined, it may ask again after the next start.
class RateWindow final : public BackBaseWindow {
public:
    void moveToRate();
    void ExitClick();

    void OnInit() override {}
    void BackButtonClick() override { ExitClick(); }
};

/// Asks the player to tell friends about the game, and records that they have.
class ShareWindow final : public NormalWindow {
public:
    void ButtonClick();
};

/// Asks before the program ends. Its banners are the work of a NativeAd.
class GameQuitWindow final : public NormalWindow {
public:
    void GameQuit();
    void KeepPlay() { Close(); }
    void moregameclick();
};
