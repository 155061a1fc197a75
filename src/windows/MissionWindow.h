#pragma once

#include "windows/BaseWindow.h"

class UIGrid;
class UILabel;
struct Stage;

/// Shows a stage's goals and offers three more moves for a video. Play begins when its close animation ends.
class MissionWindow final : public BackBaseWindow {
public:
    UILabel* m_title = nullptr;
    UILabel* m_missionTxt = nullptr;
    UILabel* m_adTxt = nullptr;
    UILabel* m_adButtxt = nullptr;
    SceneObject* m_adObject = nullptr;
    UIGrid* m_missionGrid = nullptr;
    /// The goal slots: each has the goal's picture as its own sprite, and a label under it.
    std::vector<SceneObject*> m_mission;

    void MissioninfoSetting(const Stage& stage);

    void Click_MissionPop();
    void AdView();
    /// The end event of the close animation.
    void Mission_Pop();

    void OnInit() override;
    void BackButtonClick() override { Close(); }

private:
    void RewardedAdResult();

    RoutineHandle m_AutoClose;
    bool m_isReward = false;
};
