#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// The landscape behind the field. It is stretched to fill its camera's view exactly, whatever the screen's
/// shape.
class Background final : public Component {
public:
    SpriteList m_ListBG;
    SpriteRenderer* m_Renderer = nullptr;

    /// The pictures repeat beyond the last.
    void Show(int picture);
};
