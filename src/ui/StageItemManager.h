#pragma once

#include <vector>

#include "data/GameTypes.h"
#include "ui/StageItem.h"

class ParticleSystem;
class UIScrollView;
class UIWrapContent;

/// The world map's list of stages: their records, the recycled rows, the marker on the newest stage, and the
/// showing of what a stage just played has won.
class StageItemManager final : public Component {
public:
    static inline StageItemManager* Instance = nullptr;

    std::vector<StageData> m_StageDatas;
    std::vector<StageItemLien*> m_NewStageItemLiens;
    UIScrollView* m_ScrollView = nullptr;
    UIWrapContent* m_WrapContent = nullptr;
    SceneObject* m_MyCharacter = nullptr;
    UILabel* m_stageText = nullptr;
    ParticleSystem* arrivedeffect = nullptr;
    /// How much of the screen's height is no room for rows to scroll through.
    float m_Margins = 0;

    /// Both are the index of the newest open stage, or `LastStage` when all are cleared. They follow the
    /// stored progress when the marker moves.
    int CurrentStage = 0;
    int TotalnowStage = 0;
    int LastStage = kStageCount;
    /// The stars of the stage just played, from the result window.
    int rewardstar = 0;
    /// The index of the stage being played.
    int nowplaystage = 0;
    /// The scroll position, in the list's units, that shows the first row at the top of its room.
    static constexpr Vec3 kStartPos{0, 190, 0};
    /// Where the rows start; lowered by MyPostionSetting near the end of the list.
    Vec3 StartPos = kStartPos;
    /// The newest stage has just been cleared; from the result window.
    bool IsNewStageClear = false;

    bool isNewStage() const { return nowplaystage == TotalnowStage; }
    /// The number of the stage that Play starts.
    int NewestStage() const { return std::min(TotalnowStage + 1, LastStage); }

    /// Rebuilds every record from the stored progress.
    void Init(bool bRefresh);
    /// Scrolls so that the newest stage is in view, three rows below the first, or as near as the ends allow.
    void MyPostionSetting();
    /// Shows the stars won in the stage just played, and moves the marker on.
    void StageSartSetting(int cnt);
    /// For the result window: notes, in the store too, that the newest stage's gold box is now owed.
    void NewStageCleared();
    /// Writes the Play button's caption.
    void stageStart();
    void OnStageStartButtonClick();
    /// Leaves the map for that stage, if it is open and input is allowed.
    void PlayStage(int stage);

    /// The button of that stage number, or null while it is out of view.
    StageItem* FindStageToStageIndex(int index) const;

    void Awake() override;
    void OnDisable() override;

private:
    StageData* DataOf(int stage);
    void OnInitailizeItem(int wrapIndex, int realIndex);
    /// The row at that scroll position, to the nearest, halves to the even one.
    int PostionToIndex(float posY) const;
    void ItemAllUpdata();
    void PlaceMarker();
    void UpdateStageData(int stageIdx);

    Routine IStarDisplay(int starCount);
    void NowPlay();
    bool StopStarDisplay();
    int TakeOwedGold();
    void NextStageMove();
    void CharactermoveStart();

    RoutineHandle m_StarDisplay;
    bool m_IsShowingStars = false;
};
