/*
 * Builds a stage by letting one seeded random stream decide everything, from shape and gravity to
 * panels, pieces, spawn rules and goals. StageMixer starts from a plain stage and changes it step
 * by step, while m_Blocked and m_Caged remember which cells are taken and m_Goals gathers goals to
 * choose from. Because all steps draw from the same stream, adding, removing or reordering a draw
 * changes the stage that a number stands for. The steps also depend on each other: later ones look
 * at the floor, belts and blocked cells that earlier ones left.
 */
#include "autoplay/RandomStage.h"

#include <algorithm>

#include "autoplay/StageLayout.h"
#include "engine/scene/Random.h"

namespace {

using MatchDefine::CellCount;
using MatchDefine::MaxX;
using enum PanelType;

constexpr DROP_DIR kDirections[] = {DROP_DIR::U, DROP_DIR::D, DROP_DIR::L, DROP_DIR::R};

/// A kind of panel that is strewn over single cells, with the most cells and the greatest Defence.
struct Strewn {
    PanelType type;
    int cells, defence;
    MissionKind goal = MissionKind::None;
};

// These share m_Blocked with the cut holes, the large panels and the creators, so two of them
// never meet on a cell.
constexpr Strewn kBlocks[] = {{Default_Empty, 10, 1},
                              {Fixed_Block, 4, 3},
                              {Bread_Block, 8, 5, MissionKind::Bread},
                              {IceCream_Block, 4, 3, MissionKind::IceCream},
                              {IceCream_Creator, 2, 1},
                              {Cracker, 5, 7, MissionKind::Cracker},
                              {S_Tree, 4, 3, MissionKind::S_Tree},
                              {Ring, 3, 7},
                              {Creator_Empty, 2, 1}};
// These exclude only each other, through m_Caged, and may share a cell with a block that keeps its
// floor.
constexpr Strewn kCages[] = {{Lolly_Cage, 8, 2, MissionKind::LollyCage},
                             {Ice_Cage, 8, 3, MissionKind::IceCage},
                             {Bottle_Cage, 4, 3, MissionKind::Bottle}};
// These are strewn without a taken list, so different markings may share a cell.
constexpr Strewn kMarkings[] = {{Wafer_floor, 30, 3, MissionKind::Wafer},
                                {Jam, 8, 1, MissionKind::Jam},
                                {MagicColor, 5, 1},
                                {JellyBearStart, 4, 1, MissionKind::Bear},
                                {FoodArrive, 12, 1, MissionKind::StrawberryCake}};

class StageMixer {
public:
    // The upper end of a range is excluded, so the stage has 4 to 6 colours.
    explicit StageMixer(uint64_t number) : m_Random(number), m_Stage(PlainStage(m_Random.Range(4, 7))) {}

    // The shape comes first, since its holes keep belts and blocks away. Belts precede the large
    // panels and blocks, which avoid them through IsFree. Strewn holes wipe a cell's layers, so
    // they must come before cages, markings and warps. Goals come last, when m_Goals is complete.
    Stage Mix() {
        m_Stage.limit_Move = m_Random.Range(8, 26);
        if (Sometimes()) CutShape();
        MixGravity();
        if (Sometimes()) AddBelts();
        AddLargePanels();
        for (const Strewn& kind : kBlocks) Strew(kind, &m_Blocked);
        if (Sometimes()) AddCreators();
        for (const Strewn& kind : kCages) Strew(kind, &m_Caged);
        for (const Strewn& kind : kMarkings) Strew(kind, nullptr);
        if (Sometimes()) AddWarps();
        AddPieces();
        SetSpawnRules();
        ChooseGoals();
        return m_Stage;
    }

private:
    // True one time in three.
    bool Sometimes() { return m_Random.Range(0, 3) == 0; }
    // From 1 to `most`, both included.
    int UpTo(int most) { return m_Random.Range(1, most + 1); }
    Cell AnyCell() { return Cell::At(m_Random.Range(0, CellCount)); }
    bool Has(Cell cell, PanelType type) const { return m_Stage.panels[cell.Index()].Find(type); }
    bool HasFloor(Cell cell) const { return Has(cell, Default_Full); }
    /// Nothing fills it, and nothing runs or lies there that a block would break.
    bool IsFree(Cell cell) const {
        // The grid test must stay first, because the other two use the cell's index.
        return cell.IsOnGrid() && !m_Blocked[cell.Index()] && !Has(cell, ConveyerBelt);
    }

