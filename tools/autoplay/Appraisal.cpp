/*
 * Puts a number on what a burst, a hit or a move is worth at each cell, so that moves can be
 * compared. The constructor turns the open goals into wants, rates panels and pieces by them, adds
 * the ways that food has to travel, and finally lets valuable targets radiate to the cells around
 * them. Each stage reads the tables of the one before, so their order matters. The tables are a
 * snapshot, while some queries also look at the live board; once the field has changed, a new
 * appraisal is needed.
 */
#include "autoplay/Appraisal.h"

#include "autoplay/Driver.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/items/TimeBombItem.h"
#include "pieces/panels/RingPanel.h"
#include "pieces/panels/SimplePanels.h"
#include "pieces/panels/StelePanel.h"

namespace {

using MatchDefine::CellCount;

constexpr float kAnyBurst = 0.1f;
/// Whatever blocks the field is worth removing, goal or not.
constexpr float kObstacle = 0.8f;
// The key's worth also caps what a piece may add to the best target.
constexpr float kKey = 4, kRingFed = 4;
/// A time bomb is worth this divided by the square of the moves it has left.
constexpr float kAlarm = 150;
/// Bursts draw a little worth from the targets near them, where they stir up the next move.
constexpr float kNearness = 0.12f;

/// A food falls a cell for one burst below it; to swap it aside takes luck.
constexpr int kFallEffort = 1, kSwapEffort = 4, kNoWay = 1000;

/// About how hard one unit is to come by.
float UnitWorth(MissionKind kind) {
    using enum MissionKind;
    // Both range checks here rely on the order of the enumeration: a kind inserted between the
    // ends takes on their worth.
    if (kind >= Red && kind <= Orange) return 1;
    if (IsFood(kind)) return 2.5f;
    switch (kind) {
        case Line:
        case Bear:
        case TimeBomb:
        case Bottle: return 7;
        case Cross:
        case Bomb: return 12;
        case Rainbow: return 20;
        default: return kind >= Line_Line && kind <= Rainbow_Rainbow ? 40 : 2.5f;
    }
}

Board& BoardAt(int index) {
    return Driver::BoardAt(Cell::At(index));
}

/// The panel that a burst of the cell would reach, or null.
const Panel* ExposedPanel(const Board& cell) {
    // The back of the list is the top of the stack. A panel that can't burst or has no defence
    // left is looked through, unless it has PanelDestroy set, which ends the search with null.
    for (auto panel = cell.m_listPanel.rbegin(); panel != cell.m_listPanel.rend(); ++panel) {
        if ((*panel)->PanelBrust && (*panel)->Defence > 0) return *panel;
        if ((*panel)->PanelDestroy) break;
    }
    return nullptr;
}

// True once at least one cell of the stele has lost its cover.
bool IsSteleGlimpsed(const Board& cell) {
    const StelePanel* stele = cell.GetPanel<StelePanel>();
    return stele && std::ranges::any_of(stele->m_ListSteleBoard, [](const Board* part) {
               return !part->GetPanel(PanelType::Stele_Hide);
           });
}

bool Feeds(const Board& source, const Board& cell) {
    return cell.HasSeveralDropDirs() ? cell.MayBeFedBy(&source) : cell.GetDropBoard() == &source;
}

}  // namespace

Appraisal::Appraisal() {
    const std::vector<MissionInfo>& goals = MissionManager::Instance->List_MsInfo_PC;
    // Estimates the whole effort still ahead. With 30 red gems and 3 foods to go, red comes to 1 *
    // 1 * 30 = 30 and food to 2.5 * 6 * 3 = 45. Food is then the most work and is wanted at 2.5 *
    // (0.5 + 1) = 3.75, red at 1 * (0.5 + 30 / 45), about 1.17.
    const auto workLeft = [](const MissionInfo& goal) {
        constexpr float kCellsToTravel = 6, kCoversOfStele = 5;
        const float steps = IsFood(goal.kind)                 ? kCellsToTravel
                            : goal.kind == MissionKind::Stele ? kCoversOfStele
                                                              : 1;
        return UnitWorth(goal.kind) * steps * static_cast<float>(goal.count);
    };
    float mostWork = 0;
    for (const MissionInfo& goal : goals) mostWork = std::max(mostWork, workLeft(goal));
    // The goal that is furthest behind comes first.
    for (const MissionInfo& goal : goals) {
        // Met goals keep a want of 0. The check also protects the division, since a goal with a
        // count above 0 has made mostWork positive.
        if (goal.count > 0)
            m_Want[static_cast<int>(goal.kind)] = UnitWorth(goal.kind) * (0.5f + workLeft(goal) / mostWork);
    }

    for (int i = 0; i < CellCount; ++i) {
        const Board& cell = BoardAt(i);
        if (const Panel* panel = ExposedPanel(cell)) m_Panel[i] = PanelWorth(cell, *panel);
        if (cell.IsNowItemBrust()) m_Piece[i] = PieceWorth(cell);
    }
    // Without exits the efforts all stay 0, so OfMoving sees no gain in moving a food.
    if (!Board::ListFoodArvPanel.empty()) {
        MapFoodRoutes();
        ClearWayForFood();
    }
    // Has to follow ClearWayForFood, which still adds to both tables. From here on a place
    // includes its panel, and OfNeighbourHit subtracts it again where only the piece is hit.
    for (int i = 0; i < CellCount; ++i) {
        m_Place[i] += m_Panel[i];
        // The cap keeps one precious piece from dominating: a piece worth 20 counts as 4 here. The
        // pull toward targets isn't included, as it is added later.
        m_BestTarget = std::max(m_BestTarget, m_Place[i] + std::min(m_Piece[i], kKey));
    }
    DrawTowardTargets();
}

