#pragma once

#include <array>
#include <span>

#include "data/GameTypes.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Ref.h"
#include "frame/UI_Base.h"

class Board;
class GoalItem;
class SpriteAnimation;
class Tweener;
class UIGrid;
class UILabel;
class UISprite;
struct MissionInfo;

/// A control of the in-game screen that a tutorial page can point at.
struct TutorialTarget {
    int Stage, Page, Index;
    SceneObject* Obj;
};

/// The in-game screen: moves, score and stars, the goals with their flights (UI_ThreeMatchGoals.cpp) and the
/// boosters (UI_ThreeMatchBoosters.cpp). It decides nothing; the stage controller and the missions push their
/// values into it.
class UI_ThreeMatch final : public UI_Base {
public:
    static inline UI_ThreeMatch* Instance = nullptr;

    SceneObject* m_threeMatchObject = nullptr;
    /// The lower edge of the top bar and the upper edge of the bottom bar.
    SceneObject* m_topPoint = nullptr;
    SceneObject* m_bottomPoint = nullptr;
    /// The parent of pooled captions and flights, above the bars.
    SceneObject* m_Overlay = nullptr;

    std::vector<GoalItem*> m_listGoalItem;
    UIGrid* m_GoalGrid = nullptr;

    UILabel* m_moveLabel = nullptr;
    Tweener* m_movesScale = nullptr;
    Tweener* m_movesRotate = nullptr;
    float m_movesAnimationLoopTime = 3;
    Color m_movesColor, m_movesEffectColor;
    SceneObject* m_moveCountAni = nullptr;
    UILabel* m_moveCountLable = nullptr;
    std::vector<SpriteAnimation*> list_Fire;

    /// The star marks on the gauge, and the stars that light up on them.
    std::array<SceneObject*, 3> m_scoreMarks{}, m_stars{};
    UISprite* m_scoreGauge = nullptr;
    UILabel* m_scoreLabel = nullptr;
    UILabel* m_stage = nullptr;

    std::array<SceneObject*, kCashItemCount> m_cashItemButtons{}, m_cashItemPlus{}, m_cashItemCovers{};
    /// Each label's parent is its badge.
    std::array<UILabel*, kCashItemCount> m_cashItemLabels{};
    /// The scenes played over the cell: hammer, cross bomb, thunder.
    std::array<TemplatePtr, kCashItemCount> PF_Cash;
    /// The dark overlay behind an armed booster or a picked-up jelly monster.
    SceneObject* m_Block = nullptr;
    SceneObject* m_jellyMonText = nullptr;
    SceneObject* m_adBtn = nullptr;
    UIGrid* m_bottomGrid = nullptr;

    std::vector<TutorialTarget> List_Tutorial_Target;
    TemplatePtr PF_GetMissionItem, PF_ComboText, PF_BonusTime, PF_MoveWarning;
    SceneObject* PF_TapToSkip = nullptr;

    CashItem SelectCashItem = CashItem::None;
    /// The booster button pressed last. A press lifts its pictures above the overlay as it arms, and puts
    /// them back as it disarms; those of a booster armed before it stay lifted until its own button does
    /// that.
    SceneObject* SelectCashItemObject = nullptr;
    /// Boosters used in this stage.
    std::array<int, kCashItemCount> m_cashUseCnt{};

    void StartUI() override;
    void EndUI() override;

    /// Resets the screen for a new stage, and ends what the old one still had under way on it.
    void UI_Init();
    void MoveLimitSetting(int cnt);
    void MoveWarning();
    void MoveCountAni(int conut, Action endCall);
    void ScoreUIInit();
    void ScoreUpdate(int score);
    void BonusTime();
    void ShowSkipToStap(bool isActive);
    void ShufflingText();
    void JellyMon_Select(bool selected);

    void MissionInit(std::span<const MissionInfo> listInfo);
    void MissionUpdate(int index, const MissionInfo& info);
    /// The flight of a goal's picture from `target` to slot `index`, for the missions to start. `action` runs
    /// on arrival.
    Routine GetMissionItemAnim(SceneObject* target, int index, MissionKind kind, int sequence, bool scale,
                               Action action);
    Routine GetMissionItemAnim_Stele(SceneObject* target, int index, MissionKind kind, int sequence,
                                     bool scale, int steletype, Action action);
    void ClearMissionItemAnim();

    void CashItemUpdate(int index);
    void TutorialCashItemInit(int index);
    void CashItemSelect(CashItem c_item);
    void CashItemUse(Board* board);

    /// Dispatches on the object's name: "Pause", or "C_Item1" to "C_Item3".
    void ButtonClick(SceneObject* obj);
    void SkipToStap();
    void AdClick();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SceneObject* TakeFromPool(const TemplatePtr& recipe);
    Vec3 FromField(Vec3 world) const;

    void MovesAnimationSetting(bool useFast);
    static void SetStar(SceneObject* star);

    Ref<SceneObject> LaunchGoalSprite(SceneObject* target, std::string_view sprite);
    Routine Co_FlyToGoal(Ref<SceneObject> sprite, Vec3 control, Vec3 goal, float speed, Action action);

    void CashItemInit();
    void Disarm();
    /// Puts every booster button back under the overlay.
    void LowerBoosterButtons();
    void CashItemUseApply();
    Routine C0_CashItemUse(Board* board, CashItem c_item);
    void SetAdBtn();
    Routine ShowAd();
    void AdReward();

    std::vector<Ref<SceneObject>> m_loadedMissionItemTemps;
    /// The scores of the three stars, as parts of the third.
    std::array<float, 3> m_StarFractions{1, 1, 1};
    Tween m_ScorePulse;
    int m_ShownScore = 0;
    /// The special piece that the next video gives.
    int m_adRewardItem = 0;
};
