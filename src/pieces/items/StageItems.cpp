/*
 * Plays the bursts of the small stage pieces as an effect and a sound and completes them at once,
 * while food leaves through a timed coroutine. A key also calls on the cages in the shared
 * Board::ListBottlePanel before its burst completes.
 */
#include "pieces/items/StageItems.h"

#include "abilities/EffectManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Tween.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "pieces/panels/BottleCagePanel.h"

namespace {

constexpr float kFoodDipTime = 0.2f;
constexpr float kFoodTwirlTime = 0.4f;
constexpr float kFoodLeaveTime = 0.3f;
constexpr Vec3 kFoodExitOffset{0, -0.15f, 0};

}  // namespace

void DonutItem::Brust(Action Complete) {
    EffectManager::Instance->DonutEffect(m_Board->GetBoardPos());
    PlaySound("defense_destroy");
    Complete();
}

void SpiralItem::Brust(Action Complete) {
    EffectManager::Instance->SpiralEffect(m_Board->GetBoardPos());
    PlaySound("spiral_destroy");
    Complete();
}

void MysteryItem::Brust(Action Complete) {
    PlayDefaultBurst(ItemEffect::kPowder, "combo1");
    Complete();
}

void ChameleonItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    m_Runes->m_Color = kClear;
    m_Runes->Object()->SetActive(false);
}

void ChameleonItem::Brust(Action Complete) {
    PlayDefaultBurst(ItemEffect::kFlash, "combo2");
    Complete();
}

void KeyItem::Brust(Action Complete) {
    PlayDefaultBurst(ItemEffect::kPowder, "combo1");
    BottleBrust();
    Complete();
}

void KeyItem::BottleBrust() {
    // A cage takes itself off this list when it opens. Going from the back keeps the lower indexes
    // valid should that happen during the walk.
    for (size_t i = Board::ListBottlePanel.size(); i-- > 0;) Board::ListBottlePanel[i]->BottleBrust(this);
}

Routine FoodItem::Co_Take(Action Complete) {
    EffectManager* effects = EffectManager::Instance;
    // Two yoyo loops shrink it to nothing and bring it back, 0.2 seconds each way, hence the wait
    // of 0.4 below.
    Tween::Scale(Object(), 0, kFoodDipTime).SetLoops(2, LoopType::Yoyo);
    effects->FoodArriveEffect(Object()->Position() + kFoodExitOffset);
    co_await Seconds(2 * kFoodDipTime);

    effects->GetDefaultEffect()->DefaultBrustEffect(Object()->Position(), ColorType::None,
                                                    ItemEffect::kFlash);
    Tween::Rotate(Object(), 360, kFoodTwirlTime).SetEase(Ease::Linear);
    // Shorter than the twirl of 0.4 seconds, so Complete runs with about a quarter of the turn
    // still to go.
    co_await Seconds(kFoodLeaveTime);

    PlaySound("object_down");
    Complete();
}

void FoodItem::ReportGoals() {
    if (IsFood(m_ItemType)) Report(MissionType::Food, FoodKindOf(m_ItemType));
}
