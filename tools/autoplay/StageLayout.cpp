/*
 * Writes stage records directly, one cell at a time. PlainStage gives the base, and the other
 * functions change the stage passed to them. All panels go through AddPanel, which keeps each
 * cell's layers sorted, and all pieces through SetPiece, which keeps kind and colour consistent.
 * Panels that span cells or come in pairs are tied together by a shared number or corner index.
 */
#include "autoplay/StageLayout.h"

#include <algorithm>

namespace {

constexpr int kCakeLayers = 3;

// The four quarter types must follow one another in PanelType, in the order top left, top right,
// bottom left, bottom right.
void AddQuarters(Stage& stage, Cell corner, PanelType first, int defence) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto type = static_cast<PanelType>(static_cast<int>(first) + quarter);
        AddPanel(stage, corner + Cell{quarter % 2, quarter / 2}, {type, defence});
    }
}

int CountPanels(const Stage& stage, PanelType type) {
    return static_cast<int>(
        std::ranges::count_if(stage.panels, [type](const Pannels& cell) { return cell.Find(type); }));
}

// Expects a step along one axis, with y growing downward.
ConveyerBeltDir SideOf(Cell step) {
    using enum ConveyerBeltDir;
    return step.x < 0 ? Left : step.x > 0 ? Right : step.y < 0 ? Top : Bottom;
}

/// Each goal kind has the type of the last of these runs that starts at or before it.
constexpr std::pair<MissionKind, MissionType> kTypeRuns[] = {
    {MissionKind::None, MissionType::OrderN}, {MissionKind::Line, MissionType::OrderS},
    {MissionKind::Wafer, MissionType::Wafer}, {MissionKind::StrawberryCake, MissionType::Food},
    {MissionKind::Bear, MissionType::Bear},   {MissionKind::IceCream, MissionType::IceCream},
    {MissionKind::Jam, MissionType::Jam},     {MissionKind::Stele, MissionType::Stele},
};
static_assert(std::end(kTypeRuns)[-1].first == kMembers<MissionKind>.back().value,
              "the last run holds the last goal kind alone; a kind added after it needs a run of its own");

// The runs must stay in ascending order, because the last one that fits wins. A kind between Line
// and Wafer fits the first two and ends as OrderS.
MissionType TypeOf(MissionKind kind) {
    MissionType type = MissionType::OrderN;
    for (const auto& [first, runType] : kTypeRuns) {
        if (first <= kind) type = runType;
    }
    return type;
}

}  // namespace

Stage PlainStage(int colors) {
    Stage stage;
    stage.CreateGravity();
    stage.panels.fill({{{PanelType::Default_Full, -1}}});
    stage.colors.fill(ColorType::Rnd);
    stage.defaultSpawnLine.fill(true);
    // Opens the first `colors` entries, so the number must not exceed the size of the array.
    std::fill_n(stage.appearColor.begin(), colors, true);
    stage.limit_Move = 30;
    stage.scoreStar1 = 1000;
    stage.scoreStar2 = 10'000;
    stage.scoreStar3 = 20'000;
    return stage;
}

void MakeHole(Stage& stage, Cell cell) {
    AddPanel(stage, cell, {PanelType::Default_Empty, -1});
}

void AddPanel(Stage& stage, Cell cell, PanelData layer) {
    std::vector<PanelData>& layers = stage.panels.at(cell.Index()).listinfo;
    // These two replace the floor, so the old layers and the piece must go before the new layer is
    // inserted.
    if (layer.paneltype == PanelType::Default_Empty || layer.paneltype == PanelType::Creator_Empty) {
        layers.clear();
        SetPiece(stage, cell, ItemType::None);
    }
    // Layers run from the highest type to the lowest, and an equal type goes behind those already
    // there. Adding 7 to 9, 5, 1 gives 9, 7, 5, 1.
    const auto above = std::ranges::find_if(
        layers, [&](const PanelData& other) { return other.paneltype < layer.paneltype; });
    layers.insert(above, std::move(layer));
}

void SetPiece(Stage& stage, Cell cell, ItemType kind, ColorType color) {
    // An empty cell or a colourless kind gets no colour, whatever the caller passed.
    const bool hasColor = kind != ItemType::None && !IsColorless(kind);
    stage.items.at(cell.Index()) = kind;
    stage.colors.at(cell.Index()) = hasColor ? color : ColorType::None;
}

void SetSources(Stage& stage, Cell cell, std::vector<DROP_DIR> sources) {
    stage.isUseGravity = true;
    stage.DropDirs.at(cell.Index()) = std::move(sources);
}

void AddCake(Stage& stage, Cell corner) {
    AddQuarters(stage, corner, PanelType::Cake_A, kCakeLayers);
}

void AddJewelTree(Stage& stage, Cell corner) {
    AddQuarters(stage, corner, PanelType::JewelTree_A, 1);
}

void AddStele(Stage& stage, Cell corner, SteleType shape, int coverLayers) {
    const CellSpan size = SteleSize(shape);
    for (int i = 0; i < size.x * size.y; ++i) {
        const Cell cell = corner + Cell{i % size.x, i / size.x};
        // Each cell stores the shape and the index of the same corner, which ties the parts into
        // one stele.
        AddPanel(stage, cell, {PanelType::Stele, static_cast<int>(shape), corner.Index()});
        AddPanel(stage, cell, {PanelType::Stele_Hide, coverLayers});
    }
}

void AddBelt(Stage& stage, std::span<const Cell> path) {
    // Counts belt cells before adding its own, so belts get different numbers: after a first belt
    // of 4 cells with number 0, the next gets 4.
    const int number = CountPanels(stage, PanelType::ConveyerBelt);
    // An empty path would wrap around here, and a single cell would make the code below read
    // path[1].
    const size_t last = path.size() - 1;
    // For the path (2,3), (3,3), (3,4), the first cell runs from Left to Right, the second from
    // Left to Bottom, and the last from Top to Bottom.
    for (size_t i = 0; i <= last; ++i) {
        // The two ends run straight.
        const Cell back = i > 0 ? path[i - 1] - path[i] : path[0] - path[1];
        const Cell on = i < last ? path[i + 1] - path[i] : path[last] - path[last - 1];
        using enum ConveyerBeltType;
        const ConveyerBeltInfo belt{i == 0 ? Start : i == last ? End : Mid, SideOf(back), SideOf(on), number};
        AddPanel(stage, path[i], {PanelType::ConveyerBelt, -1, 0, belt.ToText()});
    }
}

void AddWarp(Stage& stage, Cell in, Cell out) {
    // Read before either end is added, so that both ends carry the same number.
    const int number = CountPanels(stage, PanelType::Warp_In);
    AddPanel(stage, in, {PanelType::Warp_In, -1, number});
    AddPanel(stage, out, {PanelType::Warp_Out, -1, number});
}

void AddGoal(Stage& stage, MissionKind kind, int count) {
    stage.missionInfo.push_back({TypeOf(kind), kind, count});
    stage.SetMissionType(TypeOf(kind), true);
}
