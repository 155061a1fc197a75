/*
 * Picks the cell that a butterfly flies to. It gathers candidates in order of preference: the open
 * goals of first choice, one goal of second choice, key pieces, panels that can be destroyed, and
 * last any piece that can burst. A later group is looked at only while the list is still empty, so
 * it never dilutes an earlier one. The pick among the candidates is random, and repeated entries
 * weigh more.
 */
#include "abilities/FlyTargets.h"

#include <algorithm>

#include "engine/scene/Random.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/Item.h"
#include "pieces/panels/CakePanel.h"

namespace {

/// A cell that stands in the list twice is twice as likely.
using Targets = std::vector<Board*>;

const auto& Cells() {
    return MatchManager::Instance->m_ListBoard;
}

/// Leaves out a cell that is bursting, or that another butterfly is flying to.
void Add(Board* cell, Targets& targets) {
    if (!cell->IsItemBrusting) targets.push_back(cell);
}

void GetRemainCakeBoard(const CakePanel* CakePanel_A, Targets& targets) {
    for (Board* cell : Cells()) {
        const CakePanel* quarter = cell->IsCakeBoard ? cell->GetPanel<CakePanel>() : nullptr;
        // Quarters belong to the same cake when they share a CakePanel_A.
        if (quarter && quarter->CakePanel_A == CakePanel_A && quarter->Defence != CakePanel::kEaten) {
            Add(cell, targets);
        }
    }
}

/// What stands in the way of a food.
void AddCellsBelow(const Board& food, Targets& targets) {
    for (Board* next : food.DropReference()) {
        if (!next->IsNowBoardBrust()) continue;
        // One quarter in the way stands for its whole cake, so all its uneaten quarters become
        // targets. If two quarters of a cake lie in the way, its cells are listed twice and weigh
        // double.
        if (const CakePanel* quarter = next->GetPanel<CakePanel>()) {
            GetRemainCakeBoard(quarter->CakePanel_A, targets);
        } else {
            Add(next, targets);
        }
    }
}

bool CanTakeJam(const Board& cell) {
    if (cell.IsJamBoard || cell.IsPanelNeverMission()) return false;
    // Only the first panel is looked at. A cell without panels qualifies at once; otherwise that
    // panel must be burstable and have Defence left.
    return cell.m_listPanel.empty() || (cell.m_listPanel[0]->PanelBrust && cell.m_listPanel[0]->Defence > 0);
}

bool Serves(const Board& cell, MissionKind kind) {
    const auto holds = [&](ItemType type) {
        // The burst test comes first, and the piece is read only if it passes.
        return cell.IsNowItemBrust() && cell.m_item->m_ItemType == type;
    };
    const auto has = [&](PanelType type) { return cell.GetPanel(type) != nullptr; };
    // Asked for most panel goals. Wafer and Stele go by IsNowPanelBrustDestroy instead.
    const bool isFree = !cell.IsPanelBrusting;

    if (kind >= MissionKind::Red && kind <= MissionKind::Orange) {
        // The cast needs the colour goals to have the same numbers as the piece colours.
        return holds(ItemType::Normal) && cell.m_item->m_Color == static_cast<ColorType>(kind);
    }
    switch (kind) {
        case MissionKind::Donut: return holds(ItemType::Donut);
        case MissionKind::Spiral: return holds(ItemType::Spiral);
        case MissionKind::TimeBomb: return holds(ItemType::TimeBomb);
        case MissionKind::Bear: return holds(ItemType::JellyBear);
        // A bottle goal is served by hitting a Key piece, not a panel.
        case MissionKind::Bottle: return holds(ItemType::Key);
        case MissionKind::Bread: return isFree && has(PanelType::Bread_Block);
        case MissionKind::LollyCage: return isFree && has(PanelType::Lolly_Cage);
        case MissionKind::IceCage: return isFree && has(PanelType::Ice_Cage);
        case MissionKind::Cracker: return isFree && has(PanelType::Cracker);
        case MissionKind::IceCream: return isFree && has(PanelType::IceCream_Block);
        case MissionKind::S_Tree: return isFree && has(PanelType::S_Tree) && !has(PanelType::Bottle_Cage);
        case MissionKind::Wafer: return has(PanelType::Wafer_floor) && cell.IsNowPanelBrustDestroy();
        case MissionKind::Jam: return isFree && CanTakeJam(cell);
        case MissionKind::Stele:
            return has(PanelType::Stele) && has(PanelType::Stele_Hide) && cell.IsNowPanelBrustDestroy() &&
                   !has(PanelType::Bottle_Cage) && !has(PanelType::Ring);
        default: return false;
    }
}

void GetMissionTargetBoards(MissionKind mskind, Targets& targets) {
    for (Board* cell : Cells()) {
        if (!IsFood(mskind)) {
            if (Serves(*cell, mskind)) Add(cell, targets);
        } else if (IsFood(cell->ItemKind())) {
            // A food is not a target itself; the cells it has to drop through are. Any food on the
            // field counts here, whichever food the goal names.
            AddCellsBelow(*cell, targets);
        }
    }
}

/// The goals that a butterfly turns to only when no other has a target.
bool IsSecondChoice(MissionKind kind) {
    return IsFood(kind) || kind == MissionKind::Stele || kind == MissionKind::Wafer ||
           kind == MissionKind::Jam;
}

// Returns a single goal, in the order food, stele, wafer, jam. Jam needs no entry in the goal
// list, only a butterfly that started from a jammed cell.
MissionKind SecondChoice(const std::vector<MissionInfo>& missions, bool isJam) {
    for (const MissionInfo& mission : missions) {
        if (IsFood(mission.kind) && mission.count > 0) return mission.kind;
    }
    // Only the first stele goal decides; the floors come next.
    const auto stele = std::ranges::find(missions, MissionKind::Stele, &MissionInfo::kind);
    if (stele != missions.end() && stele->count > 0) return MissionKind::Stele;
    for (const MissionInfo& mission : missions) {
        if (mission.kind == MissionKind::Wafer && mission.count > 0) return MissionKind::Wafer;
    }
    return isJam ? MissionKind::Jam : MissionKind::None;
}

void AddPanels(Targets& targets) {
    for (Board* cell : Cells()) {
        if (cell->IsItemBrusting || !cell->IsNowPanelBrustDestroy()) continue;
        if (!cell->IsCakeBoard) {
            Add(cell, targets);
        } else if (const Panel* corner = cell->GetPanel(PanelType::Cake_A)) {
            GetRemainCakeBoard(static_cast<const CakePanel*>(corner), targets);
        }
    }
}

void AddPieces(Targets& targets) {
    for (Board* cell : Cells()) {
        if (cell->IsNowItemBrust()) Add(cell, targets);
    }
}

}  // namespace

Board* GetFlyTargetBoard(bool isJam) {
    const std::vector<MissionInfo>& missions = MissionManager::Instance->List_MsInfo_PC;
    // Looks for the goal whatever its count, so a bottle goal that is already met still rules out
    // the key pieces as a fallback below.
    const bool hasBottleGoal =
        std::ranges::find(missions, MissionKind::Bottle, &MissionInfo::kind) != missions.end();

    Targets targets;
    // All open goals of first choice share one list. Three red pieces and one cracker make four
    // entries, so the cracker is picked one time in four, and a cell that serves two goals is
    // entered twice.
    for (const MissionInfo& mission : missions) {
        if (mission.count > 0 && !IsSecondChoice(mission.kind)) GetMissionTargetBoards(mission.kind, targets);
    }
    if (targets.empty()) GetMissionTargetBoards(SecondChoice(missions, isJam), targets);
    if (targets.empty() && !hasBottleGoal) GetMissionTargetBoards(MissionKind::Bottle, targets);
    if (targets.empty()) AddPanels(targets);
    if (targets.empty()) AddPieces(targets);
    // Null means that no cell qualified at all, and callers must check for it.
    return targets.empty() ? nullptr : Random::Game.Pick(targets);
}
