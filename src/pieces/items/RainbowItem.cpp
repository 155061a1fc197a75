#include "pieces/items/RainbowItem.h"

#include "abilities/AbilityManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Tween.h"
#include "match/Board.h"

namespace {

constexpr Vec3 kShowLift{0, 0, -2.5f};
/// Of the orb; its frame and its rune follow behind. All three are in front of the lightning.
constexpr int kShowOrder = 11;
constexpr float kShowScale = 2, kGrowDelay = 0.1f, kGrowTime = 0.2f;
constexpr float kWindUpDegrees = -108, kWindUpTime = 0.3f;
constexpr float kSpinDegreesPerSecond = -1800;

}  // namespace

void RainbowItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    EndShow();
}

void RainbowItem::BeginShow() {
    EndShow();
    Picture()->SetLocalPosition(kShowLift);
    m_SpriteRender->m_SortingOrder = kShowOrder;
    m_rainbowFrame->m_SortingOrder = kShowOrder - 1;
    m_rainbowRune->m_SortingOrder = kShowOrder - 2;

    Tween::Scale(Picture(), kShowScale, kGrowTime).SetDelay(kGrowDelay);
    SceneObject* frame = m_rainbowFrame->Object();
    Tween::RotateBy(frame, kWindUpDegrees, kWindUpTime).SetEase(Ease::InQuad).OnComplete([frame] {
        Tween::RotateBy(frame, kSpinDegreesPerSecond, 1)
            .SetEase(Ease::Linear)
            .SetLoops(kForever, LoopType::Incremental);
    });
}

void RainbowItem::EndShow() {
    for (SpriteRenderer* part : {m_SpriteRender, m_rainbowFrame, m_rainbowRune}) {
        part->Object()->KillTweens();
        part->Object()->SetLocalRotation(0);
        part->m_SortingOrder = 0;
    }
    Picture()->SetLocalScale(1);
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
