/*
 * Runs the refilling and bursting of the field, one pass per frame, until it can hand over to the
 * steps that end a turn. A pass lets food leave, drops pieces, looks for matches at the flagged
 * cells and then serves the rings. Shape tests leave their result in `list_x` and `list_y`, which
 * the marking and effect methods then read, so a group must be marked straight after the test that
 * found it. Flying copies hold the turn, which keeps this step going until they have landed.
 */
#include "match/MatchingStep.h"

#include "abilities/EffectManager.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/items/JellyMon.h"
#include "pieces/panels/RingPanel.h"

namespace {

/// What a match can leave behind, the greatest shape first.
struct Reward {
    ItemType piece;
    std::string_view sound;
};

// The order decides which piece a cell earns, since CheckMatchCondition tries one reward on all
// candidates before the next. Five in a row also passes the test for four, so Rainbow has to come
// first. An empty sound plays nothing.
constexpr Reward kRewards[] = {{ItemType::Rainbow, "5m"}, {ItemType::Bomb, "tm"},
                               {ItemType::Line_C, "tm"},  {ItemType::Line_X, "4m"},
                               {ItemType::Line_Y, "4m"},  {ItemType::Butterfly, "4m"},
                               {ItemType::Normal, ""}};

constexpr float kFoodExitPulse = 1.5f;

// A merging piece is shown by a copy that swells and then flies off, while its cell stays taken.
constexpr float kMergeTime = 0.5f;
constexpr Vec3 kLift{0, 0, -1};
constexpr float kSwellScale = 1.5f, kSwellTime = 0.1f, kTakeOff = 0.15f;

// Times are in seconds; `moveTime` and `scaleTime` both start at kTakeOff, and `linger` is how
// long the copy stays once both are over.
struct Flight {
    float moveTime, endScale, scaleTime, linger;
};
constexpr Flight kIntoMonster{0.22f, 0.5f, 0.17f, 0.05f};
// Take-off at 0.15, arrival at 0.3 and 0.2 of lingering make 0.5, which is kMergeTime, so the copy
// goes when the cell's own piece does.
constexpr Flight kIntoSpecial{0.15f, 1, 0.05f, 0.2f};
// 0.15 + 0.15 + 0.1 = 0.4: the flash comes after the copies arrive and before they vanish at 0.5.
constexpr float kFlashTime = kTakeOff + kIntoSpecial.moveTime + 0.1f;

/// The copy holds the turn, because a mystery piece frees its cell before the flight is over.
void FlyCopy(Board* cell, Vec3 target, const Flight& flight) {
    cell->m_item->SetDestroyTime(kMergeTime, false);
    Item* copy = cell->CreateItem(cell->m_item->m_ItemType, cell->m_item->m_Color);
    copy->Copy(cell->m_item);
    SceneObject* body = copy->Object();
    body->Translate(kLift);
    Tween::Sequence(body)
        .Insert(0, Tween::Scale(body, kSwellScale, kSwellTime).SetEase(Ease::Linear))
        .Insert(kTakeOff, Tween::Move(body, target, flight.moveTime).SetEase(Ease::Linear))
        .Insert(kTakeOff, Tween::Scale(body, flight.endScale, flight.scaleTime).SetEase(Ease::Linear))
        .AppendInterval(flight.linger)
        .OnComplete([copy, hold = MatchManager::Instance->HoldTurn()] { copy->Destroy(); });
}

}  // namespace

void MatchingStep::Step_Process() {
    if (MatchMgr->SpecialEffect || MatchMgr->isSwitching) return;

    CheckFood();
    for (Board* pathEnd : MatchMgr->m_ListDropStart) pathEnd->GravityDropItemRow();
    const bool hasMatched = CheckMatchCondition();
    CheckRing();
    if (hasMatched) {
        MatchMgr->ComboPlus(true);
        MissionMgr->SequenceInit();
    }

    // Stillness alone isn't enough: a copy in flight belongs to no moving cell but still holds the
    // turn.
    if (MatchMgr->IsTurnHeld() || !std::ranges::all_of(MatchMgr->m_ListBoard, &Board::IsStill)) return;
    MatchMgr->ComboText();
    // Before a shuffle the pieces in a loop stay spent, or their next lap would undo the move that it makes.
    if (isItemStep || !MatchMgr->ShufflingCheck()) {
        // Reached when a move was spent or the field has a possible move. With `isItemStep` set,
        // the costlier search of the whole field is skipped.
        for (Board* cell : MatchMgr->m_ListBoard) cell->ForgetJourney();
    }
    MatchMgr->SetStep(StepType::TimeBomb);
}

