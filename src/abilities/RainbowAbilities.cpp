/// The rainbow, alone and with every partner, and the colour thunder booster.

#include "abilities/AbilityManager.h"
#include "abilities/Bursts.h"
#include "abilities/EffectManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Random.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/items/RainbowItem.h"

namespace {

constexpr float kRiseTime = 0.5f;
constexpr float kAimTime = 0.08f, kStrikeTime = 0.01f;
constexpr float kLightningDepth = -2;
/// A struck piece trembles for this long before it bursts.
constexpr float kStruckFuse = 1;
constexpr float kTrembleDegrees = 14, kTrembles = 6;
constexpr float kShakeDelay = 0.5f;

constexpr float kConvertDelay = 0.2f, kConvertedPause = 0.7f, kConvertedBeat = 0.05f;

constexpr float kDoubleMerge = 0.3f, kDoubleCharge = 3;
/// The rings of a double rainbow come ever faster.
constexpr float kFirstRingBeat = 0.25f, kRingBeatGain = 0.08f;

// This is tested when the lightning reaches the cell in its round, so a piece that is falling at
// that moment is passed over. One that starts to fall after it was chosen is still followed.
bool IsStrikeTarget(const Board& cell, ColorType color) {
    return cell.m_item && cell.m_item->m_Color == color && cell.m_item->m_ItemType != ItemType::JellyMon &&
           !cell.IsDropAnim && !cell.IsItemBrusting;
}

// Besides plain pieces, those that already have the wanted type are taken. A column counts when
// rows are wanted, because RainbowChangeEffectArrived turns a wanted row into either at random.
bool IsConvertible(const Board& cell, ColorType color, ItemType type) {
    if (!cell.m_item || cell.IsItemBrusting || cell.m_item->m_Color != color) return false;
    const ItemType present = cell.m_item->m_ItemType;
    return present == ItemType::Normal || present == type ||
           (present == ItemType::Line_Y && type == ItemType::Line_X);
}

/// A piece that was dragged onto the rainbow lies under it, where it has gone in: it is no longer seen, and
/// its burst that is still to come shows nothing. Null when no piece lies there.
Item* TakeIn(const SwappedPair& pair, const Board* rainbowCell) {
    Item* partner = pair.a.Piece();
    if (!partner || pair.b.Cell() != rainbowCell) return nullptr;
    // A piece that can't burst, such as a jelly monster, went back to its own cell.
    const float apart = glm::distance(Vec2(partner->Object()->Position()), Vec2(rainbowCell->GetBoardPos()));
    // Depth is left out of the distance. A partner more than half a cell away is not under the
    // rainbow, so it stays visible.
    if (apart > MatchDefine::BoardWidth / 2) return nullptr;
    partner->SetVisible(false);
    return partner;
}

// Swings the picture six times with growing width: the last swing to the positive side peaks at t
// = 0.875 with 14 * 0.875 = 12.25 degrees. The easing is linear so that the swings keep an even
// pace, and the last step sets the angle to exactly 0.
void Tremble(SceneObject* picture) {
    Tween::Value(picture, 0, 1, kStruckFuse, [picture](float t) {
        picture->SetLocalRotation(t < 1 ? kTrembleDegrees * t * std::sin(2 * kPi * kTrembles * t) : 0);
    }).SetEase(Ease::Linear);
}

}  // namespace

void AbilityManager::Ability_Rainbow(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowColorBrust(board, m_MatchMgr->GetRandomColor(), std::move(complete)));
}

void AbilityManager::Ability_RainbowNormal(Board* board, Action complete) {
    const SwappedPair pair = SwappedPair::Current();
    const ColorType color = pair.PartnerOf(board).Hue();
    // TakeIn hides the partner before the show begins. It is handed on so that the routine can
    // show it again if the lightning passes it over.
    StartRoutine(Co_Ability_RainBowColorBrust(board, color, std::move(complete), TakeIn(pair, board)));
}

Routine AbilityManager::Co_Ability_RainBowColorBrust(Board* board, ColorType color, Action complete,
                                                     Ref<Item> merged) {
    const auto hold = m_MatchMgr->HoldTurn();
    // The routine waits several times while the board goes on, so the rainbow is held in a Ref and
    // tested before each use after the strike.
    const Ref<RainbowItem> rainbow = static_cast<RainbowItem*>(board->m_item);
    const Ref<SceneObject> source = rainbow->Object();
    PlaySound("lightning");
    rainbow->BeginShow();
    co_await Seconds(kRiseTime);

    co_await Co_StrikeColor(board, source, color);
    // One that the lightning did not take is still on the field, and shows again.
    if (merged && !merged->m_Board->IsItemBrusting) merged->SetVisible(true);
    // The struck pieces have only had their fuses lit by now. The shake follows after 0.5 s,
    // halfway through their fuse of 1 s.
    complete();
    if (rainbow) rainbow->Picture()->SetLocalScale(1);
    co_await Seconds(kShakeDelay);

    Shake(kStrongShake);
    if (rainbow) rainbow->EndShow();
    co_await NextFrame();
}

Routine AbilityManager::ColorThunder(Board* board, Action complete) {
    const auto hold = m_MatchMgr->HoldTurn();
    // The bolts start from the cell's own object here, as there is no rainbow to throw them.
    co_await Co_StrikeColor(board, board->Object(), Sighting(board).Hue());
    if (complete) complete();
    Shake(kStrongShake);
}

