// What a stage record must satisfy to be played. The rest of the game relies on it and checks nothing again.

#include <fmt/format.h>

#include <algorithm>

#include "data/Stage.h"

namespace {

using Fault = std::optional<std::string>;
using MatchDefine::CellCount;
using MatchDefine::MaxX;
using MatchDefine::MaxY;

/// Beyond any real stage; it keeps the sums of counts from overflowing.
constexpr int kMaxCount = 1'000'000;
/// With two, a cascade on a full field never dies out.
constexpr int kMinColors = 3;

// Cells are numbered row by row, so the remainder by MaxX is the column and the quotient the row.
// The starting cell must already lie in the grid; only the cell it leads to is tested.
std::optional<int> CellFrom(int cell, CellSpan step) {
    const int x = cell % MaxX + step.x;
    const int y = cell / MaxX + step.y;
    // Column and row are tested apart. A step left from column 0 would otherwise yield the number
    // of the last cell in the row above.
    if (x < 0 || x >= MaxX || y < 0 || y >= MaxY) return std::nullopt;
    return x + MaxX * y;
}

/// Null, too, outside the grid.
const PanelData* PanelAt(const Stage& stage, int cell, CellSpan step, PanelType type) {
    const std::optional<int> other = CellFrom(cell, step);
    return other ? stage.panels[*other].Find(type) : nullptr;
}

// Each cell adds at most one to the count, whatever its number of panels, because only the panel
// that Find returns is tested.
template <class Test>
int CountPanels(const Stage& stage, PanelType type, Test test) {
    return std::count_if(stage.panels.begin(), stage.panels.end(), [&](const Pannels& layers) {
        const PanelData* panel = layers.Find(type);
        return panel && test(*panel);
    });
}

// The ranges lean on the order of PanelType's members: a kind inserted between their ends counts
// as filling its cell. ConveyerBelt and MagicColor are named as exceptions and leave room for a
// piece.
bool FillsCell(PanelType type) {
    using enum PanelType;
    if (type == Default_Empty || type == Creator_Empty) return true;
    if (type >= Creator_Key_TimeBomb && type <= Creator_Food) return true;
    return type >= Fixed_Block && type <= JewelTree_D && type != ConveyerBelt && type != MagicColor;
}

// True also for a cell without panels. CheckBelt demands it of a belt's cell, and CheckCell looks
// at a piece only where it is true.
bool HoldsPiece(const Pannels& layers) {
    return std::none_of(layers.listinfo.begin(), layers.listinfo.end(),
                        [](const PanelData& panel) { return FillsCell(panel.paneltype); });
}

bool NeedsColor(ItemType type) {
    return type != ItemType::None && !IsColorless(type);
}

// The range tests come first, so that NameOf is only asked about a kind known to be real. Without
// a colour, only ItemType::None and the colourless kinds can pass.
Fault CheckPiece(ItemType type, ColorType color) {
    if (PositionOf(type) < 0 || type == ItemType::CondItem_Last) return "the piece is of no real kind";
    if (PositionOf(color) < 0) return "the piece's colour is out of range";
    if (color == ColorType::None && NeedsColor(type))
        return fmt::format("a {} piece needs a colour", NameOf(type));
    return std::nullopt;
}

// List is a marker and not a direction, so an empty list fails and so does one with nothing but
// markers. One List beside one real direction gives two entries and one marker, which passes.
Fault CheckDirections(const std::vector<DROP_DIR>& directions) {
    const auto markers = std::count(directions.begin(), directions.end(), DROP_DIR::List);
    if (std::ssize(directions) == markers) return "it has no drop direction";
    if (markers > 1) return "its drop directions hold List twice";
    return std::nullopt;
}

/// A cake or a jewel tree: four kinds in a row, from `first`, on a block of two by two.
Fault CheckQuarter(const Stage& stage, int cell, PanelType type, PanelType first) {
    // Which quarter this panel is: the remainder by 2 is its column in the block, the quotient its
    // row. For the last kind `own` is 3, so quarter 0 is sought at step (-1, -1) and quarter 3 at
    // (0, 0), the panel's own cell.
    const int own = static_cast<int>(type) - static_cast<int>(first);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto wanted = static_cast<PanelType>(static_cast<int>(first) + quarter);
        if (!PanelAt(stage, cell, {quarter % 2 - own % 2, quarter / 2 - own / 2}, wanted)) {
            return fmt::format("{} lacks its {}", NameOf(type), NameOf(wanted));
        }
    }
    return std::nullopt;
}

