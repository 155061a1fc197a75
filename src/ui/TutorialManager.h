#pragma once

#include <array>

#include "engine/motion/Tween.h"
#include "engine/scene/Ref.h"
#include "ui/TutorialInfo.h"

class Item;
class UILabel;
class UISprite;

/// Runs the tutorial's pages over the stage, and unlocks the boosters as their stages are reached. A page
/// dims the screen but for its cut-outs, and lifts what may be touched in front of the overlay.
class TutorialManager final : public Component {
public:
    /// Null in a scene without tutorial.
    static inline TutorialManager* Instance = nullptr;

    std::vector<TutorialInfo> List_TutoInfo;
    std::array<int, kCashItemCount> TutorialItemUnlockStage{};

    SceneObject* Root = nullptr;
    UISprite* Finger = nullptr;
    SceneObject* Arrow = nullptr;
    SceneObject* TalkBox = nullptr;
    UILabel* m_TalkText = nullptr;
    SceneObject* Character = nullptr;
    SceneObject* Btn_Next = nullptr;
    SceneObject* Btn_Skip = nullptr;
    /// Catches the taps beside the cut-outs; the second one stands in for it on a booster page.
    SceneObject* BGCollider = nullptr;
    SceneObject* BGCollider2 = nullptr;
    TemplatePtr PF_Mask;

    bool isTutorial = false;
    /// The page being shown, or the last one until the next comes.
    const TutorialInfo* CurrentInfo = nullptr;

    static bool IsRunning() { return Instance && Instance->isTutorial; }

    /// False when the stage has no page in that range.
    bool Tutorial_Start(int stage, int start_page, int end_page);
    void Tutorial_Start(const TutorialInfo& info);
    /// Shows the current stage's jelly-monster page, if it has one.
    bool JellyMonPickedUp();
    /// Ends the tutorial at once; for a stage that is left or restarted.
    void Tutorial_End();
    void SwitchingApply(Item* A, Item* B);

    void OnClick_Next();
    void OnClick_Skip();
    void OnClickBg();

    void Awake() override { Publish(Instance); }

private:
    struct Lifted {
        Ref<SceneObject> object;
        float localZ;
    };

    void ApplyItemCover(int stage) const;
    void Tutorial_Set();
    void Tutorial_Init(bool pageinit);
    void ClosePage();
    Routine Co_Tutorial_End();

    void ShowTalkBox();
    void CutOutCells(std::vector<Vec2>& touchPoints);
    void CutOutControls(std::vector<Vec2>& touchPoints);
    void CutOut(Vec2 corner, Vec2 size, float cornerRadius = 0);
    void Lift(SceneObject* object);
    void PointArrow(Vec2 centre, float halfHeight);
    void ShowFinger(const std::vector<Vec2>& touchPoints);
    void ShowButtons(bool isSwipePage);

    std::vector<const TutorialInfo*> List_CurrentInfo;
    size_t CurrentInfoIndex = 0;
    std::vector<Ref<SceneObject>> List_Mask;
    std::vector<Lifted> m_Lifted;
    RoutineHandle m_Closing;
    /// The page's cells that are still to be swapped.
    int TouchedCount = 0;
};
