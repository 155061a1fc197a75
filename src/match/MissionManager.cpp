/*
 * Keeps the score of a stage: its goals, moves, time bombs and food, and whether it is won or
 * lost. Goals exist twice under the same indices: `List_MsInfo_PC` is counted down at once and
 * decides the outcome, while `List_MsInfo_UI` follows when the collected piece lands.
 * MissionSetting must run first, since nearly everything else reads the stage it stores.
 * MatchManager reports each spent move, which lowers the limit and advances the food interval.
 */
#include "match/MissionManager.h"

#include "abilities/EffectManager.h"
#include "engine/scene/Random.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/items/StageItems.h"
#include "pieces/items/TimeBombItem.h"
#include "ui/UI_ThreeMatch.h"

namespace {

constexpr int kLowMoves = 5;
/// What a continue grants: moves, and time on the bombs.
constexpr int kContinueMoves = 5;
constexpr float kMoveAddBeat = 0.15f;
constexpr int kFlightsInWave = 6;
constexpr float kExplosionFuse = 0.8f, kExplosionTime = 1;

UI_ThreeMatch& MatchUI() {
    return *UI_ThreeMatch::Instance;
}

}  // namespace

void MissionManager::MissionSetting(Stage& stage) {
    // The stage is kept by pointer and its move limit is changed during play, so it must outlive
    // its use here.
    m_stage = &stage;
    m_FailType = FailType::None;
    IsTimeBombOver = false;
    MatchUI().MoveLimitSetting(stage.limit_Move);
    MatchUI().ScoreUIInit();

    // The goals must be final before they are copied: this call can add one and change counts, and
    // FoodSetting reads the same list.
    CountLayoutGoals(stage);
    FoodSetting();
    List_MsInfo_PC = stage.missionInfo;
    if (std::ssize(List_MsInfo_PC) > MaxMissionCount) List_MsInfo_PC.resize(MaxMissionCount);
    List_MsInfo_UI = List_MsInfo_PC;
    MatchUI().MissionInit(List_MsInfo_UI);
    SequenceInit();
}

void MissionManager::Clear() {
    StopAllRoutines();
    // A stopped flight never runs its landing action, so the count has to be reset by hand.
    m_FlightCount = 0;
}

// Goals

std::optional<int> MissionManager::CountOff(MissionKind kind) {
    // Takes one from the first goal of this kind that is still open and returns its index. Goals
    // at zero are passed over, so a count never goes below zero here and surplus pieces yield
    // nullopt.
    for (int index = 0; index < std::ssize(List_MsInfo_PC); ++index) {
        MissionInfo& goal = List_MsInfo_PC[index];
        if (goal.kind != kind || goal.count <= 0) continue;
        --goal.count;
        return index;
    }
    return std::nullopt;
}

void MissionManager::ShowChange(int index, int change) {
    List_MsInfo_UI[index].count += change;
    MatchUI().MissionUpdate(index, List_MsInfo_UI[index]);
}

int MissionManager::NextFlightOrder(int index) {
    // Returns the old value and stores the next, going round from 0 to 5: a stored 5 is returned
    // and 0 takes its place.
    return std::exchange(oder_speed[index], (oder_speed[index] + 1) % kFlightsInWave);
}

// The returned action ends the flight and must run exactly once, or `m_FlightCount` and the shown
// count go wrong.
Action MissionManager::BeginFlight(int index) {
    ++m_FlightCount;
    return [this, index] {
        --m_FlightCount;
        ShowChange(index, -1);
    };
}

void MissionManager::MissionApply(SceneObject* target, MissionType type, MissionKind kind) {
    const std::optional<int> index = m_stage->HasMissionType(type) ? CountOff(kind) : std::nullopt;
    if (!index) return;
    // Jam has no flight, so its shown count drops at once.
    if (kind == MissionKind::Jam) return ShowChange(*index, -1);
    StartRoutine(MatchUI().GetMissionItemAnim(target, *index, kind, NextFlightOrder(*index),
                                              type == MissionType::Food, BeginFlight(*index)));
}

