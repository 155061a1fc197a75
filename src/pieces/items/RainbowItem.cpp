#include "pieces/items/RainbowItem.h"

#include "abilities/AbilityManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "match/Board.h"

namespace {

constexpr Vec3 kShowLift{0, 0, -2.5f};
/// The orb, its frame and its rune, in front of the lightning while the show runs.
constexpr int kShowOrbOrder = 11, kShowFrameOrder = 10, kShowRuneOrder = 9;
/// Once the show is over the piece is hidden, in these.
constexpr int kAfterOrbOrder = 1, kAfterFrameOrder = 1, kAfterRuneOrder = 0;
constexpr float kShowScale = 2, kGrowDelay = 0.1f, kGrowTime = 0.2f;
/// The frame winds up in three notches, and from the end of the first it also spins, three times five rounds.
constexpr float kWindUpDegrees = -108, kWindUpTime = 0.3f;
constexpr float kSpinStart = 0.3f, kSpinDegrees = -1800, kSpinTime = 1;
constexpr int kWindUps = 3, kSpins = 3;

}  // namespace

void RainbowItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    Rest();
}

void RainbowItem::Rest() {
    m_Show.Kill();
    for (SpriteRenderer* part : {m_SpriteRender, m_rainbowFrame, m_rainbowRune}) {
        part->Object()->KillTweens();
        part->Object()->SetLocalRotation(0);
    }
    // Not those that the show ends with: a piece in front of the others at rest would cover its cage.
    SetOrders(0, 0, 0);
    Picture()->SetLocalScale(1);
}

void RainbowItem::SetOrders(int orb, int frame, int rune) {
    m_SpriteRender->m_SortingOrder = orb;
    m_rainbowFrame->m_SortingOrder = frame;
    m_rainbowRune->m_SortingOrder = rune;
}

void RainbowItem::BeginShow() {
    Rest();
    Picture()->SetLocalPosition(kShowLift);
    SetOrders(kShowOrbOrder, kShowFrameOrder, kShowRuneOrder);

    SceneObject* frame = m_rainbowFrame->Object();
    const Tween grow = Tween::Scale(Picture(), kShowScale, kGrowTime).SetEase(Ease::OutQuad);
    const Tween windUp =
        Tween::RotateBy(frame, kWindUpDegrees, kWindUpTime).SetLoops(kWindUps, LoopType::Incremental);
    const Tween spin = Tween::RotateBy(frame, kSpinDegrees, kSpinTime)
                           .SetEase(Ease::Linear)
                           .SetLoops(kSpins, LoopType::Incremental);
    m_Show = Tween::Sequence(Picture())
                 .Insert(kGrowDelay, grow)
                 .Insert(0, windUp)
                 .Insert(kSpinStart, spin)
                 .OnComplete([this] {
                     m_SpriteRender->m_SortingOrder = kAfterOrbOrder;
                     m_rainbowFrame->m_SortingOrder = kAfterFrameOrder;
                     SetVisible(false);
                 });
}

void RainbowItem::EndShow() {
    SetVisible(false);
    SetOrders(kAfterOrbOrder, kAfterFrameOrder, kAfterRuneOrder);
    m_Show.Kill();
}

void RainbowItem::Brust(Action Complete) {
    // Nothing falls into or out of its cell while the lightning runs.
    m_Board->IsDropAnim = true;
    AbilityManager::Instance->Ability_Rainbow(m_Board, [board = m_Board, Complete = std::move(Complete)] {
        Complete();
        board->IsDropAnim = false;
    });
}

bool RainbowItem::CheckCombine(ItemType combinetype) const {
    switch (combinetype) {
        case ItemType::Normal:
        case ItemType::JellyBear:
        case ItemType::TimeBomb:
        case ItemType::Mystery:
        case ItemType::Chameleon:
        case ItemType::JellyMon:
        case ItemType::Key: return true;
        default: return SpecialItem::CheckCombine(combinetype);
    }
}

void RainbowItem::Combine(ItemType partner, Action Complete) {
    AbilityManager& abilities = *AbilityManager::Instance;
    switch (partner) {
        case ItemType::Butterfly: abilities.Ability_RainbowButterfly(m_Board); break;
        case ItemType::Line_X:
        case ItemType::Line_Y: abilities.Ability_RainbowLine(m_Board); break;
        case ItemType::Line_C: abilities.Ability_RainbowCross(m_Board); break;
        case ItemType::Bomb: abilities.Ability_RainbowBomb(m_Board); break;
        case ItemType::Rainbow: return abilities.Ability_RainbowRainbow(m_Board, std::move(Complete));
        default: return abilities.Ability_RainbowNormal(m_Board, std::move(Complete));
    }
    CompleteNextFrame(std::move(Complete));
}
