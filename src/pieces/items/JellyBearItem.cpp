/*
 * Shows a bear's jump frames on request and bursts it with a flash and a sound. Frames follow the
 * colour through SetSprite, while playing and stopping are left to the caller.
 */
#include "pieces/items/JellyBearItem.h"

#include "abilities/EffectManager.h"
#include "engine/motion/SpriteAnimation.h"
#include "frame/SoundManager.h"
#include "match/Board.h"

void JellyBearItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    // A pooled bear may have been put away in the middle of a jump.
    Animation_Stop();
}

void JellyBearItem::SetSprite(int index) {
    Item::SetSprite(index);
    SpriteAnim->SetFrames(List_FrameInfo[ColorIndex()]);
}

void JellyBearItem::Animation_play() {
    SpriteAnim->Rewind();
    SpriteAnim->Play();
    PlaySound("item_rotate");
}

void JellyBearItem::Animation_Stop() {
    SpriteAnim->Pause();
    StopAllRoutines();
}

void JellyBearItem::Brust(Action Complete) {
    // The effect plays at the cell, not at the piece, which may be off its centre; nothing waits
    // for it to end.
    EffectManager::Instance->GetDefaultEffect()->DefaultBrustEffect(m_Board->GetBoardPos(), m_Color,
                                                                    ItemEffect::kFlash);
    PlaySound("bear_destroy");
    Complete();
}
