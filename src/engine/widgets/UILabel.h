#pragma once

#include <array>
#include <string>

#include "engine/draw/Renderer.h"
#include "engine/text/TextStyle.h"

class Font;

/// One drawn character, in the label's local units.
struct GlyphQuad {
    /// Lower left, lower right, upper right, upper left.
    std::array<Vec2, 4> corners;
    float baseline;
};

/// UTF-8 text in local units, in `m_Color`. It is laid out only when it is drawn or measured, so changing it
/// is cheap. On an object scaled to 0.01 it is text in the world.
class UILabel final : public Renderer {
public:
    TextStyle m_Style;
    /// Null is the default font.
    const Font* m_Font = nullptr;
    /// Moves each character's corners, given the bounds of the whole text; for text along a curve.
    std::function<void(GlyphQuad& glyph, const Rect& textBounds)> m_Bend;

    explicit UILabel(std::string text = {}, TextStyle style = {});
    ~UILabel() override;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text) { m_Text = text; }

    /// What the laid-out text covers.
    Rect Bounds() const;
    /// The size that it is drawn at, after shrinking.
    float FittedSize() const;
    /// It doesn't fit its box even at the smallest readable size.
    bool Overflows() const;

    void Draw(Painter& painter) const override;

private:
    struct Cache;
    Cache& LaidOut() const;

    std::string m_Text;
    mutable std::unique_ptr<Cache> m_Cache;
};
