/// The ghost, which turns plain pieces into bombs.

#include "abilities/AbilityManager.h"
#include "abilities/Bursts.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Random.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/items/GhostItem.h"

namespace {

// Up to this many pieces are haunted in one use. Each victim is paired with the ghost's wisp of
// the same index, so `ParticleObjs` needs at least this many entries.
constexpr size_t kVictims = 3;
constexpr Vec3 kLift{0, 0, -2.5f};
constexpr float kLoomScale = 1.5f, kLoomTime = 0.3f;
constexpr float kWispFlight = 0.4f, kHauntTime = 0.8f;
constexpr float kBombDelay = 0.3f, kAftermath = 0.8f;

// Bursting pieces are left out because they are already on their way off the field. With ten plain
// pieces the list is shuffled and the last seven erased; with three or fewer it is returned whole
// and unshuffled, so the caller must cope with a short or empty list.
std::vector<Sighting> ChooseVictims(const MatchManager& match) {
    std::vector<Sighting> plain;
    for (Board* cell : match.m_ListBoard) {
        if (cell->ItemKind() == ItemType::Normal && !cell->IsItemBrusting) {
            plain.emplace_back(cell);
        }
    }
    if (plain.size() > kVictims) {
        Random::Game.Shuffle(plain);
        plain.erase(plain.begin() + kVictims, plain.end());
    }
    return plain;
}

}  // namespace

void AbilityManager::Ability_Ghost(Board* board, Action complete, bool iscombine) {
    StartRoutine(Co_Ability_Ghost(board, std::move(complete), iscombine));
}

Routine AbilityManager::Co_Ability_Ghost(Board* board, Action complete, bool iscombine) {
    const auto hold = m_MatchMgr->HoldTurn();
    m_MatchMgr->SpecialEffect = true;
    // Its cell is bursting until `complete`, and so keeps it.
    auto* ghost = static_cast<GhostItem*>(board->m_item);
    if (iscombine) BurstForCombo(SwappedPair::Current().PartnerOf(board).Cell());
    ghost->Animation_Bomb();
    if (m_MatchMgr->FocusContainsItem<GhostItem>()) m_MatchMgr->FocusInit();
    ghost->Object()->Translate(kLift);
    ghost->Object()->SetLocalScale(kLoomScale);
    co_await Seconds(kLoomTime);

    PlaySound("crossbomb");
    const std::vector<Sighting> victims = ChooseVictims(*m_MatchMgr);
    for (size_t i = 0; i < victims.size(); ++i) {
        ghost->ParticleObjs[i]->SetActive(true);
        Tween::Move(ghost->ParticleObjs[i], victims[i].Cell()->GetBoardPos() + kLift, kWispFlight);
    }
    // The wisps fly for 0.4 s of this 0.8 s, so they hover over their victims for the other half
    // before they are hidden.
    co_await Seconds(kHauntTime);

    for (SceneObject* wisp : ghost->ParticleObjs) wisp->SetActive(false);
    for (const Sighting& victim : victims) {
        Board* cell = victim.Cell();
        // The board can change during the wait, so a victim that has lost its piece or begun to
        // burst gets no bomb.
        if (!victim.Piece() || cell->IsItemBrusting) continue;
        cell->GenItem(ItemType::Bomb, ColorType::Rnd);
        // A new Sighting is taken because `victim` was made while the plain piece was still there,
        // before GenItem put the bomb in.
        Sighting(cell).BurstAfter(kBombDelay);
        if (board->IsJamBoard) cell->JamPanelCreate(kAftermath);
    }
    // This outlasts the bombs' delay of 0.3 s, so `complete` comes half a second after they were
    // due.
    co_await Seconds(kAftermath);

    complete();
    m_MatchMgr->SpecialEffect = false;
}
