/*
 * Loops the ghost's frames and leaves both kinds of burst to one ability, which also receives
 * Complete, so the ability decides when the burst is over.
 */
#include "pieces/items/GhostItem.h"

#include "abilities/AbilityManager.h"
#include "engine/motion/SpriteAnimation.h"

void GhostItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    for (SceneObject* wisp : ParticleObjs) {
        // A reused ghost's wisps may still lie where its last haunting took them.
        wisp->SetLocalPosition(Vec3(0));
        wisp->SetActive(false);
    }
    Loop(m_ListIdleSprite);
}

void GhostItem::Loop(const SpriteList& frames) {
    SpriteAnim->m_Loop = true;
    SpriteAnim->m_FramesPerSecond = static_cast<float>(idleSpeedFrame);
    SpriteAnim->SetFrames(frames);
    SpriteAnim->Rewind();
    SpriteAnim->Play();
}

void GhostItem::Brust(Action Complete) {
    AbilityManager::Instance->Ability_Ghost(m_Board, std::move(Complete), false);
}

void GhostItem::CombineBrust(ItemType combinetype, Action Complete) {
    // Stored on the piece because the ability's arguments don't carry it.
    m_Conbinetype = combinetype;
    AbilityManager::Instance->Ability_Ghost(m_Board, std::move(Complete), true);
}
