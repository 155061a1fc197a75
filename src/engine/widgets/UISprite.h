#pragma once

#include "engine/draw/SpriteRenderer.h"

/// A sprite of the interface, drawn at a given size around the object. One that has nine-slice margins keeps
/// its corners.
class UISprite final : public SpriteRenderer {
public:
    Vec2 m_Size{0};
    /// The part of the width that is drawn, from the left.
    float m_FillAmount = 1;
    /// Shows the picture undistorted, as large as fits into `m_Size`.
    bool m_KeepAspect = false;
    /// Where SetSpriteName looks.
    std::string m_Atlas;

    /// At the sprite's own size.
    UISprite(std::string atlas, std::string_view name);

    /// Keeps the size.
    void SetSpriteName(std::string_view name) { m_Sprite = FindSprite(m_Atlas, name); }
    std::string_view SpriteName() const { return m_Sprite ? std::string_view(m_Sprite->name) : ""; }
    /// Takes the sprite's own size.
    void MakePixelPerfect();

    void Draw(Painter& painter) const override;

private:
    void DrawSliced(Painter& painter, Rect area) const;
};
