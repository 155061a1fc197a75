/*
 * Gives both looks the sprite of one colour index.
 */
#include "pieces/ItemAni.h"

#include "engine/draw/SpriteRenderer.h"

namespace {

void Show(SpriteRenderer* renderer, const SpriteList& sprites, size_t index) {
    // A negative index becomes a huge size_t and so shows the first entry too.
    if (renderer && !sprites.empty()) renderer->m_Sprite = sprites[index < sprites.size() ? index : 0];
}

}  // namespace

void ItemAni::SetColor(int idx) {
    Show(m_open, m_openSprite, idx);
    Show(m_close, m_closeSprite, idx);
}
