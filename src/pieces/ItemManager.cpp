/*
 * Creates pooled pieces by kind and rations the stage pieces. A request passes through IsCreate,
 * which weighs the stage's limits against the number alive and the kind's counter; each accepted
 * move then advances that counter through IntervalApply.
 */
#include "pieces/ItemManager.h"

#include "data/DataManager.h"
#include "frame/ObjectPool.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/items/JellyMon.h"
#include "pieces/items/StageItems.h"
#include "pieces/items/TimeBombItem.h"

namespace {

struct SpawnRule {
    ItemType type;
    // A pointer, so that each check reads the number alive at that moment.
    const int* liveCount;
    bool spawnsInBonusTime;
};

/// In the order of ItemManager::SpawnKind.
constexpr SpawnRule kSpawnRules[] = {
    {ItemType::Spiral, &SpiralItem::m_Count, true},        {ItemType::Donut, &DonutItem::m_Count, true},
    {ItemType::TimeBomb, &TimeBombItem::m_Count, false},   {ItemType::Mystery, &MysteryItem::m_Count, false},
    {ItemType::Chameleon, &ChameleonItem::m_Count, false}, {ItemType::Key, &KeyItem::m_Count, false},
};

}  // namespace

void ItemManager::Awake() {
    Publish(Instance);
    // The press and the jelly monsters' state are static and would otherwise outlive the scene's
    // objects.
    AtDestruction([] {
        Item::ClearTouch();
        JellyMon::Clear();
    });
}

void ItemManager::Init() {
    // The other three kinds count on from the stage before.
    for (SpawnKind kind : {kSpiral, kDonut, kTimeBomb}) {
        m_Counters[kind].Interval = 0;
        m_Counters[kind].SpawnCnt = 0;
    }
    // The tables are loaded once and kept for the following stages.
    if (!m_MysteryData) m_MysteryData = std::make_shared<MysteryData>(DataManager::LoadMysteryData());
    if (!m_S_TreeData) m_S_TreeData = std::make_shared<S_TreeData>(DataManager::LoadSTreeData());
}

SceneObject* ItemManager::CreateItem(ItemType type) {
    for (const ItemObj& entry : List_Item) {
        if (entry.m_ItemType == type) {
            return ObjectPool::instance->GetObject(entry.m_ItemObj, MatchManager::Instance->m_gameField);
        }
    }
    return nullptr;
}

bool ItemManager::IsCreate(SpawnKind kind, const Board* bd, bool istop) {
    const SpawnRule& rule = kSpawnRules[kind];
    const Stage& stage = *MatchManager::Instance->m_CSD;
    if (istop && !stage.MaySpawnAt(rule.type, bd->X, bd->Y)) return false;
    // No key is made while the board has no bottle panel.
    if (kind == kKey && Board::ListBottlePanel.empty()) return false;

    const SpawnSettings limits = stage.SpawnOf(rule.type);
    SpawnCounter& counter = m_Counters[kind];
    // These two limits hold without exception.
    if (*rule.liveCount >= limits.MaxExist || counter.Interval < limits.Interval) return false;
    // Below MinExist the count per move is waived. With MinExist 2, SpawnCnt 1 and one already
    // made, another may come while one is alive, but not while two are.
    if (*rule.liveCount >= limits.MinExist && counter.SpawnCnt >= limits.SpawnCnt) return false;
    if (!rule.spawnsInBonusTime && MatchManager::Instance->m_MatchState == MatchState::BonusTime)
        return false;

    // Only a yes reaches the counter, so a refused request costs nothing.
    counter.Create = true;
    ++counter.SpawnCnt;
    return true;
}

void ItemManager::SpawnCounter::IntervalApply() {
    // The move that made a piece already counts as the first of the new interval: with an Interval
    // of 3 the counter then reads 1, 2, 3, and the next piece may come after the third call.
    if (Create) *this = {};
    ++Interval;
}