void MissionManager::MissionApply_Stele(SceneObject* target, MissionKind kind, int steletype) {
    const std::optional<int> index = CountOff(kind);
    if (!index) return;
    StartRoutine(MatchUI().GetMissionItemAnim_Stele(target, *index, kind, NextFlightOrder(*index), true,
                                                    steletype, BeginFlight(*index)));
}

// Raises both lists together, so the shown count keeps its distance from the real one while pieces
// are in flight.
void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    if (goal == List_MsInfo_PC.end() || !m_stage->HasMissionType(type)) return;
    goal->count += cnt;
    ShowChange(static_cast<int>(goal - List_MsInfo_PC.begin()), cnt);
}

int MissionManager::GetMissionLeftCnt(MissionKind kind) const {
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    return goal == List_MsInfo_PC.end() ? 0 : goal->count;
}

// Winning and losing

void MissionManager::CheckTimeBombs() {
    for (Item* bomb : MatchManager::Instance->ItemsOf(ItemType::TimeBomb)) {
        // The first bomb at zero or below is enough; the flag then stays until a continue or a new
        // stage.
        if (static_cast<TimeBombItem*>(bomb)->TimeBombCnt() > 0) continue;
        IsTimeBombOver = true;
        TimeBombOver = bomb;
        return;
    }
}

// Goes by the real counts, so it can be true while the last pieces are still flying. It is also
// true without any goals.
bool MissionManager::CheckMissionClear() const {
    return std::ranges::none_of(List_MsInfo_PC, [](const MissionInfo& goal) { return goal.count > 0; });
}

// A bomb that ran out fails the stage even with moves left, and is the reason given when both
// apply. Open goals aren't looked at here.
bool MissionManager::CheckMissionFail() {
    if (!IsTimeBombOver && m_stage->limit_Move > 0) return false;
    m_FailType = IsTimeBombOver ? FailType::TimeBombOver : FailType::Limit_Move;
    return true;
}

void MissionManager::MissionFailAnimation(Action complete) {
    StartRoutine(Co_MissionFailAnimation(std::move(complete)));
}

Routine MissionManager::Co_MissionFailAnimation(Action complete) {
    // At the end of a belt or in a warp, a copy has taken the place of the bomb that ran out.
    if (IsTimeBombOver && !TimeBombOver) CheckTimeBombs();
    if (IsTimeBombOver && TimeBombOver) {
        // The position is copied because the bomb may be gone after the first wait.
        const Vec3 place = TimeBombOver->Object()->Position();
        EffectManager::Instance->BombEffect(place, kWhite);
        co_await Seconds(kExplosionFuse);
        EffectManager::Instance->BigBrustEffect(place);
        PlaySound("timebomb_explode");
        co_await Seconds(kExplosionTime);
    }
    // Runs in every case, at once if there is no bomb to explode.
    complete();
}

// Moves

void MissionManager::MoveLimitApply() {
    if (m_stage->limit_Move <= 0) return;
    MatchUI().MoveLimitSetting(--m_stage->limit_Move);
    // Tests for equality, so the warning comes on the step from 6 to 5 and not again at 4.
    if (m_stage->limit_Move == kLowMoves) MatchUI().MoveWarning();
}

void MissionManager::MoveAddCnt(MoveAddType /*type*/, int add, Action endAction) {
    StartRoutine(Co_MoveAdd(add, std::move(endAction)));
}

Routine MissionManager::Co_MoveAdd(int add, Action endAction) {
    // Lives as long as the routine, so the turn can't end while moves are still being added.
    const TurnHold hold = MatchManager::Instance->HoldTurn();
    // Shared with the callback, which may exist longer than this routine.
    const auto isAnnounced = std::make_shared<bool>(false);
    MatchUI().MoveCountAni(add, [isAnnounced] { *isAnnounced = true; });
    while (!*isAnnounced) co_await NextFrame();

    for (int i = 0; i < add; ++i) {
        MatchUI().MoveLimitSetting(++m_stage->limit_Move);
        co_await Seconds(kMoveAddBeat);
    }
    if (endAction) endAction();
}

