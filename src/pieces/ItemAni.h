#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// The open and the closed look of an animated piece, kept in the piece's colour.
class ItemAni final : public Component {
public:
    SpriteRenderer* m_open = nullptr;
    SpriteRenderer* m_close = nullptr;
    SpriteList m_openSprite;
    SpriteList m_closeSprite;

    /// An index beyond a list shows its first entry.
    void SetColor(int idx);
};
