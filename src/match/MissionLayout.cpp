// The goals whose counts are not authored but follow from a stage's layout.

#include "match/MissionManager.h"
#include "pieces/Panel.h"
#include "pieces/PanelManager.h"

namespace {

// Order goals that count layers. Cracker is absent because CountOf counts its cells instead.
constexpr std::pair<MissionKind, PanelType> kLayeredBlockers[] = {
    {MissionKind::Bread, PanelType::Bread_Block},
    {MissionKind::LollyCage, PanelType::Lolly_Cage},
    {MissionKind::IceCage, PanelType::Ice_Cage},
    {MissionKind::Bottle, PanelType::Bottle_Cage},
    {MissionKind::S_Tree, PanelType::S_Tree}};

int CountLayers(const Stage& stage, PanelType type) {
    int layers = 0;
    for (const Pannels& cell : stage.panels) {
        // A negative defence counts as none, so it can't reduce the sum: 2, 0 and -1 give 2.
        if (const PanelData* panel = cell.Find(type)) layers += std::max(panel->defence, 0);
    }
    return layers;
}

template <class Test>
int CountCells(const Stage& stage, Test test) {
    return static_cast<int>(std::ranges::count_if(stage.panels, test));
}

// The parts of one stele carry the same cell index in `value`, and only the part lying on that
// cell is counted. Parts on cells 10 and 11 with value 10 make one stele.
int CountSteles(const Stage& stage) {
    int steles = 0;
    for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
        const PanelData* part = stage.panels[cell].Find(PanelType::Stele);
        if (part && part->value == cell) ++steles;
    }
    return steles;
}

// A cell counts for the jam goal if it has layers and none of them rules it out. An empty slot,
// existing jam, an unknown panel, or one that neither can be destroyed nor has both `ItemExist`
// and `TogetherMission` does so. The test for an empty list is needed because all_of is true for
// it.
bool AwaitsJam(const Pannels& cell) {
    return !cell.listinfo.empty() && std::ranges::all_of(cell.listinfo, [](const PanelData& layer) {
        if (layer.paneltype == PanelType::Default_Empty || layer.paneltype == PanelType::Jam) return false;
        const Panel* kind = PanelManager::Instance->GetPanelInfo(layer.paneltype);
        return kind && (kind->PanelDestroy || (kind->ItemExist && kind->TogetherMission));
    });
}

// Every `break` leads to the last line, so a goal that the layout doesn't determine keeps its
// authored count.
int CountOf(const Stage& stage, const MissionInfo& goal) {
    switch (goal.type) {
        case MissionType::OrderN:
            for (const auto& [kind, panel] : kLayeredBlockers) {
                if (goal.kind == kind) return CountLayers(stage, panel);
            }
            if (goal.kind != MissionKind::Cracker) break;
            return CountCells(stage,
                              [](const Pannels& cell) { return cell.Find(PanelType::Cracker) != nullptr; });
        case MissionType::OrderS:
            if (goal.kind != MissionKind::TimeBomb) break;
            return static_cast<int>(std::ranges::count(stage.items, ItemType::TimeBomb));
        case MissionType::Wafer: return CountLayers(stage, PanelType::Wafer_floor);
        case MissionType::IceCream: return CountLayers(stage, PanelType::IceCream_Block);
        case MissionType::Jam: return CountCells(stage, AwaitsJam);
        default: break;
    }
    return goal.count;
}

}  // namespace

void MissionManager::CountLayoutGoals(Stage& stage) {
    std::vector<MissionInfo>& goals = stage.missionInfo;
    const int steles = CountSteles(stage);
    // An authored stele goal is left alone. A new one goes in front, where it survives when
    // MissionSetting cuts the list to its maximum length.
    if (steles > 0 && std::ranges::count(goals, MissionType::Stele, &MissionInfo::type) == 0) {
        goals.insert(goals.begin(), {MissionType::Stele, MissionKind::Stele, steles});
    }
    for (MissionInfo& goal : goals) {
        if (stage.HasMissionType(goal.type)) goal.count = CountOf(stage, goal);
    }
}