    /// A smaller field has fewer moves, and so meets the shuffle.
    void CutShape() {
        // The first corner is at most 3 and the last at least 5 on each axis, so a rectangle of at
        // least 3 by 3 remains before single holes are cut. The braces also fix the order of the
        // draws, left to right, which function arguments would not.
        const Cell first{m_Random.Range(0, 4), m_Random.Range(0, 4)},
            last{m_Random.Range(5, MaxX), m_Random.Range(5, MaxX)};
        for (int i = 0; i < CellCount; ++i) {
            const Cell cell = Cell::At(i);
            // Inside the rectangle, one cell in twelve becomes a hole as well. Cells outside it
            // don't use up a draw.
            m_Blocked[i] = cell.x < first.x || cell.x > last.x || cell.y < first.y || cell.y > last.y ||
                           m_Random.Range(0, 12) == 0;
            if (m_Blocked[i]) MakeHole(m_Stage, cell);
        }
    }

    // Styles 0 and 1 leave the plain gravity alone, and 2 turns the whole field one way. Style 3
    // splits it by columns and 4 by rows, 5 gives one cell in six a direction of its own, and 6
    // keeps one main direction. From style 4 on, one cell in eight also gets an additional source.
    void MixGravity() {
        const int style = m_Random.Range(0, 7);
        if (style < 2) return;
        const DROP_DIR main = m_Random.Pick(kDirections), other = m_Random.Pick(kDirections);
        const int split = m_Random.Range(2, MaxX - 1);
        for (int i = 0; i < CellCount; ++i) {
            const Cell cell = Cell::At(i);
            std::vector<DROP_DIR> sources = {main};
            if ((style == 3 && cell.x >= split) || (style == 4 && cell.y >= split)) sources = {other};
            if (style == 5 && m_Random.Range(0, 6) == 0) sources = {m_Random.Pick(kDirections)};
            if (style >= 4 && m_Random.Range(0, 8) == 0) sources.push_back(m_Random.Pick(kDirections));
            SetSources(m_Stage, cell, sources);
        }
        // The corner is at most MaxX - 2, which leaves room for the second column and row.
        if (Sometimes()) AddWhirl({m_Random.Range(0, MaxX - 1), m_Random.Range(0, MaxX - 1)});
        if (m_Random.Range(0, 10) > 0) return;
        for (std::vector<DROP_DIR>& sources : m_Stage.DropDirs) {
            if (Sometimes()) sources.push_back(DROP_DIR::List);
        }
    }

    /// Four cells that feed one another in a circle, one of them also from outside.
    void AddWhirl(Cell corner) {
        // The corner feeds the cell to its right, that one the cell below it, that one the cell to
        // its left, and that one the corner again through D. The corner's U is the way in from
        // outside.
        SetSources(m_Stage, corner, {DROP_DIR::D, DROP_DIR::U});
        SetSources(m_Stage, corner + Cell{1, 0}, {DROP_DIR::L});
        SetSources(m_Stage, corner + Cell{1, 1}, {DROP_DIR::U});
        SetSources(m_Stage, corner + Cell{0, 1}, {DROP_DIR::R});
    }

