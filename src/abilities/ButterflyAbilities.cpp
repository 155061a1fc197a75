/// The butterfly's flight, with whatever it carries.

#include "abilities/AbilityManager.h"
#include "abilities/Bursts.h"
#include "abilities/EffectManager.h"
#include "abilities/FlyTargets.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Tween.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/items/ButterFlyItem.h"
#include "trails/SpriteTrail.h"

namespace {

// Flies a butterfly to a cell that GetFlyTargetBoard picks and bursts it there, along with the
// piece it carries. The combinations take the swapped pair off and launch from the second piece's
// cell. A flight reserves its target, waits for the tween to end and then strikes, or leaves the
// strike to a bomb's fuse.
constexpr Vec3 kFlightLift{0, 0, -5};
constexpr int kFlyingOrder = 7;
constexpr int kCarriedBombRange = 1;

/// The flight is timed in beats, which grow with its length. Short ones are drawn out.
constexpr float kBeatPerUnit = 0.13f, kShortBeat = 0.3f, kShortBeatStretch = 1.5f;
constexpr float kSwerve = 1.0f / 3;

/// No other ability picks a reserved cell, and its piece stays in it.
void Reserve(Board* cell, bool reserved) {
    // IsItemBrusting is the flag that target picking tests, so a raised one keeps other
    // butterflies away. The strike must lower all three before it bursts the cell.
    cell->IsItemBrusting = cell->IsPanelBrusting = cell->IsDropAnim = reserved;
}

/// It rises for one beat, and then weaves over to the target in two and a half.
Tween Fly(ButterFlyItem& butterfly, Vec3 target) {
    SceneObject* body = butterfly.Object();
    const Vec2 way = target - body->Position();
    // A way of 4 units gives a beat of 0.52 s and a flight of 3.5 beats, 1.82 s. A way of 2 units
    // gives 0.26 s, which is below 0.3 and so becomes 0.39 s.
    float beat = kBeatPerUnit * glm::length(way);
    if (beat < kShortBeat) beat *= kShortBeatStretch;

    const float heading = AngleOf(way) - 90;
    // The picture is flipped unless the target lies to the left.
    const Vec2 mirror(way.x < 0 ? 1 : -1, 1);
    const Vec3 swerve(Normalized({-way.y, way.x}) * kSwerve, 0);
    const auto linear = [](Tween tween) { return tween.SetEase(Ease::Linear); };

    body->Translate(kFlightLift);
    // The first swerve starts at 1.9 beats, while the straight part runs from 1 to 3.5. The trail
    // is shrunk to nothing at 3.15, shortly before landing.
    return Tween::Sequence(body)
        .Insert(0, linear(Tween::Scale(body, mirror * 2.0f, beat)))
        .Insert(beat, Tween::Scale(body, mirror * 1.5f, 2 * beat).SetEase(Ease::InQuart))
        .Insert(beat, linear(Tween::TurnTo(body, heading, beat)))
        // The straight part covers the whole way, so the three swerves leave it one swerve aside.
        .Insert(beat, linear(Tween::MoveBy(body, Vec3(way, 0), 2.5f * beat)))
        .Insert(1.9f * beat, linear(Tween::MoveBy(body, swerve, 0.5f * beat)))
        .Insert(2.3f * beat, linear(Tween::MoveBy(body, -swerve, 0.7f * beat)))
        .Insert(2.9f * beat, linear(Tween::MoveBy(body, swerve, 0.55f * beat)))
        .InsertCallback(3.15f * beat,
                        [trail = butterfly.SpriteTsrail] { trail->Object()->SetLocalScale(0); });
}

}  // namespace

void AbilityManager::Ability_ButterflyButterfly() {
    const SwappedPair pair = SwappedPair::Current();
    pair.TakeOff();
    // A red piece dragged onto a blue one sends out two red butterflies and one blue. Butterfly as
    // the carried type matches no case on landing, so these carry nothing.
    for (ColorType color : {pair.a.Hue(), pair.a.Hue(), pair.b.Hue()}) {
        Ability_Butterfly(pair.b.Cell(), color, ItemType::Butterfly);
    }
}

void AbilityManager::Carry(ItemType carried) {
    const SwappedPair pair = SwappedPair::Current();
    pair.TakeOff();
    // Either piece may have been the one dragged, so the colour is looked up by type, while the
    // launch cell is the second piece's in both cases.
    const Sighting& butterfly = pair.a.Type() == ItemType::Butterfly ? pair.a : pair.b;
    Ability_Butterfly(pair.b.Cell(), butterfly.Hue(), carried);
}

void AbilityManager::Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    StartRoutine(Co_Ability_Butterfly(bd, color, combine));
}

Routine AbilityManager::Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    // Read at launch, so the butterfly brings the jam along even if its starting cell changes
    // during the flight.
    const bool jam = bd->IsJamBoard;
    Board* target = GetFlyTargetBoard(jam);
    // Without a target no butterfly is made, and a carried piece releases nothing.
    if (!target) co_return;

    const auto hold = m_MatchMgr->HoldTurn();
    // Reserved before the first wait, so that no butterfly launched during the flight picks the
    // same cell.
    Reserve(target, true);
    auto* butterfly = static_cast<ButterFlyItem*>(bd->CreateItem(ItemType::Butterfly, color));
    butterfly->Animation_Fly();
    butterfly->m_SpriteRender->m_SortingOrder = kFlyingOrder;
    m_EffectMgr->ButterflyEffect(butterfly->Object(), color);
    PlaySound("butterfly_ready");
    const Tween flight = Fly(*butterfly, target->GetBoardPos());
    while (flight.IsPlaying()) co_await NextFrame();

    butterfly->Animation_FlyStop();
    if (jam) target->JamPanelCreate(0);
    // Runs once, either straight after landing or as the bomb's `complete`. With a bomb the target
    // stays reserved and the butterfly stays alive through the fuse, since the bomb makes its
    // sprite glow.
    const auto strike = [target, butterfly] {
        Reserve(target, false);
        BurstForCombo(target);
        butterfly->Destroy();
    };
    if (combine == ItemType::Bomb) {
        Ability_Bomb(target, butterfly, kCarriedBombRange, strike);
        co_return;
    }

    strike();
    if (combine == ItemType::Line_X) Ability_LineX(target, color);
    if (combine == ItemType::Line_Y) Ability_LineY(target, color);
    if (combine == ItemType::Line_C) Ability_Cross(target, color);
}