void MissionManager::ContinueBonus(GameContinueType continueType) {
    // The enumerators run in two groups of three, so Bomb_MovePlus_Item1, with value 4, is after a
    // bomb and 4 % 3 = 1 bonus piece.
    const bool isAfterBomb = continueType >= GameContinueType::Bomb_MovePlus;
    const int bonusPieces = static_cast<int>(continueType) % kContinueLevels;
    const auto resume = [this, isAfterBomb, bonusPieces] {
        MatchManager* match = MatchManager::Instance;
        // Left set, this would make the next CheckMissionFail fail the stage again.
        IsTimeBombOver = false;
        for (Item* item : match->ItemsOf(ItemType::TimeBomb)) {
            auto* bomb = static_cast<TimeBombItem*>(item);
            const int count = bomb->TimeBombCnt();
            // After a bomb every count grows by 5, so 0 becomes 5 and 3 becomes 8. After running
            // out of moves, only lower counts are raised to 5: 3 becomes 5 and 7 stays.
            if (isAfterBomb || count < kContinueMoves)
                bomb->SetTimeBombCnt(kContinueMoves + (isAfterBomb ? count : 0));
        }
        match->Continue_BonusItem(bonusPieces, [match] { match->SetMatchState(MatchState::Playing); });
    };

    // After a bomb the moves are only topped up to 5: with 2 left, 3 are added; with 8 left the
    // result is -3 and play resumes directly.
    const int moves = isAfterBomb ? kContinueMoves - m_stage->limit_Move : kContinueMoves;
    if (moves > 0) {
        MoveAddCnt(MoveAddType::Continue, moves, resume);
    } else {
        resume();
    }
}

// Food

void MissionManager::FoodSetting() {
    List_MsInfo_Food.clear();
    food_Spawn = false;
    food_Interval = food_SpawnCnt = 0;
    if (!m_stage->isFoodMission) return;
    // These goals count food still to be spawned, unlike `List_MsInfo_PC`, which counts food still
    // to be collected. They are gathered before the loop below, which takes off the food already
    // laid out.
    for (const MissionInfo& goal : m_stage->missionInfo) {
        if (goal.type == MissionType::Food) List_MsInfo_Food.push_back(goal);
    }
    for (ItemType item : m_stage->items) {
        if (IsFood(item)) CreatFoodItemApply(item);
    }
}

void MissionManager::MissionInterval() {
    // The first move after a spawn restarts the wait and the spawn allowance. That same move
    // already counts towards the new interval, provided there is room for more food.
    if (std::exchange(food_Spawn, false)) food_Interval = food_SpawnCnt = 0;
    if (FoodItem::m_Count < m_stage->food_MaxExist) ++food_Interval;
}

bool MissionManager::CreatFoodItem(Board* bd, bool istop) {
    // The stage's spawn places are checked only for `istop`, and with Misson_Food1 for every kind
    // of food.
    if (istop && !m_stage->MaySpawnAt(ItemType::Misson_Food1, bd->X, bd->Y)) return false;
    if (FoodItem::m_Count >= m_stage->food_MaxExist || food_Interval < m_stage->food_Interval ||
        food_SpawnCnt >= m_stage->food_SpawnCnt) {
        return false;
    }

    // One entry per open goal, however many pieces it still needs.
    std::vector<ItemType> owed;
    for (const MissionInfo& goal : List_MsInfo_Food) {
        if (goal.count > 0) owed.push_back(FoodItemOf(goal.kind));
    }
    if (owed.empty()) return false;
    const ItemType food = Random::Game.Pick(owed);
    bd->GenItem(food, ColorType::None, {.falling = true});
    CreatFoodItemApply(food);
    return true;
}

void MissionManager::CreatFoodItemApply(ItemType type) {
    food_Spawn = true;
    ++food_SpawnCnt;
    const auto goal = std::ranges::find_if(List_MsInfo_Food, [type](const MissionInfo& food) {
        return food.kind == FoodKindOf(type) && food.count > 0;
    });
    if (goal != List_MsInfo_Food.end()) --goal->count;
}
