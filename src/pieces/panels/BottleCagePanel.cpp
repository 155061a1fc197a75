/*
 * Flies a new key piece from a burst key to the cage and takes off one layer when it lands. Each
 * flight is a coroutine of its own on the cage's cell, so flights can overlap, and each holds that
 * cell's PanelBrustingCount up until it ends. The last cage to open turns the remaining keys into
 * plain pieces.
 */
#include "pieces/panels/BottleCagePanel.h"

#include "abilities/EffectManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/ItemThrow.h"
#include "pieces/items/StageItems.h"

namespace {

constexpr ThrowArc kKeyArc{.seconds = 0.7f, .peakScale = 1.5f, .landingScale = 0.9f};
constexpr int kFlyingOrder = 6;

void TurnKeysIntoPlainPieces() {
    for (Board* board : MatchManager::Instance->m_ListBoard) {
        const Item* item = board->m_item;
        if (!item || item->m_ItemType != ItemType::Key || board->IsItemBrusting) continue;
        board->GenItem(ItemType::Normal, item->m_Color);
        // The new gem keeps the key's colour and may complete a match where it stands.
        board->IsMatchingCheck = true;
    }
}

}  // namespace

void BottleCagePanel::BottleBrust(KeyItem* key) {
    // The cell runs the flight, because an earlier key may take the cage away before this one arrives.
    m_Board->StartRoutine(Co_KeyFlight(key->m_Board->CreateItem(ItemType::Key, key->m_Color)));
}

Routine BottleCagePanel::Co_KeyFlight(Item* key) {
    const Ref<BottleCagePanel> cage = this;
    // Kept in a local because m_Board can't be read once the cage is gone, and the count must
    // still come down.
    Board* board = m_Board;
    ++board->PanelBrustingCount;

    SceneObject* flier = key->Object();
    const Ref<ParticleManager> shine = EffectManager::Instance->BottleShine(flier->Position());
    flier->Translate(kThrowLift);
    key->m_SpriteRender->m_SortingOrder = kFlyingOrder;
    const Tween flight = ThrowItem(*key, *board, kKeyArc);
    while (flight.IsPlaying()) {
        if (shine) shine->Object()->SetPosition(flier->Position() + kThrowLift);
        co_await NextFrame();
    }

    key->Destroy();
    // With two keys in the air for a cage of one layer, the first opens it and the second just
    // lands.
    if (cage) Unlock();
    --board->PanelBrustingCount;
}

void BottleCagePanel::Unlock() {
    SetSprite(--Defence);
    EffectManager::Instance->BottleEffect(m_Board->GetBoardPos());
    PlaySound("bottle_destroy");
    AddScore();
    MissionApply();
    if (Defence <= 0) Open();
}

void BottleCagePanel::Open() {
    m_Board->IsMatchingCheck = true;
    // Must come before the test for an empty list, or the last cage would still count itself.
    std::erase(Board::ListBottlePanel, this);
    if (Board::ListBottlePanel.empty()) TurnKeysIntoPlainPieces();
    // Comes last, as the cage may not outlive it.
    m_Board->PanelDestroy(this);
}
