#pragma once

#include "windows/NoticeWindow.h"

class UIGrid;

/// Leads to the leaderboards and the achievements, and signs the player out.
class GameCenterWindow final : public NormalWindow {
public:
    SceneObject* m_logout = nullptr;
    UIGrid* m_btnGrid = nullptr;

    /// Follows the signed-in state.
    void PopUpSetting();

    void GoToLeaderBoard();
    void GotoAhievement();
    void logout();

    void OnInit() override { PopUpSetting(); }
};
