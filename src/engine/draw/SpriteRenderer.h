#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

/// A sprite at its own size in world units, centred on the object.
class SpriteRenderer : public Renderer {
public:
    static constexpr float kWorldUnitsPerSpriteUnit = 0.01f;

    const Sprite* m_Sprite = nullptr;

    explicit SpriteRenderer(const Sprite* sprite = nullptr) : m_Sprite(sprite) {}

    void Draw(Painter& painter) const override;
};