    void AddBelts() {
        for (int belts = UpTo(2); belts > 0; --belts) {
            std::vector<Cell> path;
            Cell heading = m_Random.Pick(kSideSteps);
            // The walk ends at a cell that isn't free or that it has already visited. The path
            // needs its own test, because its cells become belts only after the walk.
            for (Cell cell = AnyCell(); IsFree(cell) && std::ranges::count(path, cell) == 0;
                 cell = cell + heading) {
                path.push_back(cell);
                // A quarter turn: with y growing downward, {1, 0} becomes {0, 1}, so right turns
                // to down.
                if (Sometimes()) heading = {-heading.y, heading.x};
            }
            // AddBelt needs two cells to know a direction, so a walk that ended sooner is dropped.
            if (path.size() >= 2) AddBelt(m_Stage, path);
        }
    }

    template <class Test>
    static bool Covers(Cell corner, CellSpan size, Test test) {
        // Goes row by row and stops at the first cell that fails. For a size of 2 by 2, i = 3 is
        // the cell {1, 1}.
        for (int i = 0; i < size.x * size.y; ++i) {
            if (!test(corner + Cell{i % size.x, i / size.x})) return false;
        }
        return true;
    }

    void AddLargePanels() {
        for (auto add : {AddCake, AddCake, AddJewelTree}) {
            const Cell corner = AnyCell();
            if (!Sometimes() || !Covers(corner, {2, 2}, [this](Cell cell) { return IsFree(cell); })) continue;
            add(m_Stage, corner);
            // Covers serves as a loop here: the assignment yields true, so it reaches all four
            // cells.
            Covers(corner, {2, 2}, [this](Cell cell) { return m_Blocked[cell.Index()] = true; });
        }
        for (int steles = Sometimes() ? UpTo(3) : 0; steles > 0; --steles) {
            const Cell corner = AnyCell();
            const SteleType shape = m_Random.Pick(kMembers<SteleType>).value;
            // A stele asks for floor and no other stele. It doesn't ask IsFree and doesn't mark
            // its cells as blocked.
            if (Covers(corner, SteleSize(shape), [this](Cell cell) {
                    return cell.IsOnGrid() && HasFloor(cell) && !Has(cell, Stele);
                })) {
                AddStele(m_Stage, corner, shape, UpTo(3));
            }
        }
    }

    /// `taken` keeps the kinds of one family off each other's cells.
    void Strew(const Strewn& kind, PerCell<bool>* taken) {
        if (!Sometimes()) return;
        // The number is one of attempts, not of panels: a draw that hits an unsuitable cell is
        // lost.
        for (int cells = UpTo(kind.cells); cells > 0; --cells) {
            const Cell cell = AnyCell();
            // Strewn holes and hidden sources take the floor away, so later kinds pass those cells
            // by.
            if (!HasFloor(cell) || Has(cell, kind.type) || (taken && (*taken)[cell.Index()])) continue;
            // A block whose type ranks after Stele would be sorted ahead of it in the cell's
            // layers, so it keeps off steles.
            if (taken == &m_Blocked && (!IsFree(cell) || (kind.type > Stele && Has(cell, Stele)))) continue;
            AddPanel(m_Stage, cell, {kind.type, UpTo(kind.defence)});
            if (taken) (*taken)[cell.Index()] = true;
        }
        if (kind.goal != MissionKind::None) m_Goals.push_back(kind.goal);
    }

    void AddCreators() {
        for (int creators = UpTo(4); creators > 0; --creators) {
            const Cell cell = AnyCell();
            if (!IsFree(cell)) continue;
            // Draws from all enumerators between these two, both included, so a panel type
            // inserted between them would be placed here as well.
            const int type =
                m_Random.Range(static_cast<int>(Creator_Key_TimeBomb), static_cast<int>(Creator_Food) + 1);
            AddPanel(m_Stage, cell, {static_cast<PanelType>(type), -1});
            m_Blocked[cell.Index()] = true;
        }
    }

    void AddWarps() {
        for (int warps = UpTo(4); warps > 0; --warps) {
            const Cell in = AnyCell(), out = AnyCell();
            if (HasFloor(in) && HasFloor(out) && !Has(in, Warp_In) && !Has(out, Warp_Out))
                AddWarp(m_Stage, in, out);
        }
    }