// A stele's parts all carry the anchor's cell number in `value`; the part at the anchor also gives
// the shape, in `defence`. The whole shape is walked again for each part.
Fault CheckStele(const Stage& stage, int cell, int anchor) {
    // The anchor comes straight from the record and is the index in the next statement, so its
    // range has to be tested first.
    if (anchor < 0 || anchor >= CellCount) return "the stele's anchor is out of range";
    const PanelData* head = stage.panels[anchor].Find(PanelType::Stele);
    if (!head || head->value != anchor) return "the stele's anchor holds no such stele";

    const CellSpan size = SteleSize(static_cast<SteleType>(head->defence));
    bool coversCell = false;
    // Runs over the shape row by row. In one that is 2 wide and 3 high, i = 3 becomes the step (1,
    // 1).
    for (int i = 0; i < size.x * size.y; ++i) {
        const std::optional<int> covered = CellFrom(anchor, {i % size.x, i / size.x});
        if (!covered) return "the stele reaches off the grid";
        const PanelData* part = stage.panels[*covered].Find(PanelType::Stele);
        if (!part || part->value != anchor) return "the stele is incomplete";
        // A stray part can name the anchor of a complete stele and yet lie outside its shape. Each
        // test in the loop then passes, and only this flag reveals it.
        coversCell |= covered == cell;
    }
    return coversCell ? Fault() : "the stele's shape doesn't cover this cell";
}

// Nothing comes back both when no belt lies there and when its description can't be read, so the
// caller treats either as a gap.
std::optional<ConveyerBeltInfo> BeltBeside(const Stage& stage, int cell, ConveyerBeltDir side) {
    const PanelData* panel = PanelAt(stage, cell, StepToward(side), PanelType::ConveyerBelt);
    return panel ? ConveyerBeltInfo::FromText(panel->addData) : std::nullopt;
}

// Looks at this part's own links and, for a start or an end, at its partner. The other parts are
// checked when their cells have their turn.
Fault CheckBelt(const Stage& stage, int cell, const PanelData& panel) {
    using enum ConveyerBeltType;
    const auto opposite = [](ConveyerBeltDir side) { return Extensions::Next(Extensions::Next(side)); };

    const auto belt = ConveyerBeltInfo::FromText(panel.addData);
    if (!belt) return "the belt's description can't be read";
    if (!HoldsPiece(stage.panels[cell])) return "the belt runs through a cell that holds no piece";
    if (belt->Type != Start) {
        const auto before = BeltBeside(stage, cell, belt->Dir_In);
        // The neighbour must point back at this part. If this one is entered from the left, the
        // belt on its left has to leave to the right; an End there leads nowhere and doesn't
        // count.
        if (!before || before->Type == End || before->Dir_Out != opposite(belt->Dir_In)) {
            return "no belt leads into this part";
        }
    }
    if (belt->Type != End) {
        const auto after = BeltBeside(stage, cell, belt->Dir_Out);
        if (!after || after->Type == Start || after->Dir_In != opposite(belt->Dir_Out))
            return "the belt leads nowhere";
    }
    if (belt->Type == Mid) return std::nullopt;
    // A start counts the ends of its number, and an end the starts. With two starts and one end
    // each start finds its one partner, but the end finds two and reports the fault.
    const int partners = CountPanels(stage, PanelType::ConveyerBelt, [&](const PanelData& otherPanel) {
        const auto other = ConveyerBeltInfo::FromText(otherPanel.addData);
        return other && other->WaropIndex == belt->WaropIndex &&
               other->Type == (belt->Type == Start ? End : Start);
    });
    return partners == 1 ? Fault() : "the belt needs one start and one end of its number";
}

Fault CheckJewels(const Stage& stage) {
    for (int i = 0; i < Stage::kJewelCount; ++i) {
        // Has to be refused here, because CheckPiece accepts None as an empty place.
        if (stage.JewelTreeItem[i] == ItemType::None) return "the jewel tree has no piece to release";
        if (Fault fault = CheckPiece(stage.JewelTreeItem[i], stage.JewelTreeItemColor[i])) {
            return "JewelTreeItem: " + *fault;
        }
    }
    return std::nullopt;
}

