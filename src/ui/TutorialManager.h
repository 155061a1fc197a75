#pragma once

#include "engine/scene/Component.h"

class Item;
class TutorialInfo;

/// Runs the tutorial's pages over the stage, and unlocks the boosters as their stages are reached.
class TutorialManager final : public Component {
public:
    /// Null in a scene without tutorial.
    static inline TutorialManager* Instance = nullptr;

    bool isTutorial = false;

    static bool IsRunning() { return Instance && Instance->isTutorial; }

    /// False when the stage has no page in that range.
    bool Tutorial_Start(int stage, int start_page, int end_page);
    void Tutorial_Start(const TutorialInfo& info);
    /// Ends the tutorial at once; for a stage that is left or restarted.
    void Tutorial_End();
    void SwitchingApply(Item* A, Item* B);

    void OnClick_Next();
    void OnClick_Skip();
    void OnClickBg();
};
