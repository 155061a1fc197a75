/// The hammer and the cross bomb, the pieces of bonus time, the cake's blast and the jelly monster's landing.

#include "abilities/AbilityManager.h"
#include "abilities/Bursts.h"
#include "abilities/EffectManager.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "pieces/panels/CakePanel.h"

using enum SQR_DIR;

namespace {

constexpr float kHammerFall = 0.1f, kHammerShake = 0.02f;
constexpr float kBonusBombFuse = 0.8f, kLightShake = 0.03f;

// Leads from the middle of the given cell to the corner it shares with its neighbours to the right
// and below, which is the middle of a block of two by two.
constexpr Vec3 kCakeCentre{MatchDefine::BoardWidth / 2, -MatchDefine::BoardHeight / 2, 0};
constexpr float kCakeCharge = 1.7f, kCakeFlare = 0.3f, kCakeRingBeat = 0.15f;
constexpr int kCakeRings = MatchDefine::MaxX - 2;

}  // namespace

Routine AbilityManager::Hammer(Board* board, Action /*complete*/) {
    const auto hold = m_MatchMgr->HoldTurn();
    m_EffectMgr->CashItemEffect(board->GetBoardPos());
    m_EffectMgr->CashItem1Effect(board->GetBoardPos(), kHammerFall);
    PlaySound("Hammer");
    Shake(kHammerShake);
    board->Brust({});
    m_MatchMgr->ComboPlus(false);
    // Nothing is awaited here, so this statement is what makes the function a coroutine.
    co_return;
}

Routine AbilityManager::CrossBomb(Board* board, Action /*complete*/) {
    const auto hold = m_MatchMgr->HoldTurn();
    m_EffectMgr->CashItemEffect(board->GetBoardPos());
    m_EffectMgr->CashItem2Effect(board->GetBoardPos());
    PlaySound("CrossBombCash");
    Shake(kStrongShake);
    // The middle cell bursts by itself first; the sweep then runs from it in all four directions.
    board->Brust({});
    Sweep(board, {LEFT, RIGHT, TOP, BOTTOM}, kLineBeat);
    m_MatchMgr->ComboPlus(false);
    co_return;
}

void AbilityManager::Ability_BonusBomb(Board* board) {
    StartRoutine(Co_Ability_BonusBomb(board));
}

Routine AbilityManager::Co_Ability_BonusBomb(Board* board) {
    const auto hold = m_MatchMgr->HoldTurn();
    m_EffectMgr->BombEffect(board->GetBoardPos(), BonusBombColor);
    co_await Seconds(kBonusBombFuse);

    Shake(kLightShake);
    PlaySound("bomb");
    for (SQR_DIR side : kSides) {
        // The cell itself is not burst here, just its neighbours on `kSides`; at the edge of the
        // board a missing one is skipped.
        if (Board* neighbour = board->Neighbour(side)) BurstInRange(neighbour);
    }
}

void AbilityManager::Ability_BonusCross(Board* board) {
    m_EffectMgr->GetTwinLineEffect()->LineCEffect(board->GetBoardPos(), Sighting(board).Hue(), true);
    PlaySound("line");
    for (SQR_DIR diagonal : {TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT}) {
        // The cell is hit once for each diagonal, four times in all, even where there is no
        // neighbour that way. The neighbours follow one beat later.
        BurstInRange(board);
        if (Board* neighbour = board->Neighbour(diagonal)) {
            neighbour->Brust({.rangebrust = true, .delay = kCrossBeat});
        }
    }
}

void AbilityManager::Ability_CakePanel(Board* board, Action complete) {
    StartRoutine(Co_Ability_CakePanel(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_CakePanel(Board* board, Action complete) {
    const auto hold = m_MatchMgr->HoldTurn();
    const Vec3 centre = board->GetBoardPos() + kCakeCentre;
    // Held in a Ref because the effect can return to the pool by itself during the charge.
    const Ref<ParticleManager> charge = m_EffectMgr->CakeBurstEffect(centre);
    PlaySound("MagicWhoosh");
    co_await Seconds(kCakeCharge);

    m_MatchMgr->SpecialEffect = true;
    if (charge) charge->Restore();
    m_EffectMgr->BombBigEffect(centre);
    co_await Seconds(kCakeFlare);

    // `complete` runs 2 s after the start, once charge and flare are over and before the first
    // ring bursts.
    if (complete) complete();
    // This flag is shared by all cakes and stays up for as long as the rings run, so it has to be
    // lowered again together with SpecialEffect.
    CakePanel::CakePanelAbility = true;
    for (int ring = 1; ring <= kCakeRings; ++ring) {
        Ring cells = board->GetBoardAround2X2(ring, true);
        // Cells that belong to a cake are taken out of the ring, so the blast passes over them.
        std::erase_if(cells, [](const Board* cell) { return cell->IsCakeBoard; });
        BurstRing(cells, board);
        PlaySound("bomb");
        co_await Seconds(kCakeRingBeat);
    }
    m_MatchMgr->SpecialEffect = false;
    CakePanel::CakePanelAbility = false;
}

void AbilityManager::Ability_JellyMon(Board* board, int range, Action complete) {
    StartRoutine(Co_Ability_JellyMon(board, range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_JellyMon(Board* board, int range, Action complete) {
    const auto hold = m_MatchMgr->HoldTurn();
    m_MatchMgr->SpecialEffect = true;
    m_EffectMgr->SmokeEffect(board->GetBoardPos());
    Shake(kStrongShake);
    PlaySound("bomb");

    // Asked before anything bursts, and the answer is kept for the wait below. A centre with a
    // next item is neither burst nor waited for; otherwise `complete` is put off until the centre
    // has finished bursting, so that it doesn't run in the middle of it.
    const bool sparesCentre = board->IsItemHaveNextItem();
    if (!sparesCentre) BurstInRange(board);
    // All rings burst in the same frame, without the pauses of the cake's blast. A range of 0
    // leaves just the centre.
    for (int ring = 1; ring <= range; ++ring) BurstRing(board->GetBoardAround(ring, true), board);
    while (!sparesCentre && board->IsItemBrusting) co_await NextFrame();
    if (complete) complete();

    m_MatchMgr->SpecialEffect = false;
}