Fault CheckPanel(const Stage& stage, int cell, const PanelData& panel) {
    using enum PanelType;
    const PanelType type = panel.paneltype;
    if (PositionOf(type) < 0) return "a panel is of no kind";
    // Find returns one panel for a kind, so of two alike at least one has another address. This
    // works only while `panel` refers into the stage itself; a copy would always fail.
    if (stage.panels[cell].Find(type) != &panel) return fmt::format("it holds {} twice", NameOf(type));
    if (panel.defence > kMaxCount) return "a panel has too many layers";

    if (type >= Cake_A && type <= Cake_D) return CheckQuarter(stage, cell, type, Cake_A);
    if (type >= JewelTree_A && type <= JewelTree_D) {
        // The jewels are looked at only when a jewel tree is present, so a stage without one may
        // leave them unset.
        const Fault fault = CheckQuarter(stage, cell, type, JewelTree_A);
        return fault ? fault : CheckJewels(stage);
    }
    if (type == Stele) return CheckStele(stage, cell, panel.value);
    if (type == ConveyerBelt) return CheckBelt(stage, cell, panel);
    // These two keep a colour in `defence`. Position 0 is refused along with values out of range.
    if ((type == Ring || type == Cracker) && PositionOf(static_cast<ColorType>(panel.defence)) < 1) {
        return fmt::format("the colour of its {} is out of range", NameOf(type));
    }
    // Warps belong together by equal `value`; a single matching exit is enough.
    const auto isPartner = [&](const PanelData& exit) { return exit.value == panel.value; };
    if (type == Warp_In && CountPanels(stage, Warp_Out, isPartner) == 0) return "the Warp_In has no Warp_Out";
    return std::nullopt;
}

Fault CheckCell(const Stage& stage, int cell) {
    if (!stage.DropDirs.empty()) {
        if (Fault fault = CheckDirections(stage.DropDirs[cell])) return fault;
    }
    for (const PanelData& panel : stage.panels[cell].listinfo) {
        if (Fault fault = CheckPanel(stage, cell, panel)) return fault;
    }
    // A piece recorded under a panel that fills the cell is not examined.
    return HoldsPiece(stage.panels[cell]) ? CheckPiece(stage.items[cell], stage.colors[cell]) : Fault();
}

Fault CheckWhole(const Stage& stage) {
    // Only a stage without gravity may leave the directions out, and then entirely. A partly
    // filled list is refused either way, since CheckCell indexes it by cell as soon as it isn't
    // empty.
    const bool mayLackDirections = !stage.isUseGravity && stage.DropDirs.empty();
    if (stage.DropDirs.size() < CellCount && !mayLackDirections) {
        return fmt::format("DropDirs: expected {} entries, found {}", CellCount, stage.DropDirs.size());
    }
    if (std::count(stage.appearColor.begin(), stage.appearColor.end(), true) < kMinColors) {
        return "fewer than three colours are in play";
    }
    if (std::none_of(stage.panels.begin(), stage.panels.end(), HoldsPiece)) return "no cell can hold a piece";
    for (int cell : stage.focus) {
        if (cell < 0 || cell >= CellCount) return fmt::format("the focus cell {} is out of range", cell);
    }
    for (int count : {stage.limit_Move, stage.TimeBomb_FirstCount}) {
        if (count < 0 || count > kMaxCount) return "the moves or the time bombs' count are out of range";
    }
    for (const MissionInfo& mission : stage.missionInfo) {
        if (mission.count < 0 || mission.count > kMaxCount) return "a goal's count is out of range";
        if (mission.type == MissionType::Food && !IsFood(mission.kind)) return "a Food goal asks for no food";
    }
    return std::nullopt;
}

}  // namespace

// Reports the first fault found. CheckWhole must come first: it ensures that DropDirs, unless
// empty, has an entry for each cell that CheckCell looks up.
std::optional<std::string> FindStageFault(const Stage& stage) {
    if (Fault fault = CheckWhole(stage)) return fault;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (Fault fault = CheckCell(stage, cell))
            return fmt::format("cell {},{}: {}", cell % MaxX, cell / MaxX, *fault);
    }
    return std::nullopt;
}
