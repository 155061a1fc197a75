#pragma once

#include "frame/UI_Base.h"

/// The screen between stages. It chooses the one window, if any, that greets the player.
class UI_WorldMap final : public UI_Base {
public:
    static inline UI_WorldMap* Instance = nullptr;

    /// The player only passes through on the way to the next stage. It holds for one entry.
    bool isNextLevel = false;

    void StartUI() override;
    void EndUI() override {}
    /// Brings the list, the music and the bars up to date.
    void MyDataSetting();

    void Awake() override { Publish(Instance); }

private:
    static void Greet();
};