float Appraisal::PieceWorth(const Board& cell) const {
    const Item& item = *cell.m_item;
    switch (item.m_ItemType) {
        // Casting the colour works only while the colour members of both enumerations share their
        // values.
        case ItemType::Normal: return kAnyBurst + Want(static_cast<MissionKind>(item.m_Color));
        case ItemType::Donut: return kObstacle + Want(MissionKind::Donut);
        case ItemType::Spiral: return kObstacle + Want(MissionKind::Spiral);
        case ItemType::JellyBear: return kAnyBurst + Want(MissionKind::Bear);
        case ItemType::Key:
            // Grows with the square root of the bottles: a key that no goal asks for is worth 4
            // with one bottle, 8 with four and nothing with none.
            return (kKey + Want(MissionKind::Bottle)) *
                   std::sqrt(static_cast<float>(Board::ListBottlePanel.size()));
        case ItemType::TimeBomb: {
            // Taking at least 1 avoids a division by zero. With 5 moves left the alarm adds 150 /
            // 25 = 6, with 1 move the full 150; a bomb that would go off after the stage's last
            // move adds none.
            const int moves = std::max(static_cast<const TimeBombItem&>(item).TimeBombCnt(), 1);
            const bool outlastsStage = moves > MatchManager::Instance->m_CSD->limit_Move;
            return Want(MissionKind::TimeBomb) +
                   (outlastsStage ? 0 : kAlarm / static_cast<float>(moves * moves));
        }
        default: return kAnyBurst;
    }
}

float Appraisal::PanelWorth(const Board& cell, const Panel& panel) const {
    // A blocker also stands for the goals that it keeps out of reach.
    float beneath = cell.IsJamBoard || cell.IsPanelNeverMission() ? 0 : Want(MissionKind::Jam);
    if (cell.GetPanel(PanelType::Wafer_floor)) beneath += Want(MissionKind::Wafer);
    if (cell.GetPanel(PanelType::Stele_Hide)) beneath += Want(MissionKind::Stele) / 2;
    // A caged piece lends its worth to the cage, so freeing a wanted piece beats breaking an empty
    // cage.
    if (cell.IsPanelCage() && cell.m_item) beneath += PieceWorth(cell);
    // With goals worth 2 beneath, a blocker is rated 0.8 + 0.7 * 2 = 2.2 before its own goal is
    // added.
    const float blocker = kObstacle + 0.7f * beneath;

    switch (panel.m_PanelType) {
        // The wafer and the stele's cover are already counted in beneath, so these two cases
        // return their own worth without the blocker's share.
        case PanelType::Wafer_floor: return Want(MissionKind::Wafer);
        case PanelType::Stele_Hide: return Want(MissionKind::Stele) * (IsSteleGlimpsed(cell) ? 1.5f : 0.6f);
        case PanelType::Bread_Block: return blocker + Want(MissionKind::Bread);
        case PanelType::Lolly_Cage: return blocker + Want(MissionKind::LollyCage);
        case PanelType::Ice_Cage: return blocker + Want(MissionKind::IceCage);
        case PanelType::Cracker: return blocker + Want(MissionKind::Cracker);
        case PanelType::S_Tree: return blocker + Want(MissionKind::S_Tree);
        case PanelType::IceCream_Block: return blocker + kObstacle + Want(MissionKind::IceCream);
        default: return blocker + 2 * kObstacle;  // The cake and the jewel tree pay back.
    }
}

