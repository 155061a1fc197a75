#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/GameTypes.h"
#include "engine/scene/SceneObject.h"

class Board;
struct MysteryData;
struct S_TreeData;

struct ItemObj {
    ItemType m_ItemType = ItemType::None;
    TemplatePtr m_ItemObj;
};

/// Makes pieces from their templates, and decides when a stage piece may enter the board.
class ItemManager final : public Component {
public:
    static inline ItemManager* Instance = nullptr;

    std::vector<ItemObj> List_Item;

    /// What a mystery piece becomes and what a small tree releases. Never null after Init: a table that can't
    /// be read has no weights, and yields plain pieces.
    std::shared_ptr<MysteryData> m_MysteryData;
    std::shared_ptr<S_TreeData> m_S_TreeData;

    // Falling, in cells per second. The accelerations are added each frame.
    float ExistStartSpeed = 0.5f;
    float CreateAccel = 0.03f;
    float ExistAccel = 0.06f;
    float MaxSpeed = 20;

    /// At the start of each stage.
    void Init();
    /// A pooled piece under the game field, for the caller to Init; null for a kind without a template.
    SceneObject* CreateItem(ItemType type);

    // Whether such a piece may appear in the cell now. A yes counts as one made. `istop` is false when a
    // creator asks, for which the spawn lines don't count.
    bool IsCreateSpiral(const Board* bd, bool istop) { return IsCreate(kSpiral, bd, istop); }
    bool IsCreateDonut(const Board* bd) { return IsCreate(kDonut, bd, true); }
    bool IsCreateTimeBomb(const Board* bd, bool istop) { return IsCreate(kTimeBomb, bd, istop); }
    bool IsCreateMystery(const Board* bd) { return IsCreate(kMystery, bd, true); }
    bool IsCreateChameleon(const Board* bd) { return IsCreate(kChameleon, bd, true); }
    bool IsCreateKey(const Board* bd, bool istop) { return IsCreate(kKey, bd, istop); }

    // One accepted move has passed.
    void Spiral_IntervalApply() { m_Counters[kSpiral].IntervalApply(); }
    void Donut_IntervalApply() { m_Counters[kDonut].IntervalApply(); }
    void TimeBomb_IntervalApply() { m_Counters[kTimeBomb].IntervalApply(); }
    void Mystery_IntervalApply() { m_Counters[kMystery].IntervalApply(); }
    void Chameleon_IntervalApply() { m_Counters[kChameleon].IntervalApply(); }
    void Key_IntervalApply() { m_Counters[kKey].IntervalApply(); }

    void Awake() override;

private:
    enum SpawnKind { kSpiral, kDonut, kTimeBomb, kMystery, kChameleon, kKey, kSpawnKindCount };

    struct SpawnCounter {
        /// Moves since the last one that made such a piece.
        int Interval = 0;
        /// How many this move has made, and whether any.
        int SpawnCnt = 0;
        bool Create = false;

        void IntervalApply();
    };

    bool IsCreate(SpawnKind kind, const Board* bd, bool istop);

    std::array<SpawnCounter, kSpawnKindCount> m_Counters;
};
