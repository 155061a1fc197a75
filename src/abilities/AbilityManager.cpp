/// What the abilities share: their life cycle, the shake and the sweeps.

#include "abilities/AbilityManager.h"

#include "abilities/Bursts.h"
#include "abilities/EffectManager.h"
#include "engine/scene/Random.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "pieces/panels/CakePanel.h"

namespace {

// Carries bursts outward from a centre cell and jolts the pieces' pictures for a shake. Sweep and
// BigSweep start a routine for each direction or lane, which walks from neighbour to neighbour
// through SweepOver until the field ends or a cell stops it. Both kinds of sweep routine hold the
// turn for themselves, so it stays open until the last has finished. Start must have fetched the
// managers before an ability runs.
constexpr int kShakeFrames = 6;
constexpr float kLeastShake = 0.02f;
constexpr float kFirstDiagonalBeat = 0.06f;

float Jolt(float power) {
    const float size = Random::Visual.Range(kLeastShake, power);
    return Random::Visual.Coin() ? size : -size;
}

void OffsetPictures(const MatchManager& match, Vec2 offset) {
    for (const Board* board : match.m_ListBoard) {
        if (!board->m_item) continue;
        SceneObject* picture = board->m_item->Picture();
        // The offset replaces x and y instead of adding to them, so jolts do not pile up and the
        // closing zero offset puts the pictures back.
        picture->SetLocalPosition(Vec3(offset, picture->LocalPosition().z));
    }
}

/// Bursts one cell of a sweep and carries the jam on. False when the sweep ends here.
bool SweepOver(Board* cell, bool& jam) {
    // The burst comes before the test, so the cell that stops a sweep is still hit.
    BurstInRange(cell);
    if (cell->ItemKind() == ItemType::Spiral || cell->GetPanel(PanelType::S_Tree)) {
        return false;
    }
    jam = cell->JamPanelCreateCountinue(jam);
    return true;
}

}  // namespace

void AbilityManager::Start() {
    m_MatchMgr = MatchManager::Instance;
    m_EffectMgr = EffectManager::Instance;
}

void AbilityManager::Clear() {
    StopAllRoutines();
    // This flag is static and would outlive the stopped routines.
    CakePanel::CakePanelAbility = false;
}

Routine AbilityManager::Co_Shake(float power) {
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        OffsetPictures(*m_MatchMgr, {Jolt(power), Jolt(power)});
        co_await NextFrame();
    }
    OffsetPictures(*m_MatchMgr, Vec2(0));
}

void AbilityManager::Sweep(Board* centre, std::initializer_list<SQR_DIR> directions, float beat) {
    for (SQR_DIR dir : directions)
        StartRoutine(Shot_Dir(centre->Neighbour(dir), dir, centre->IsJamBoard, beat));
}

Routine AbilityManager::Shot_Dir(Board* board, SQR_DIR dir, bool jam, float beat) {
    const auto hold = m_MatchMgr->HoldTurn();
    while (board && SweepOver(board, jam)) {
        board = board->Neighbour(dir);
        if (board) co_await Seconds(beat);
    }
}

void AbilityManager::BigSweep(Board* centre, std::span<const Lane> lanes, bool isSkip) {
    for (const Lane& lane : lanes) {
        StartRoutine(BigShot_Dir(centre->Neighbour(lane.start), lane.toward, centre->IsJamBoard, isSkip));
    }
}

Routine AbilityManager::BigShot_Dir(Board* board, SQR_DIR dir, bool jam, bool isSkip) {
    const auto hold = m_MatchMgr->HoldTurn();
    // Relies on the order of SQR_DIR: the diagonals must come from TOPRIGHT on.
    const bool isDiagonal = dir >= SQR_DIR::TOPRIGHT;
    for (bool isFirst = true; board && SweepOver(board, jam); isFirst = false) {
        board = board->Neighbour(dir);
        // A straight lane waits one frame after its first cell even with isSkip, and then bursts
        // all the rest in the next frame. Without isSkip a diagonal lane waits 0.06 s after its
        // first cell and 0.1 s after later ones.
        if (isFirst && !isDiagonal) {
            co_await NextFrame();
        } else if (!isSkip) {
            co_await Seconds(isFirst ? kFirstDiagonalBeat : kLineBeat);
        }
    }
}