// Spreads backwards from the exits, where the effort is 0. The cell that drops into an exit gets
// 1, and a cell beside that one which doesn't feed it gets 1 + 4 = 5. Cells that aren't reached
// keep kNoWay.
void Appraisal::MapFoodRoutes() {
    m_ToExit.fill(kNoWay);
    std::vector<int> changed;
    const auto offer = [&](const Board* cell, int effort) {
        // Only a strictly smaller effort is accepted and queued again, which is what brings the
        // search to an end.
        if (!cell || cell->IsPanelFixed() || effort >= m_ToExit[cell->Index()]) return;
        m_ToExit[cell->Index()] = effort;
        changed.push_back(cell->Index());
    };
    for (const Panel* exit : Board::ListFoodArvPanel) offer(exit->m_Board, 0);
    // Goes by index because offer appends to the vector during the loop, which would invalidate
    // iterators.
    for (size_t next = 0; next < changed.size(); ++next) {
        const Board& cell = BoardAt(changed[next]);
        const int effort = m_ToExit[cell.Index()];
        offer(cell.GetDropBoard(), effort + kFallEffort);
        for (SQR_DIR side : kSides) {
            const Board* neighbour = cell.Neighbour(side);
            offer(neighbour, effort + (neighbour && Feeds(*neighbour, cell) ? kFallEffort : kSwapEffort));
        }
    }
}

void Appraisal::ClearWayForFood() {
    for (int start = 0; start < CellCount; ++start) {
        if (!IsFood(BoardAt(start).ItemKind())) continue;
        const float worth = Want(FoodKindOf(BoardAt(start).ItemKind()));
        // Follows the food down its falls, each one unit of effort closer to an exit, and credits
        // every cell on the way. The trail stops where only a swap leads on. Several foods on the
        // same way add up.
        for (int at = start, next = 0; next < CellCount; ++next) {
            if (m_ToExit[next] != m_ToExit[at] - kFallEffort || !Feeds(BoardAt(at), BoardAt(next))) continue;
            (BoardAt(next).IsNowItemBrust() ? m_Place : m_Panel)[next] += worth;
            // Moves on to the cell just found and restarts the scan; the loop's increment turns -1
            // into 0.
            at = std::exchange(next, -1);
        }
    }
}

void Appraisal::DrawTowardTargets() {
    PerCell<float> pull{};
    for (int target = 0; target < CellCount; ++target) {
        const bool isPlain = BoardAt(target).ItemKind() == ItemType::Normal;
        // An ordinary gem's own worth is left out, so that only places, special pieces and jam
        // attract.
        const float worth = m_Place[target] + (isPlain ? 0 : m_Piece[target]) + OfJam(Cell::At(target));
        if (worth < 1) continue;
        for (int i = 0; i < CellCount; ++i) {
            const Cell way = Cell::At(i) - Cell::At(target);
            // Distance is counted in steps along rows and columns, and the strongest target wins
            // rather than the sum. A target worth 6 pulls with 6 / 3 = 2 from two steps away,
            // which adds 0.12 * 2 = 0.24 to the place.
            pull[i] = std::max(pull[i], worth / static_cast<float>(1 + std::abs(way.x) + std::abs(way.y)));
        }
    }
    // A loop of its own, because the pulls are computed from m_Place; adding them earlier would
    // let targets amplify each other.
    for (int i = 0; i < CellCount; ++i) {
        if (BoardAt(i).IsItemExist()) m_Place[i] += kNearness * pull[i];
    }
}

float Appraisal::OfNeighbourHit(Cell cell, ColorType color) const {
    const Board& board = Driver::BoardAt(cell);
    // A piece that reacts to its neighbours takes the hit itself, so the panel's share is taken
    // out of the place.
    if (board.IsNowItemBrust() && board.IsItemArountBrust())
        return OfPiece(cell) + OfPlace(cell) - m_Panel[cell.Index()];
    const Panel* panel = ExposedPanel(board);
    if (!panel || !panel->ArountBrust) return 0;
    // A cracker yields only to a burst of its own colour.
    const bool isWrongColor =
        panel->m_PanelType == PanelType::Cracker && static_cast<const CrackerPanel*>(panel)->m_Color != color;
    return isWrongColor ? 0 : m_Panel[cell.Index()];
}

float Appraisal::OfJam(Cell cell) const {
    const Board& board = Driver::BoardAt(cell);
    return Want(MissionKind::Jam) > 0 && !board.IsJamBoard && board.IsJamPanelPossible()
               ? Want(MissionKind::Jam)
               : 0;
}

float Appraisal::OfMoving(Cell from, Cell to) const {
    const Item& item = *Driver::BoardAt(from).m_item;
    if (IsFood(item.m_ItemType)) {
        // Positive when the move brings the food closer. The clamp limits a step to or from an
        // unreachable cell to 4, where the raw difference could be near 1000.
        const int gain = std::clamp(m_ToExit[from.Index()] - m_ToExit[to.Index()], -kSwapEffort, kSwapEffort);
        return Want(FoodKindOf(item.m_ItemType)) * static_cast<float>(gain);
    }
    const bool feedsRing =
        item.m_ItemType == ItemType::Normal &&
        std::ranges::any_of(Board::ListRingPanel, [&](RingPanel* ring) {
            return ring->m_Color == item.m_Color && ring->m_Board->MayBeFedBy(&Driver::BoardAt(to));
        });
    return feedsRing ? kRingFed : 0;
}
