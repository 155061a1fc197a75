/*
 * Moves the jelly bears one place upstream, and then puts new ones on the start panels. Pieces
 * change cells at once and the tweens only bring the picture after them, so the rest of the same
 * walk already sees the new places. Each tween is counted through BeginAnimation, and its
 * completion has to run or the step never hands on. A cell is marked for the match search only
 * when its tween has ended.
 */
#include "match/BearSteps.h"

#include "abilities/EffectManager.h"
#include "engine/scene/Random.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/items/JellyBearItem.h"

namespace {

constexpr float kJumpTime = 0.5f;
constexpr Vec3 kJumpLift{0, 0, -0.3f};
/// It crouches, stretches in flight, and lands.
constexpr float kCrouchTime = 0.1f, kStretchTime = 0.3f;
constexpr float kCrouchHeight = 0.8f, kStretchHeight = 1.1f, kStretchWidth = 0.9f;
constexpr float kStartPulse = 1.5f, kGrowTime = 0.5f;

bool IsBearGoalMet() {
    // Without a bear mission this is false whatever the count says, so bears go on climbing and
    // appearing.
    return MatchManager::Instance->m_CSD->isBearMission &&
           MissionManager::Instance->GetMissionLeftCnt(MissionKind::Bear) <= 0;
}

/// On the field, which leaves out the copies that are merging.
int BearCount() {
    return static_cast<int>(
        std::ranges::count(MatchManager::Instance->m_ListBoard, ItemType::JellyBear, &Board::ItemKind));
}

void TurnPlain(Board* cell) {
    // The colour is copied into the call before GenItem destroys the bear. Going from bear to
    // Normal is the one replacement that skips MissionApply.
    cell->GenItem(ItemType::Normal, cell->m_item->m_Color);
    PlaySound("bear_goal");
}

}  // namespace

void BearJumpStep::ReplaceBear() {
    for (const Item* bear : MatchManager::Instance->ItemsOf(ItemType::JellyBear)) {
        EffectManager::Instance->ItemChangeEffect(bear->m_Board->GetBoardPos());
        TurnPlain(bear->m_Board);
    }
}

void BearJumpStep::Step_Init() {
    AnimatedStep::Step_Init();
    m_Leaving.clear();
}

void BearJumpStep::StartAnimations() {
    // Nothing is counted on this path, so the step hands on in the same call.
    if (IsBearGoalMet()) return ReplaceBear();

    // The walk meets a bear again when the flow has carried it to a later cell.
    std::vector<const Item*> Bears;
    for (Board* cell : MatchMgr->m_ListBoard) {
        if (cell->ItemKind() != ItemType::JellyBear || !cell->IsPanelItemDrop()) continue;
        Item* bear = cell->m_item;
        const bool hasJumped = std::ranges::count(Bears, bear) > 0;
        Board* top = cell->GetDropBoard();
        if (!top || cell->IsWarpOutBoard) {
            // On a belt, a bear at the end of its path stays a bear.
            if (cell->IsConveyerBeltBoard) continue;
            if (hasJumped) {
                // Its jump is still running, so it is only noted here and turns plain when all
                // jumps have landed. A bear that stood here before the walk turns plain at once.
                m_Leaving.emplace_back(bear);
            } else {
                TurnPlain(cell);
            }
        } else if (!hasJumped && top->IsItemExist() && top->IsPanelItemDrop() &&
                   top->ItemKind() != ItemType::JellyBear) {
            // If a bear trades from cell A into a later cell B, this entry keeps it from jumping
            // again when the walk reaches B.
            Bears.push_back(bear);
            JellyBearJump(cell, top, BeginAnimation());
        }
    }
}

void BearJumpStep::OnAnimationsEnded() {
    for (const Ref<Item>& bear : std::exchange(m_Leaving, {})) {
        // A noted bear may be gone or changed by now, and is then passed over.
        if (bear && bear->m_ItemType == ItemType::JellyBear) TurnPlain(bear->m_Board);
    }
}

