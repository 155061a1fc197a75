#pragma once

#include <array>
#include <vector>

#include "data/Stage.h"
#include "engine/scene/Ref.h"
#include "match/MatchTypes.h"

class Board;
class Item;

/// Keeps the goals and the moves of the stage in play, and says whether it is won or lost. A goal counts at
/// once; what the screen shows follows when the goal's picture has flown there.
class MissionManager final : public Component {
public:
    enum class MoveAddType { None, Continue };

    static constexpr int MaxMissionCount = 4;
    static inline MissionManager* Instance = nullptr;

    /// The goals as they count, and as they are shown.
    std::vector<MissionInfo> List_MsInfo_PC, List_MsInfo_UI;
    /// A time bomb has run out, and no continue has made up for it yet.
    bool IsTimeBombOver = false;
    Ref<Item> TimeBombOver;
    FailType m_FailType = FailType::None;

    /// Completes the record's goals from its layout: the steles, and the counts of blockers, wafer and jam.
    static void CountLayoutGoals(Stage& stage);

    /// The record must outlive the stage; its `limit_Move` is the count of moves left.
    void MissionSetting(Stage& stage);
    /// Ends the flights and the adding of moves.
    void Clear();

    /// One unit of a goal, produced at `target`. What the stage doesn't ask for is ignored.
    void MissionApply(SceneObject* target, MissionType type, MissionKind kind);
    void MissionApply_Stele(SceneObject* target, MissionKind kind, int steletype);
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    /// 0 when there is no such goal.
    int GetMissionLeftCnt(MissionKind kind) const;
    /// A new wave of flights begins.
    void SequenceInit() { oder_speed.fill(0); }
    bool HasFlights() const { return m_FlightCount > 0; }

    /// Notes the first time bomb that has run out, if one has.
    void CheckTimeBombs();
    bool CheckMissionClear() const;
    /// Also sets m_FailType.
    bool CheckMissionFail();
    /// Blows up the time bomb that ran out, if one did.
    void MissionFailAnimation(Action complete);

    void MoveLimitApply();
    /// Counts the moves up on the screen. The turn is held meanwhile. `endAction` may be empty.
    void MoveAddCnt(MoveAddType type, int add, Action endAction = {});
    /// Grants the continue, and then resumes play.
    void ContinueBonus(GameContinueType continueType);

    /// One accepted move has passed.
    void MissionInterval();
    /// Puts a food into the cell if one is due. `istop` is false when a creator asks, for which the spawn
    /// lines don't count.
    bool CreatFoodItem(Board* bd, bool istop);

    void Awake() override { Publish(Instance); }

private:
    /// The index of the goal that took the unit.
    std::optional<int> CountOff(MissionKind kind);
    int NextFlightOrder(int index);
    Action BeginFlight(int index);
    void ShowChange(int index, int change);
    void FoodSetting();
    void CreatFoodItemApply(ItemType type);
    Routine Co_MissionFailAnimation(Action complete);
    Routine Co_MoveAdd(int add, Action endAction);

    Stage* m_stage = nullptr;
    /// For each goal, the place of its next flight in this wave.
    std::array<int, MaxMissionCount> oder_speed{};
    int m_FlightCount = 0;

    /// The food goals, counted down as their pieces are made.
    std::vector<MissionInfo> List_MsInfo_Food;
    /// A food was made since the last swap.
    bool food_Spawn = false;
    int food_Interval = 0, food_SpawnCnt = 0;
};