    void AddPieces() {
        for (const auto& [kind, name] : kMembers<ItemType>) {
            if (kind == ItemType::CondItem_Last || kind == ItemType::BonusCross ||
                kind == ItemType::BonusBomb)
                continue;
            // Foods are many, so each appears one time in ten, and any other kind one time in
            // three.
            if (m_Random.Range(0, IsFood(kind) ? 10 : 3) > 0) continue;
            for (int pieces = UpTo(4); pieces > 0; --pieces) SetPiece(m_Stage, AnyCell(), kind);
            if (IsFood(kind)) m_Goals.push_back(FoodKindOf(kind));
        }
        if (Sometimes()) m_Stage.focus = {AnyCell().Index(), AnyCell().Index()};
        for (ItemType& jewel : m_Stage.JewelTreeItem)
            jewel = m_Random.Pick(std::array{ItemType::Line_X, ItemType::Line_C, ItemType::Bomb,
                                             ItemType::Butterfly, ItemType::Key, ItemType::JellyMon});
    }

    void SetSpawnRules() {
        // Each group of fields is reached through member pointers, so a new entry in kSpawnFields
        // is mixed without a change here.
        for (const SpawnFields& fields : kSpawnFields) {
            if (!Sometimes()) continue;
            for (bool& column : m_Stage.*fields.columns) column = m_Random.Coin();
            m_Stage.*fields.MinExist = m_Random.Range(0, 3);
            m_Stage.*fields.MaxExist = UpTo(6);
            m_Stage.*fields.Interval = m_Random.Range(0, 3);
            m_Stage.*fields.SpawnCnt = UpTo(2);
        }
        if (Sometimes()) m_Stage.defaultSpawnLine[m_Random.Range(0, MaxX)] = false;
        m_Stage.foodSpawnLine.fill(true);
        for (int* setting : {&m_Stage.food_MaxExist, &m_Stage.food_Interval, &m_Stage.food_SpawnCnt,
                             &m_Stage.Bear_MaxExist, &m_Stage.Bear_Interval, &m_Stage.Bear_SpawnCount,
                             &m_Stage.IceCream_Interval, &m_Stage.IceCreamCreator_Interval}) {
            *setting = UpTo(3);
        }
        m_Stage.TimeBomb_FirstCount = m_Random.Range(4, 25);
        m_Stage.Mystery_SettingType = m_Random.Pick(kMembers<MysterySettingType>).value;
        m_Stage.S_Tree_SettingType = m_Random.Pick(kMembers<S_TreeSettingType>).value;
    }

    void ChooseGoals() {
        // Relies on the numbering of MissionKind, where 1 to AppearColorMin must be goals for
        // colours.
        m_Goals.push_back(static_cast<MissionKind>(UpTo(MatchDefine::AppearColorMin)));
        m_Goals.push_back(m_Random.Pick(
            std::array{MissionKind::Line, MissionKind::Bomb, MissionKind::Line_Line, MissionKind::Rainbow}));
        m_Random.Shuffle(m_Goals);
        // At least two goals are in the list by now. The size drawn is 1 to 3, and the minimum
        // keeps resize from adding empty goals.
        m_Goals.resize(std::min<size_t>(m_Goals.size(), UpTo(3)));
        for (MissionKind kind : m_Goals) AddGoal(m_Stage, kind, UpTo(kind <= MissionKind::Orange ? 50 : 4));
    }

    // Must be declared before m_Stage, whose initializer already draws from it.
    RandomStream m_Random;
    Stage m_Stage;
    // m_Blocked covers cut holes, large panels, blocks and creators. Belts are found through the
    // panels instead.
    PerCell<bool> m_Blocked{}, m_Caged{};
    /// The goals that what has been placed would suit.
    std::vector<MissionKind> m_Goals;
};

}  // namespace

Stage RandomStage(uint64_t number) {
    return StageMixer(number).Mix();
}
