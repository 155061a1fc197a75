/*
 * Draws a sprite as one picture when it is whole and has no margins, and otherwise as up to nine
 * quads. Draw settles the outer size, and DrawSliced then cuts positions and texture coordinates
 * at matching places, so that margins and partial fills share one loop.
 */
#include "engine/widgets/UISprite.h"

#include "engine/draw/Painter.h"

UISprite::UISprite(std::string atlas, std::string_view name) : m_Atlas(std::move(atlas)) {
    // The name comes first, because the size is taken from the sprite that it finds.
    SetSpriteName(name);
    MakePixelPerfect();
}

void UISprite::MakePixelPerfect() {
    if (m_Sprite) m_Size = m_Sprite->size;
}

void UISprite::Draw(Painter& painter) const {
    if (!m_Sprite || m_FillAmount <= 0) return;

    const Vec2 stretch = m_Size / m_Sprite->size;
    // The smaller stretch wins: a 100 by 50 sprite in a 100 by 100 box stays 100 by 50.
    const Vec2 size = m_KeepAspect ? m_Sprite->size * std::min(stretch.x, stretch.y) : m_Size;
    const Rect area = Rect::Around(Vec2(0), size);
    const Insets& border = m_Sprite->border;
    if (m_FillAmount < 1 || border.left + border.top + border.right + border.bottom > 0) {
        DrawSliced(painter, area);
    } else {
        painter.Picture(*m_Sprite, area, {m_Color, m_Additive});
    }
}

void UISprite::DrawSliced(Painter& painter, Rect area) const {
    const Sprite& sprite = *m_Sprite;
    const Vec2 stretch = area.Size() / sprite.size;
    // The trim is given in the sprite's own units, so it is stretched along with the area before
    // it is taken off.
    area.min += Vec2(sprite.trim.left, sprite.trim.bottom) * stretch;
    area.max -= Vec2(sprite.trim.right, sprite.trim.top) * stretch;

    // Margins that don't fit shrink together, so that round corners stay round.
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    // The lower bound keeps a sprite without margins from dividing by zero.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1e-3f));
    // Margins of 20 and 20 in a width of 30 give 0.75, so each takes 15 and the middle column
    // vanishes.
    const float shrink = std::min({room.x, room.y, 1.0f});

    // Texture v runs against local y, so the lower edge takes the larger v.
    const Vec2 uvLow(sprite.uv.min.x, sprite.uv.max.y);
    const Vec2 uvHigh(sprite.uv.max.x, sprite.uv.min.y);
    const Vec2 uvPerUnit = (uvHigh - uvLow) / sprite.size;
    const Vec2 cuts[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    const Vec2 uvs[] = {uvLow, uvLow + low * uvPerUnit, uvHigh - high * uvPerUnit, uvHigh};

    const float fillEnd = Lerp(area.min.x, area.max.x, Clamp01(m_FillAmount));
    for (int column = 0; column < 3; ++column) {
        const float left = cuts[column].x;
        const float right = std::min(cuts[column + 1].x, fillEnd);
        if (right <= left) continue;
        // A column cut by the fill also has its texture cut in proportion, which crops the picture
        // instead of squeezing it.
        const float uRight =
            Lerp(uvs[column].x, uvs[column + 1].x, (right - left) / (cuts[column + 1].x - left));
        for (int row = 0; row < 3; ++row) {
            if (cuts[row + 1].y <= cuts[row].y) continue;
            painter.Quad(sprite.texture, Rect{{left, cuts[row].y}, {right, cuts[row + 1].y}},
                         {{uvs[column].x, uvs[row + 1].y}, {uRight, uvs[row].y}}, {m_Color, m_Additive});
        }
    }
}