void MatchingStep::CheckFood() {
    for (Panel* exit : Board::ListFoodArvPanel) {
        Board* cell = exit->m_Board;
        // Food that is still busy is left for a later frame.
        if (!IsFood(cell->ItemKind()) || cell->IsItemBusy()) continue;
        exit->PlaySpriteTweenScale(kFoodExitPulse);
        cell->Take();
    }
}

void MatchingStep::CheckRing() {
    // Runs backwards because the callback erases the ring from this list. Should that happen
    // during the call, only entries already visited shift.
    for (size_t i = Board::ListRingPanel.size(); i-- > 0;) {
        RingPanel* ring = Board::ListRingPanel[i];
        Board* cell = ring->m_Board;
        // Looks for the first source cell with a resting normal piece of the ring's colour that is
        // free to drop. Entries in Drops() can be null.
        const auto feeder = std::ranges::find_if(cell->Drops(), [ring](const Board* source) {
            return source && source->ItemKind() == ItemType::Normal &&
                   source->m_item->m_Color == ring->m_Color && !source->IsItemBusy() &&
                   source->IsPanelItemDrop();
        });
        if (feeder == cell->Drops().end()) continue;
        cell->SeleteDropIndex = static_cast<int>(feeder - cell->Drops().begin());
        ring->Brust(*feeder, [cell, ring](bool, Panel*) {
            cell->IsRingBoard = false;
            std::erase(Board::ListRingPanel, ring);
        });
    }
}

// Works in two passes: the first reduces the flagged cells to those in some shape, the second
// gives out rewards from the greatest down. Only flagged cells can earn a piece, so after a swap
// it tends to appear where the player moved.
bool MatchingStep::CheckMatchCondition() {
    m_Candidates.clear();
    for (Board* cell : MatchMgr->m_ListBoard) {
        if (!cell->IsMatchingCheck) continue;
        // Normal covers every straight shape, since longer runs and crossings contain a line of
        // three; only the square needs its own test.
        cell->IsMatchingCheck =
            !cell->IsItemBusy() && cell->IsNowItemMatch() &&
            (SpecailItemCondition(cell, ItemType::Normal) || SpecailItemCondition(cell, ItemType::Butterfly));
        if (cell->IsMatchingCheck) m_Candidates.push_back(cell);
    }
    if (m_Candidates.empty()) return false;

    for (const Reward& reward : kRewards) {
        for (Board* cell : m_Candidates) {
            // MarkGroup clears the flag of a whole group, so a cell claimed by a greater shape
            // isn't used again for a lesser one.
            if (!cell->IsMatchingCheck || cell->IsItemBusy() || !SpecailItemCondition(cell, reward.piece))
                continue;
            if (!reward.sound.empty()) PlaySound(reward.sound);
            MarkGroup(cell, reward.piece);
        }
    }
    // Candidates that no reward claimed, such as those that became busy meanwhile, still have the
    // flag.
    for (Board* cell : m_Candidates) cell->IsMatchingCheck = false;
    MatchMgr->MatchBrust();
    return true;
}

