/// The bomb, alone and combined with a bomb, a line or a cross.

#include "abilities/AbilityManager.h"
#include "abilities/Bursts.h"
#include "abilities/EffectManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Tween.h"
#include "frame/SoundManager.h"
#include "frame/Vibrator.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"

using enum SQR_DIR;

namespace {

// Times the bomb's blast and its three combinations. Each entry point starts a routine that holds
// the turn, plays its build-up, calls `complete` and then bursts cells: ring by ring for a bomb or
// a pair of bombs, along lanes through BigSweep for a line or a cross. The combinations read the
// swapped pair before their first wait and work from the cell of its second piece.
constexpr float kFuse = 0.5f;
constexpr float kRingBeat = 0.1f;

constexpr float kMergeTime = 0.1f;
/// A double bomb swells, glows and flares for this long each.
constexpr float kDoubleBombStage = 0.3f;
constexpr float kDoubleBombScale = 2;
constexpr Vec3 kDoubleBombLift{0, 0, -1};
constexpr int kDoubleBombOrder = 6;

constexpr float kBombLineMerge = 0.3f, kBombLineCharge = 2, kBombLineAftermath = 0.8f;
constexpr int kBombLineVibration = 400;
constexpr float kBombCrossMerge = 0.4f, kBombCrossAftermath = 0.5f;

/// The cells just beyond a blast's range, straight up, down, left and right.
Ring TipsAround(Board* centre, int range) {
    Ring tips;
    for (SQR_DIR side : kSides) {
        const std::vector<Board*> ray = centre->GetBoardDir(side);
        // With range 1 this takes ray[2], so the ray needs at least three entries. A ray that the
        // edge cuts shorter gives no tip.
        if (std::ssize(ray) > range + 1) tips.push_back(ray[range + 1]);
    }
    return tips;
}

}  // namespace

