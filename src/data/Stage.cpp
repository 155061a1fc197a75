/*
 * Answers questions about a stage record by mapping an item kind or a mission type to the fields
 * that hold its data. Pointers to members do the mapping: kSpawnFields for kinds that enter in
 * waves, kMissionFlags for mission types.
 */
#include "data/Stage.h"

#include "data/DataManager.h"

namespace {

/// By MissionType; steles have no flag.
constexpr std::array kMissionFlags = {
    &Stage::isOrderNMission, &Stage::isOrderSMission,   &Stage::isWaferMission, &Stage::isFoodMission,
    &Stage::isBearMission,   &Stage::isIceCreamMission, &Stage::isJamMission};

}  // namespace

std::optional<ConveyerBeltInfo> ConveyerBeltInfo::FromText(std::string_view text) {
    return DataManager::Deserialize<ConveyerBeltInfo>(text);
}

std::string ConveyerBeltInfo::ToText() const {
    return DataManager::Serialize(*this);
}

const PanelData* Pannels::Find(PanelType type) const {
    for (const PanelData& panel : listinfo) {
        if (panel.paneltype == type) return &panel;
    }
    return nullptr;
}

const SpawnFields* FindSpawnFields(ItemType kind) {
    for (const SpawnFields& fields : kSpawnFields) {
        if (fields.kind == kind) return &fields;
    }
    return nullptr;
}

void Stage::CreateGravity() {
    // Appends without clearing, so DropDirs must be empty beforehand for entry i to belong to cell
    // i.
    DropDirs.insert(DropDirs.end(), MatchDefine::CellCount, {DROP_DIR::U});
}

SpawnSettings Stage::SpawnOf(ItemType kind) const {
    const SpawnFields* fields = FindSpawnFields(kind);
    if (!fields) return {};
    return {this->*fields->MinExist, this->*fields->MaxExist, this->*fields->Interval,
            this->*fields->SpawnCnt};
}

bool Stage::MaySpawnAt(ItemType kind, int x, int y) const {
    const auto allows = [&](const SpawnLine& columns, const SpawnLine& rows) {
        // The coordinates aren't checked and must lie on the field. Without gravity the column
        // alone decides.
        return columns[x] && (!isUseGravity || rows[y]);
    };
    if (const SpawnFields* fields = FindSpawnFields(kind))
        return allows(this->*fields->columns, this->*fields->rows);
    return IsFood(kind) ? allows(foodSpawnLine, foodSpawnLineY) : allows(defaultSpawnLine, defaultSpawnLineY);
}

bool Stage::HasMissionType(MissionType type) const {
    // Steles must be tested first, since the table has no entry to index for them.
    return type == MissionType::Stele || this->*kMissionFlags[static_cast<size_t>(type)];
}

void Stage::SetMissionType(MissionType type, bool counts) {
    if (type != MissionType::Stele) this->*kMissionFlags[static_cast<size_t>(type)] = counts;
}
