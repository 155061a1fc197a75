// Pointing things out while the stage waits: a possible move, and the cells that the stage wants noticed.

#include "engine/draw/SpriteRenderer.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/Moves.h"

namespace {

constexpr float kPulseTime = 0.7f;
constexpr float kHintScale = 1.2f, kFocusScale = 1.3f;
constexpr float kNudgeLength = 0.05f, kNudgeDepth = -1;

/// Upward on the screen for TOP.
Vec2 Way(SQR_DIR side) {
    switch (side) {
        case SQR_DIR::TOP: return {0, 1};
        case SQR_DIR::BOTTOM: return {0, -1};
        case SQR_DIR::LEFT: return {-1, 0};
        case SQR_DIR::RIGHT: return {1, 0};
        default: return {0, 0};
    }
}

/// The piece to move nudges toward the cell that it would move to.
Vec3 LineNudge(SQR_DIR side) {
    return Vec3(Way(side) * kNudgeLength, kNudgeDepth);
}

/// A combination's partner, on that side of the other piece, nudges toward it from above or below, and
/// outward from beside it.
Vec3 CombinationNudge(SQR_DIR side) {
    return Vec3(Way(side) * Vec2(1, -1) * kNudgeLength, kNudgeDepth);
}

}  // namespace

const std::vector<Board*>& MatchManager::GetHintBoard() {
    if (!FindLineHint() && !FindCombinationHint()) bds.clear();
    return bds;
}

bool MatchManager::FindLineHint() {
    for (auto cell = m_ListBoard.rbegin(); cell != m_ListBoard.rend(); ++cell) {
        for (SQR_DIR side : {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::BOTTOM, SQR_DIR::RIGHT}) {
            bds = GetPossibleMatch(**cell, side);
            if (bds.empty()) continue;
            bds.push_back(*cell);
            direcpos = LineNudge(side);
            return true;
        }
    }
    return false;
}

bool MatchManager::FindCombinationHint() {
    for (auto cell = m_ListBoard.rbegin(); cell != m_ListBoard.rend(); ++cell) {
        for (SQR_DIR side : kSides) {
            Board* partner = (*cell)->Neighbour(side);
            if (!IsPossibleCombin(**cell, partner)) continue;
            bds = {*cell, partner};
            direcpos = CombinationNudge(side);
            return true;
        }
    }
    return false;
}

MatchManager::Highlight MatchManager::Pulse(Item* item, float scale) {
    return {item, Tween::Scale(item->Object(), scale, kPulseTime).SetLoops(kForever, LoopType::Yoyo), {}};
}

void MatchManager::EndHighlights(std::vector<Highlight>& highlights) {
    for (const Highlight& highlight : highlights) {
        highlight.pulse.Kill();
        highlight.nudge.Kill();
        if (!highlight.item) continue;
        highlight.item->Object()->SetLocalScale(1);
        highlight.item->m_SpriteRender->Object()->SetLocalPosition(Vec3(0));
    }
    highlights.clear();
}

void MatchManager::HintOffer() {
    if (m_HintOffer || GetHintBoard().empty()) return;
    for (const Board* cell : bds) List_HintItem.push_back(Pulse(cell->m_item, kHintScale));
    SceneObject* picture = bds.back()->m_item->m_SpriteRender->Object();
    List_HintItem.back().nudge = Tween::MoveLocal(picture, picture->LocalPosition() + direcpos, kPulseTime)
                                     .SetEase(Ease::InOutBack)
                                     .SetLoops(kForever, LoopType::Yoyo);
    m_HintOffer = true;
}

void MatchManager::HintInit() {
    m_HintOffer = false;
    EndHighlights(List_HintItem);
}

void MatchManager::FocusShow() {
    // Like a hint, the focus lasts only while the player's move is awaited.
    if (m_StepType != StepType::Wait) return;
    for (int index : m_CSD->focus) {
        if (Item* item = m_ListBoard[index]->m_item) List_FocusItem.push_back(Pulse(item, kFocusScale));
    }
    m_IsFocus = !List_FocusItem.empty();
}

void MatchManager::FocusInit() {
    m_IsFocus = false;
    EndHighlights(List_FocusItem);
}