void AbilityManager::Ability_Bomb(Board* board, Item* item, int range, Action complete) {
    StartRoutine(Co_Ability_Bomb(board, item, range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_Bomb(Board* board, Item* item, int range, Action complete) {
    const auto hold = m_MatchMgr->HoldTurn();
    // The colour is read before the first wait, because the piece need not outlast the fuse. After
    // that wait the routine no longer touches `item`.
    const Color tint = EffectManager::GetColor(item->m_Color);
    m_EffectMgr->SignEffect(item->m_SpriteRender, kFuse);
    co_await Seconds(kFuse);

    m_EffectMgr->BombEffect(board->GetBoardPos(), tint);
    co_await Seconds(kRingBeat);

    Shake(kStrongShake);
    // Called without a check, so it must not be empty. When a butterfly carries the bomb, this is
    // the call that frees the target cell, bursts it and destroys the butterfly.
    complete();
    PlaySound("bomb");
    // With range 2 the first ring bursts 0.6 s after the start, the second at 0.7 s and the tips
    // at 0.8 s.
    for (int ring = 1; ring <= range; ++ring) {
        BurstRing(board->GetBoardAround(ring, true), board);
        co_await Seconds(kRingBeat);
    }
    BurstRing(TipsAround(board, range), board);
}

void AbilityManager::Ability_BombBomb(int range, Action complete) {
    StartRoutine(Co_Ability_BombBomb(range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_BombBomb(int range, Action complete) {
    const auto hold = m_MatchMgr->HoldTurn();
    // Taken before any wait, since Swap_A and Swap_B are shared and may name other pieces later.
    const SwappedPair pair = SwappedPair::Current();
    Board* centre = pair.b.Cell();
    co_await Seconds(kMergeTime);

    // Looked up again after each wait, because the piece may have left its cell meanwhile. The
    // routine then goes on without the picture.
    if (Item* bomb = pair.a.Piece()) {
        bomb->Object()->Translate(kDoubleBombLift);
        bomb->m_SpriteRender->m_SortingOrder = kDoubleBombOrder;
        Tween::Scale(bomb->Object(), kDoubleBombScale, kDoubleBombStage);
    }
    co_await Seconds(kDoubleBombStage);

    // The glow lasts 0.5 s but the stage only 0.3 s, so it runs on into the flare. The blast
    // itself comes 1 s after the start: 0.1 s of merging and three stages of 0.3 s.
    if (Item* bomb = pair.a.Piece()) m_EffectMgr->SignEffect(bomb->m_SpriteRender, kFuse);
    co_await Seconds(kDoubleBombStage);

    // The hues are copies kept in the sightings, so they hold even if a piece has gone.
    m_EffectMgr->BombBigEffect(centre->GetBoardPos(), {EffectManager::GetColor(pair.a.Hue()),
                                                       EffectManager::GetColor(pair.b.Hue())});
    co_await Seconds(kDoubleBombStage);

    PlaySound("bomb");
    // Only the second piece is taken off here, whereas the line and cross combinations take off
    // both.
    pair.b.TakeOff();
    complete();
    for (int ring = 1; ring <= range; ++ring) {
        const Ring cells = centre->GetBoardAround(ring, true);
        BurstRing(cells, centre);
        for (size_t i = 0; i < cells.size(); ++i) VibrateForRing();
        co_await Seconds(kRingBeat);
    }
}

void AbilityManager::Ability_BombLine(Action complete) {
    StartRoutine(Co_Ability_BombLine(std::move(complete)));
}

Routine AbilityManager::Co_Ability_BombLine(Action complete) {
    // Three columns and three rows.
    static constexpr Lane kLanes[] = {{LEFT, TOP},      {TOP, TOP},      {RIGHT, TOP}, {LEFT, BOTTOM},
                                      {BOTTOM, BOTTOM}, {RIGHT, BOTTOM}, {TOP, RIGHT}, {RIGHT, RIGHT},
                                      {BOTTOM, RIGHT},  {TOP, LEFT},     {LEFT, LEFT}, {BOTTOM, LEFT}};

    const auto hold = m_MatchMgr->HoldTurn();
    // Stays raised through merge, charge and aftermath, 0.3 + 2 + 0.8 = 3.1 s in all.
    m_MatchMgr->SpecialEffect = true;
    const SwappedPair pair = SwappedPair::Current();
    const Vec3 centre = pair.b.Cell()->GetBoardPos();
    m_EffectMgr->ItemChangeEffect(centre);
    co_await Seconds(kBombLineMerge);

    PlaySound("crossbomb");
    m_EffectMgr->Bomb_LineBrustEffect(centre);
    co_await Seconds(kBombLineCharge);

    PlaySound("bomb");
    m_EffectMgr->BombBigEffect(centre);
    Vibrator::Vibrate(kBombLineVibration);
    // The pair has to be taken off here, because the lanes start at the neighbours and do not
    // burst the centre.
    pair.TakeOff();
    complete();
    // All these lanes are straight and isSkip is true, so the cells beside the centre go first and
    // the rest of the three rows and columns one frame later. Each of those four cells starts
    // three lanes.
    BigSweep(pair.b.Cell(), kLanes, true);
    co_await Seconds(kBombLineAftermath);

    m_MatchMgr->SpecialEffect = false;
}

void AbilityManager::Ability_BombCross(Action complete) {
    StartRoutine(Co_Ability_BombCross(std::move(complete)));
}

Routine AbilityManager::Co_Ability_BombCross(Action complete) {
    // An X three cells wide.
    static constexpr Lane kLanes[] = {{TOP, TOPLEFT},        {LEFT, TOPLEFT},      {TOPLEFT, TOPLEFT},
                                      {BOTTOM, BOTTOMRIGHT}, {RIGHT, BOTTOMRIGHT}, {BOTTOMRIGHT, BOTTOMRIGHT},
                                      {TOP, TOPRIGHT},       {RIGHT, TOPRIGHT},    {TOPRIGHT, TOPRIGHT},
                                      {BOTTOM, BOTTOMLEFT},  {LEFT, BOTTOMLEFT},   {BOTTOMLEFT, BOTTOMLEFT}};

    const auto hold = m_MatchMgr->HoldTurn();
    m_MatchMgr->SpecialEffect = true;
    const SwappedPair pair = SwappedPair::Current();
    Board* centre = pair.b.Cell();
    m_EffectMgr->ItemChangeEffect(centre->GetBoardPos());
    co_await Seconds(kBombCrossMerge);

    PlaySound("crossbomb");
    // The centre is listed twice and so gets two effects. The cells above and below may be null at
    // the edge.
    for (const Board* cell : {centre, centre, centre->Neighbour(TOP), centre->Neighbour(BOTTOM)}) {
        if (cell) m_EffectMgr->GetTwinLineEffect()->LineCEffect(cell->GetBoardPos(), pair.b.Hue(), false);
    }
    pair.TakeOff();
    complete();
    // These lanes are all diagonal and isSkip is false, so their cells burst at 0, 0.06, 0.16,
    // 0.26 s and so on. Long lanes can outlast the aftermath below, and their own holds keep the
    // turn open.
    BigSweep(centre, kLanes, false);
    co_await Seconds(kBombCrossAftermath);

    m_MatchMgr->SpecialEffect = false;
}
