#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// A panel for those who build and tune stages: speed, stage jumps, unlocking and a board clear. It is there
/// only in cheat mode.
class Cheat final : public Component {
public:
    SceneObject* m_Panel = nullptr;
    /// Shows and hides the panel.
    SceneObject* button = nullptr;

    void ShowCheatUI();
    void SpeedUpDown();
    void NextStage();
    void PreviousStage();
    /// Both do nothing with a text that is no number.
    void StartStage(std::string_view index);
    void SetStage(std::string_view index);
    void StageItemSet();
    /// Clears the board as two rainbows do. It needs two plain pieces to stand in for them.
    void Boom();

    void Start() override;
    void Update() override;

private:
    bool isBoom = false;
};
