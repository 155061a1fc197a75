#pragma once

#include "windows/BaseWindow.h"

class UILabel;

/// The stage is lost for good: try again, or leave.
class GameOverWindow final : public BackBaseWindow {
public:
    UILabel* m_title = nullptr;
    UILabel* m_infoTxt = nullptr;

    void GameOverExit();
    void ReplayClick();

    void OnInit() override;
    void BackButtonClick() override { GameOverExit(); }

private:
    void CloseThen(Action next);
};
