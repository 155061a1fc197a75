#pragma once

#include <string_view>
#include <vector>

#include "data/GameData.h"
#include "frame/UI_Base.h"

class Camera;

/// The `type` of GPGS_LeaderBoardUpdate.
namespace LeaderBoardType {
inline constexpr int BestScore = 0, StageReached = 2, Stars = 3;
}

/// The `type` of the achievement table.
namespace AchivementType {
inline constexpr int StageClear = 0, Stars = 2, Combo = 3, ClearScore = 4;
}

/// The game's frame: runs the start-up, owns the player's progress, switches between the three screens,
/// starts stages, and decides what is reported to the game services.
class GameManager final : public Component {
public:
    static inline GameManager* Instance = nullptr;

    Camera* m_uICamera = nullptr;
    Camera* m_matchCamera = nullptr;
    std::vector<UI_Base*> m_uiRootInfo;
    GameData m_GameData;
    UI_Base* m_CrruntUI = nullptr;
    bool isPlayFromEditor = false;
    /// Cleared while a transition runs; controls ignore presses meanwhile.
    bool IsTouch = false;
    bool isUseButterFly = true;
    bool isCheatMode = false;
    /// When above 0, the start-up ends in this stage.
    int m_StartStage = 0;
    /// When set, this scene takes the place of the world map.
    std::string m_SceneAfterStage;

    void SetGameState(GAMESTATE state);
    GAMESTATE GetGameState() const { return m_CrruntUI ? m_CrruntUI->m_GameState : GAMESTATE::Main; }
    /// Starts the stage, counted from 1, in the next frame.
    void GameStart(int stage);
    /// Goes straight into `m_StartStage`, or else the newest stage.
    void PlayFirstStage();
    /// For a stage whose record can't be played: the world map, and a notice.
    void StageLoadFailed();

    /// The stars that fill the prize box.
    int CollectStarMax() const;
    void CameraOrthographicSize();
    /// The code of the language that a new player starts with.
    static std::string_view LanguageCode();

    // Reports are made only while the player is signed in.
    void GPGS_LeaderBoardUpdate(int type, int value);
    /// Reports the next achievement of the type when the value reaches its threshold.
    void GPGS_AchivenmentCompare(int type, int value);
    void GPGS_AchivementUpdate(int type);
    /// In cheat mode, marks the stages up to this one as cleared.
    void CheatMode(int stage);

    void Awake() override;
    void Start() override;

private:
    Routine Co_StartUp();
    Routine Co_StepDone();
    Routine Co_GameStart(int stage);
    void LoadProgress();
    void LoadTables();

    RoutineHandle m_PendingStart;
};

/// The player's progress.
inline GameData& Progress() {
    return GameManager::Instance->m_GameData;
}
