/*
 * Compares what the running match records about itself with what is really on the field, and puts
 * the first contradiction into words. Each check returns an empty optional when it finds nothing,
 * so the two entry points can chain checks and stop at the first text. FindBrokenInvariant goes
 * from the cheap flags through the cells to the totals and goals. DescribeUnrest reuses just the
 * flag checks and always gives a sentence. Both read the match through its singleton, which must
 * exist by then.
 */
#include "autoplay/Invariants.h"

#include <fmt/format.h>

#include "engine/draw/SpriteRenderer.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/items/JellyBearItem.h"
#include "pieces/items/JellyMon.h"
#include "pieces/items/StageItems.h"
#include "pieces/items/TimeBombItem.h"
#include "pieces/panels/LayeredPanels.h"
#include "pieces/panels/SimplePanels.h"

namespace {

using Fault = std::optional<std::string>;

constexpr float kTolerance = 0.001f;

struct Flag {
    bool isSet;
    const char* name;
};

// The order of the list decides which name is reported when several flags are set.
Fault FirstSet(std::initializer_list<Flag> flags) {
    const auto found = std::ranges::find(flags, true, &Flag::isSet);
    return found == flags.end() ? Fault() : fmt::format("{} is left set", found->name);
}

Fault CheckFlags(const Board& cell) {
    return FirstSet({{cell.IsItemBrusting, "IsItemBrusting"},
                     {cell.IsDropAnim, "IsDropAnim"},
                     {cell.PanelBrustingCount != 0, "PanelBrustingCount"},
                     {cell.IsPanelBrusting, "IsPanelBrusting"},
                     {cell.IsMatchBrust, "IsMatchBrust"},
                     {cell.m_NextItemType != ItemType::None, "m_NextItemType"}});
}

Fault CheckFlags(const MatchManager& match) {
    return FirstSet({{match.SpecialEffect, "SpecialEffect"},
                     {match.isSwitching, "isSwitching"},
                     {JellyMon::JellyMon_Fly, "JellyMon_Fly"},
                     {match.IsTurnHeld(), "a hold on the turn"}});
}

// The panels are checked first, because an empty cell ends the check early and without a fault.
Fault CheckContents(const Board& cell) {
    for (const Panel* panel : cell.m_listPanel) {
        if (!panel->Object()->IsActive())
            return fmt::format("its {} is in the pool", NameOf(panel->m_PanelType));
    }
    const Item* item = cell.m_item;
    if (!item) return std::nullopt;
    const auto fault = [item](const char* what) {
        return fmt::format("its {} {}", NameOf(item->m_ItemType), what);
    };
    // The link must hold both ways: the cell names the piece, and the piece names the cell.
    if (item->m_Board != &cell) return fault("names another cell");
    if (!cell.IsPanelItemExist()) return fault("stands where no piece may");
    // Asks about the whole hierarchy, so a piece under an inactive parent counts as hidden too.
    if (!item->m_SpriteRender->Object()->IsActiveInHierarchy()) return fault("is hidden");
    // Compares x and y alone, and allows for rounding in the float positions.
    if (glm::distance(Vec2(item->Object()->Position()), Vec2(cell.GetBoardPos())) > kTolerance) {
        return fault("is not on it");
    }
    return std::nullopt;
}

template <class Test>
Fault FirstCellFault(const MatchManager& match, Test test) {
    for (const Board* cell : match.m_ListBoard) {
        if (const Fault fault = test(*cell)) return fmt::format("cell {},{}: {}", cell->X, cell->Y, *fault);
    }
    return std::nullopt;
}

// Sets each running counter against a fresh count over the cells. A difference in either direction
// is a fault: a counter of 3 with 2 spirals on the cells is reported as "3 spirals are in use, and
// 2 on the field".
Fault CheckCounts(const MatchManager& match) {
    const auto cells = [&](auto test) { return std::ranges::count_if(match.m_ListBoard, test); };
    const auto pieces = [&](ItemType kind) {
        return std::ranges::count(match.m_ListBoard, kind, &Board::ItemKind);
    };
    const auto panels = [&](PanelType kind) {
        return cells([kind](Board* cell) { return cell->GetPanel(kind); });
    };
    // Counts the active pieces under the field object whether or not a cell refers to them, so the
    // last row below also finds a piece that no cell holds any more.
    const auto piecesInUse = std::ranges::count_if(
        match.m_gameField->Children(),
        [](const SceneObject* object) { return object->IsActive() && object->GetComponent<Item>(); });

    const struct {
        const char* name;
        ptrdiff_t counted, present;
    } counts[] = {
        {"spirals", SpiralItem::m_Count, pieces(ItemType::Spiral)},
        {"donuts", DonutItem::m_Count, pieces(ItemType::Donut)},
        {"time bombs", TimeBombItem::m_Count, pieces(ItemType::TimeBomb)},
        {"mystery pieces", MysteryItem::m_Count, pieces(ItemType::Mystery)},
        {"chameleons", ChameleonItem::m_Count, pieces(ItemType::Chameleon)},
        {"keys", KeyItem::m_Count, pieces(ItemType::Key)},
        {"bears", JellyBearItem::m_Count, pieces(ItemType::JellyBear)},
        {"foods", FoodItem::m_Count, cells([](Board* cell) { return IsFood(cell->ItemKind()); })},
        {"ice creams", IceCreamPanel::m_Count, panels(PanelType::IceCream_Block)},
        {"ice-cream sources", IceCreamCreatorPanel::m_Count, panels(PanelType::IceCream_Creator)},
        {"pieces", piecesInUse, cells([](Board* cell) { return cell->IsItemExist(); })},
    };
    // The total of all pieces comes last, so a wrong counter of one kind is named before the
    // vaguer total.
    for (const auto& [name, counted, present] : counts) {
        if (counted != present)
            return fmt::format("{} {} are in use, and {} on the field", counted, name, present);
    }
    return std::nullopt;
}

// Pairs the two lists by index, so the shown list needs an entry for each goal. During flights the
// shown number may lag behind: a count of 3 shown as 5 passes then, but is a fault once nothing
// flies. Showing 2 is a fault in both cases.
Fault CheckGoals(const MissionManager& missions) {
    for (size_t i = 0; i < missions.List_MsInfo_PC.size(); ++i) {
        const MissionInfo& goal = missions.List_MsInfo_PC[i];
        const int shown = missions.List_MsInfo_UI[i].count;
        if (goal.count < 0 || (missions.HasFlights() ? shown < goal.count : shown != goal.count)) {
            return fmt::format("the {} goal counts {} and shows {}", NameOf(goal.kind), goal.count, shown);
        }
    }
    return std::nullopt;
}

}  // namespace

Fault FindBrokenInvariant() {
    const MatchManager& match = *MatchManager::Instance;
    Fault fault = CheckFlags(match);
    // The lambda picks the overload for cells; the bare name CheckFlags would be ambiguous as a
    // template argument.
    if (!fault) fault = FirstCellFault(match, [](const Board& cell) { return CheckFlags(cell); });
    if (!fault) fault = FirstCellFault(match, CheckContents);
    if (!fault) fault = CheckCounts(match);
    return fault ? fault : CheckGoals(*MissionManager::Instance);
}

std::string DescribeUnrest() {
    const MatchManager& match = *MatchManager::Instance;
    // The cells come before the match here, so a busy cell is named with its coordinates rather
    // than hidden behind a general flag.
    Fault cause = FirstCellFault(match, [](const Board& cell) { return CheckFlags(cell); });
    if (!cause) cause = CheckFlags(match);
    return fmt::format("no rest in state {}, step {}: {}", NameOf(match.m_MatchState),
                       NameOf(match.m_StepType), cause.value_or("nothing is marked as busy"));
}