bool MatchingStep::SpecailItemCondition(const Board* bd, ItemType type) {
    if (type == ItemType::Butterfly) {
        if (!GameManager::Instance->isUseButterFly) return false;
        // MarkGroup appends `list_y` to the group, so a run left from an earlier test would burst
        // along with the square.
        list_y.clear();
        bd->FindMatchesSquare(list_x);
        return !list_x.empty();
    }

    bd->FindMatchesHorizontal(list_x);
    bd->FindMatchesVertical(list_y);
    // The runs leave out the cell itself, hence the 1: three matching neighbours across give 4,
    // enough for Line_Y.
    const size_t across = list_x.size() + 1, down = list_y.size() + 1;
    switch (type) {
        case ItemType::Rainbow: return across >= 5 || down >= 5;
        // Two crossing runs give a Bomb at an L corner. A T or a cross fails IsCorner and falls to
        // Line_C.
        case ItemType::Bomb: return across >= 3 && down >= 3 && IsCorner(bd);
        case ItemType::Line_C: return across >= 3 && down >= 3;
        case ItemType::Line_X: return down >= 4;
        case ItemType::Line_Y: return across >= 4;
        default: return across >= 3 || down >= 3;
    }
}

// True when the cell is at the end of both runs. At X 3, a run over 1 and 2 lies on one side, but
// one over 2 and 4 has the cell in its middle. Both runs must be non-empty, which the size tests
// before the call ensure.
bool MatchingStep::IsCorner(const Board* bd) const {
    // Each run lists one side and then the other.
    return (list_x.front()->X < bd->X) == (list_x.back()->X < bd->X) &&
           (list_y.front()->Y < bd->Y) == (list_y.back()->Y < bd->Y);
}

void MatchingStep::MarkGroup(Board* bd, ItemType type) {
    list_x.push_back(bd);
    list_x.insert(list_x.end(), list_y.begin(), list_y.end());
    const bool leavesPiece = type != ItemType::Normal;
    // A plain match passes null: its pieces don't merge, but a monster in the group still eats.
    SetSpecialEffect(leavesPiece ? bd : nullptr);
    if (leavesPiece) SetSpecailItem(bd, type);

    // One cell with jam is enough for the whole group. It is looked up before the loop starts
    // creating more.
    const bool hasJam = std::ranges::any_of(list_x, &Board::IsJamBoard);
    for (Board* cell : list_x) {
        cell->IsMatchingCheck = false;
        cell->IsMatchBrust = true;
        if (leavesPiece) EffectManager::Instance->BlockEffect(cell->GetBoardPos());
        if (hasJam) cell->JamPanelCreate();
    }
}

// The examined cell gets the new piece if its item can burst and has no successor yet. Otherwise
// it goes to the first cell of the group whose item bursts; if there is none, the reward is lost.
void MatchingStep::SetSpecailItem(Board* bd, ItemType type) {
    if (bd->IsNowItemBrust() && !bd->IsItemHaveNextItem()) {
        bd->m_NextItemType = type;
    } else if (const auto other = std::ranges::find_if(list_x, &Board::IsNowItemBrust);
               other != list_x.end()) {
        (*other)->m_NextItemType = type;
    }
}

void MatchingStep::SetSpecialEffect(const Board* bd) {
    // A monster takes precedence over merging, and only the first one in the group eats.
    const auto eater = std::ranges::find(list_x, ItemType::JellyMon, &Board::ItemKind);
    if (eater != list_x.end()) {
        FeedMonster(static_cast<JellyMon*>((*eater)->m_item));
    } else if (bd) {
        MergeInto(bd);
    }
}

void MatchingStep::FeedMonster(JellyMon* monster) {
    monster->Animation_play();
    const Vec3 mouth = monster->Object()->Position();
    for (Board* cell : list_x) {
        if (!cell->IsNowItemDrop() || cell->ItemKind() == ItemType::JellyMon) continue;
        monster->EatCount();
        FlyCopy(cell, mouth, kIntoMonster);
    }
}

void MatchingStep::MergeInto(const Board* bd) {
    for (Board* cell : list_x) {
        const ItemType kind = cell->ItemKind();
        const bool merges =
            kind == ItemType::Normal || kind == ItemType::JellyBear || kind == ItemType::Chameleon;
        // The target is lifted like the copy, so the flight stays in front of the field.
        if (merges && cell->IsNowItemDrop()) FlyCopy(cell, bd->GetBoardPos() + kLift, kIntoSpecial);
    }
    MatchMgr->Invoke(kFlashTime, [bd] { EffectManager::Instance->ItemChangeEffect(bd->GetBoardPos()); });
}
