/*
 * Paints one sprite around the object's origin, or nothing while none is set.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Painter.h"

void SpriteRenderer::Draw(Painter& painter) const {
    if (!m_Sprite) return;
    painter.Picture(*m_Sprite, Rect::Around(Vec2(0), m_Sprite->size * kWorldUnitsPerSpriteUnit),
                    {m_Color, m_Additive});
}