void BearJumpStep::JellyBearJump(Board* board, Board* top, Action Complete) {
    // From here on `top` holds the bear and `board` the piece it passed. Both cells must have a
    // piece, which the caller has checked.
    board->TradeItems(*top);
    static_cast<JellyBearItem*>(top->m_item)->Animation_play();
    SceneObject* bear = top->m_item->Object();
    bear->Translate(kJumpLift);

    // A piece that a second bear passes in the same turn goes straight to its last place.
    SceneObject* other = board->m_item->Object();
    const Vec3 otherPlace = board->GetBoardPos();
    // The appended parts run from 0 to 0.1, 0.1 to 0.4 and 0.4 to 0.5 seconds. Together they last
    // kJumpTime, so the bear regains its shape just as the move ends; change these times together.
    Tween::Sequence(bear)
        .Append(Tween::ScaleY(bear, kCrouchHeight, kCrouchTime).SetEase(Ease::InQuart))
        .Append(Tween::ScaleY(bear, kStretchHeight, kStretchTime).SetEase(Ease::OutQuart))
        .Append(Tween::ScaleY(bear, 1, kCrouchTime).SetEase(Ease::InQuart))
        .Insert(0, Tween::Move(other, otherPlace, kJumpTime).SetEase(Ease::OutQuart))
        .Insert(0, Tween::Move(bear, top->GetBoardPos() + kJumpLift, kJumpTime).SetEase(Ease::InOutBack))
        .Insert(kCrouchTime, Tween::ScaleX(bear, kStretchWidth, kCrouchTime).SetEase(Ease::OutQuart))
        .Insert(kCrouchTime + kStretchTime, Tween::ScaleX(bear, 1, kCrouchTime).SetEase(Ease::OutQuart))
        .OnComplete([board, top, bear, Complete = std::move(Complete)] {
            // Takes off kJumpLift, which the move kept to its end.
            bear->SetPosition(top->GetBoardPos());
            board->IsMatchingCheck = top->IsMatchingCheck = true;
            Complete();
        });
}

void BearSpawnStep::Step_Init() {
    AnimatedStep::Step_Init();
    Bear_Interval = 0;
}

void BearSpawnStep::StartAnimations() {
    const Stage& stage = *MatchMgr->m_CSD;
    // A turn that stops here doesn't count toward the interval.
    if (Board::ListBearStartPanel.empty() || IsBearGoalMet() || BearCount() >= stage.Bear_MaxExist) return;
    // With an interval of 3, two turns return here and the third brings bears. An interval of 1 or
    // less brings them each time.
    if (++Bear_Interval < stage.Bear_Interval) return;

    Bear_Interval = 0;
    for (Panel* start : ChooseStarts()) {
        // Each spawn fills its cell at once, so the count is taken afresh: with 2 bears, a maximum
        // of 3 and two starts, only the first start gets one.
        if (BearCount() < stage.Bear_MaxExist) JellyBearSpawn(start, BeginAnimation());
    }
}

std::vector<Panel*> BearSpawnStep::ChooseStarts() const {
    // A count of 0 still asks for one bear.
    const size_t wanted = std::max(MatchMgr->m_CSD->Bear_SpawnCount, 1);
    // A copy, so the shuffle leaves the shared list in its order.
    std::vector<Panel*> candidates = Board::ListBearStartPanel, chosen;
    Random::Game.Shuffle(candidates);
    while (!candidates.empty() && chosen.size() < wanted) {
        Panel* start = candidates.back();
        candidates.pop_back();
        const ItemType kind = start->m_Board->ItemKind();
        if (kind == ItemType::None || kind == ItemType::JellyBear) continue;
        // A special piece is covered only when the other starts are too few.
        if (IsSpecial(kind) && candidates.size() + chosen.size() >= wanted) continue;
        chosen.push_back(start);
    }
    // It may hold fewer than wanted, or none; the interval has started over even so.
    return chosen;
}

void BearSpawnStep::JellyBearSpawn(Panel* panel, Action Complete) {
    Board* cell = panel->m_Board;
    auto* bear = static_cast<JellyBearItem*>(cell->GenItem(ItemType::JellyBear, ColorType::Rnd));
    bear->Animation_play();
    PlaySound("bear_jump");
    panel->PlaySpriteTweenScale(kStartPulse);
    // The bear is the cell's piece already, though it is drawn at size 0 until the tween grows it.
    bear->Object()->SetLocalScale(0);
    Tween::Scale(bear->Object(), 1, kGrowTime)
        .SetEase(Ease::OutBack)
        .OnComplete([cell, Complete = std::move(Complete)] {
            cell->IsMatchingCheck = true;
            Complete();
        });
}
