#pragma once

#include "engine/scene/Component.h"

enum class GAMESTATE { Main, WorldMap, ThreeMatch };

/// One of the three screens. The frame activates the current one's object and deactivates the others.
class UI_Base : public Component {
public:
    GAMESTATE m_GameState = GAMESTATE::Main;

    /// The screen has become the current one.
    virtual void StartUI() = 0;
    /// It stops being the current one.
    virtual void EndUI() = 0;

    void OnDestroy() override { EndUI(); }
};
