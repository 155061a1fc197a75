#pragma once

/// The stage record: everything authored about one stage. Fields are named as they are stored. A cell's index
/// is x + 9 y, with y = 0 the top row.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/GameTypes.h"
#include "data/WeightTables.h"

/// One part of a conveyer belt, kept as JSON text in its panel's `addData`.
struct ConveyerBeltInfo {
    ConveyerBeltType Type = ConveyerBeltType::Start;
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;
    /// The same on a belt's Start and End.
    int WaropIndex = 0;

    static std::optional<ConveyerBeltInfo> FromText(std::string_view text);
    std::string ToText() const;
    bool operator==(const ConveyerBeltInfo&) const = default;
};

/// One layer of a cell.
struct PanelData {
    PanelType paneltype{};
    /// Hit points; the ColorType of a ring or cracker, the SteleType of a stele, -1 for the floor.
    int defence = 0;
    /// A warp's pair number, or a stele's anchor cell.
    int value = 0;
    std::string addData;

    bool operator==(const PanelData&) const = default;
};

/// The layers of one cell, in the order they are placed.
struct Pannels {
    std::vector<PanelData> listinfo;

    /// The first layer of that kind, or null.
    const PanelData* Find(PanelType type) const;
    bool operator==(const Pannels&) const = default;
};

struct MissionInfo {
    MissionType type = MissionType::OrderN;
    MissionKind kind = MissionKind::None;
    int count = 0;

    void Copy(const MissionInfo& other) { *this = other; }
    bool operator==(const MissionInfo&) const = default;
};

template <class T>
using PerCell = std::array<T, MatchDefine::CellCount>;
/// One flag for each column, or for each row.
using SpawnLine = std::array<bool, MatchDefine::MaxX>;

template <size_t Count, class T>
constexpr std::array<T, Count> FilledWith(T value) {
    std::array<T, Count> filled;
    filled.fill(value);
    return filled;
}

/// How often one kind of stage piece enters the field.
struct SpawnSettings {
    /// With fewer on the field, `SpawnCnt` is ignored.
    int MinExist;
    int MaxExist;
    /// Moves between waves.
    int Interval;
    /// The most in one wave.
    int SpawnCnt;
};

struct Stage {
    static constexpr SpawnLine kEveryRow = FilledWith<MatchDefine::MaxY>(true);
    static constexpr int kJewelCount = 4;

    /// For each cell, the sides that pieces may fall in from; the first is in force at the start.
    std::vector<std::vector<DROP_DIR>> DropDirs;
    bool isUseGravity = false;
    PerCell<Pannels> panels;
    PerCell<ItemType> items = FilledWith<MatchDefine::CellCount>(ItemType::Normal);
    PerCell<ColorType> colors{};
    /// The cells that are highlighted when play begins.
    std::vector<int> focus;

    SpawnLine defaultSpawnLine{}, foodSpawnLine{}, SpiralSpawnLine{}, DonutSpawnLine{}, TimeBombSpawnLine{},
        MysterySpawnLine{}, ChameleonSpawnLine{}, KeySpawnLine{};
    /// The rows count only with `isUseGravity`.
    SpawnLine defaultSpawnLineY = kEveryRow, foodSpawnLineY = kEveryRow, SpiralSpawnLineY = kEveryRow,
              DonutSpawnLineY = kEveryRow, TimeBombSpawnLineY = kEveryRow, MysterySpawnLineY = kEveryRow,
              ChameleonSpawnLineY = kEveryRow, KeySpawnLineY = kEveryRow;

    /// Entry c - 1 says whether colour c is in play.
    std::array<bool, MatchDefine::MaxColor> appearColor{};
    int64_t scoreStar1 = 0, scoreStar2 = 0, scoreStar3 = 0;
    /// During play, the moves left.
    int limit_Move = 0;

    MissionType missionType = MissionType::OrderN;
    bool isOrderNMission = false, isOrderSMission = false, isWaferMission = false, isFoodMission = false,
         isBearMission = false, isIceCreamMission = false, isJamMission = false;
    std::vector<MissionInfo> missionInfo;

    int food_MaxExist = 0, food_Interval = 0, food_SpawnCnt = 0;
    int Spiral_MinExist = 0, Spiral_MaxExist = 0, Spiral_Interval = 0, Spiral_SpawnCnt = 0;
    int Donut_MinExist = 0, Donut_MaxExist = 0, Donut_Interval = 0, Donut_SpawnCnt = 0;
    int TimeBomb_MinExist = 0, TimeBomb_MaxExist = 0, TimeBomb_Interval = 0, TimeBomb_SpawnCnt = 0;
    int TimeBomb_FirstCount = 15;
    int Bear_MaxExist = 0, Bear_Interval = 0, Bear_SpawnCount = 1;
    int IceCream_Interval = 1, IceCreamCreator_Interval = 1;
    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    int Mystery_MinExist = 0, Mystery_MaxExist = 0, Mystery_Interval = 0, Mystery_SpawnCnt = 0;
    int Chameleon_MinExist = 0, Chameleon_MaxExist = 0, Chameleon_Interval = 0, Chameleon_SpawnCnt = 0;
    int Key_MinExist = 0, Key_MaxExist = 0, Key_Interval = 0, Key_SpawnCnt = 0;
    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
    std::array<ItemType, kJewelCount> JewelTreeItem = FilledWith<kJewelCount>(ItemType::Line_X);
    std::array<ColorType, kJewelCount> JewelTreeItemColor = FilledWith<kJewelCount>(ColorType::Rnd);

    /// Appends a plain downward flow for every cell.
    void CreateGravity();

    /// For a kind of kSpawnFields.
    SpawnSettings SpawnOf(ItemType kind) const;
    /// Whether the spawn lines let a plain piece, a food or a kind of kSpawnFields enter at this cell.
    bool MaySpawnAt(ItemType kind, int x, int y) const;
    /// Whether reports of this type count. Steles always do.
    bool HasMissionType(MissionType type) const;
    void SetMissionType(MissionType type, bool counts);

    bool operator==(const Stage&) const = default;
};

/// Where the record keeps the settings of a kind that enters in waves.
struct SpawnFields {
    ItemType kind;
    SpawnLine Stage::*columns, Stage::*rows;
    int Stage::*MinExist, Stage::*MaxExist, Stage::*Interval, Stage::*SpawnCnt;
};

#define SPAWN_FIELDS(Kind)                                                                          \
    SpawnFields {                                                                                   \
        ItemType::Kind, &Stage::Kind##SpawnLine, &Stage::Kind##SpawnLineY, &Stage::Kind##_MinExist, \
            &Stage::Kind##_MaxExist, &Stage::Kind##_Interval, &Stage::Kind##_SpawnCnt               \
    }
inline constexpr std::array kSpawnFields = {SPAWN_FIELDS(Donut),     SPAWN_FIELDS(Spiral),
                                            SPAWN_FIELDS(TimeBomb),  SPAWN_FIELDS(Mystery),
                                            SPAWN_FIELDS(Chameleon), SPAWN_FIELDS(Key)};
#undef SPAWN_FIELDS

/// Null for a kind that doesn't enter in waves.
const SpawnFields* FindSpawnFields(ItemType kind);

/// Why the stage can't be played, or nothing when it can.
std::optional<std::string> FindStageFault(const Stage& stage);
