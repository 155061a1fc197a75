/*
 * Picks a picture by number and scales its object until the sprite is as large as the view of the
 * camera above it.
 */
#include "match/Background.h"

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

void Background::Show(int picture) {
    Object()->SetActive(true);
    if (m_ListBG.empty()) return;
    // With 3 pictures, number 7 shows index 1.
    const Sprite* sprite = m_Renderer->m_Sprite = m_ListBG[static_cast<size_t>(picture) % m_ListBG.size()];
    const Vec2 view = 2.0f * Object()->GetComponentInParent<Camera>()->HalfExtent();
    Object()->SetLocalScale(view / (sprite->size * SpriteRenderer::kWorldUnitsPerSpriteUnit));
}