// Works in two passes. The first aims at one piece after another, about 0.09 s each, so ten pieces
// take about 0.9 s. The second lights every fuse without waiting in between, so the pieces tremble
// and burst together however early they were struck.
Routine AbilityManager::Co_StrikeColor(Board* origin, Ref<SceneObject> source, ColorType color) {
    std::vector<Sighting> struck;
    std::vector<Ref<RainbowEffect>> bolts;
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (!IsStrikeTarget(*cell, color)) continue;
        const Sighting target(cell);
        m_EffectMgr->NormalRunes_1(target.Piece()->Object()->Position(), color);
        co_await Seconds(kAimTime);

        // A piece that has fallen on meanwhile is still taken, and one that has left the field is not.
        if (!target.Tracked() || !source) continue;
        SceneObject* end = target.Tracked()->Object();
        RainbowEffect* bolt = m_EffectMgr->GetRainbowEffect();
        bolt->SetInfo(color, source.Get(), end, glm::distance(source->Position(), end->Position()),
                      kLightningDepth, kLightningDepth);
        m_EffectMgr->ItemChangeEffect(end->Position());
        bolts.emplace_back(bolt);
        struck.push_back(target);
        co_await Seconds(kStrikeTime);
    }

    for (const Sighting& target : struck) {
        // Pieces can leave or fall while later ones are aimed at, so each is looked up again and
        // its cell is taken from the piece, not from the sighting.
        Item* piece = target.Tracked();
        if (!piece) continue;
        Board* cell = piece->m_Board;
        if (!cell->IsItemBrusting) m_EffectMgr->NormalRunes(piece->Object()->Position(), color);
        // A struck rainbow gets the runes, but no fuse and no jam.
        if (target.Type() == ItemType::Rainbow) continue;

        Tremble(piece->Picture());
        target.BurstWhereItIsAfter(kStruckFuse);
        if (origin->IsJamBoard) cell->JamPanelCreate(0);
    }
    for (const Ref<RainbowEffect>& bolt : bolts) {
        // A bolt's own time is 0.6 s from its aim, so after a long round the first ones may have
        // gone back by themselves.
        if (bolt) bolt->ReStore();
    }
}

Routine AbilityManager::Co_Ability_RainBowChangeItem(Board* board, ItemType type) {
    const auto hold = m_MatchMgr->HoldTurn();
    m_MatchMgr->SpecialEffect = true;
    const SwappedPair pair = SwappedPair::Current();
    const Sighting partner = pair.PartnerOf(board);
    TakeIn(pair, board);
    m_EffectMgr->BonusItemChangeEffect(pair.b.Cell()->GetBoardPos());
    PlaySound("ch_2");
    co_await Seconds(kConvertDelay);

    std::vector<Board*> cells;
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        // The partner's cell is left out because `pieces` already begins with it; otherwise it
        // would be converted and set to burst a second time.
        if (cell != partner.Cell() && IsConvertible(*cell, partner.Hue(), type)) cells.push_back(cell);
    }
    // The order of this list is also the order of the bursts, so shuffling scatters them over the
    // board.
    Random::Game.Shuffle(cells);
    std::vector<Sighting> pieces(1, partner);
    for (Board* cell : cells) {
        RainbowChangeEffectArrived(cell, type, pair.b.Cell()->IsJamBoard);
        // The sighting is taken after the conversion, so that it is of the new piece.
        pieces.emplace_back(cell);
    }
    co_await Seconds(kConvertedPause);

    // The partner goes first, without delay, and the others follow 0.05 s apart: the tenth
    // converted piece bursts after 0.5 s.
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i].BurstAfter(kConvertedBeat * static_cast<float>(i));
    m_MatchMgr->SpecialEffect = false;
}

// The cell must hold a piece, since the new one takes over its colour; IsConvertible has made sure
// of that for the caller above. A wanted row becomes a column on half of the coin tosses.
void AbilityManager::RainbowChangeEffectArrived(Board* targetBoard, ItemType type, bool jam) {
    if (type == ItemType::Line_X && Random::Game.Coin()) type = ItemType::Line_Y;
    targetBoard->GenItem(type, targetBoard->m_item->m_Color);
    PlaySound("tm");
    m_EffectMgr->ItemChangeEffect(targetBoard->GetBoardPos());
    if (jam) targetBoard->JamPanelCreate(0);
}

void AbilityManager::Ability_RainbowRainbow(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainbowRainbow(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_RainbowRainbow(Board* board, Action complete) {
    const auto hold = m_MatchMgr->HoldTurn();
    m_MatchMgr->SpecialEffect = true;
    const SwappedPair pair = SwappedPair::Current();
    Board* centre = pair.b.Cell();
    // The piece of `b` goes at once, while that of `a` stays through the merge and the charge, 3.3
    // s in all, and is taken off just after `complete`.
    pair.b.TakeOff();
    co_await Seconds(kDoubleMerge);

    PlaySound("MagicWhoosh");
    m_EffectMgr->RainbowBigBrustEffect(centre->GetBoardPos());
    co_await Seconds(kDoubleCharge);

    m_EffectMgr->CashItemEffect(board->GetBoardPos());
    if (complete) complete();
    pair.a.TakeOff();
    for (int ring = 1; ring < MatchDefine::MaxX; ++ring) {
        BurstRing(centre->GetBoardAround(ring, true), centre);
        VibrateForRing();
        PlaySound("bomb");
        // The pause shrinks by 0.08 s with each ring: 0.25 s after the first, 0.17 s after the
        // second, 0.09 s after the third.
        co_await Seconds(kFirstRingBeat - kRingBeatGain * static_cast<float>(ring - 1));
    }
    m_MatchMgr->SpecialEffect = false;
}
