#include "engine/widgets/UILabel.h"

#include "engine/draw/Font.h"
#include "engine/draw/Painter.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace {

/// Larger text is magnified from this many pixels to the em.
constexpr float kLargestRaster = 192;
/// A scale that has held for this many frames has come to rest.
constexpr int kFramesToRest = 4;
/// How far a raster is stretched while the scale moves, before another is taken.
constexpr float kLeastStretch = 0.55f, kMostStretch = 1.2f;

bool IsNear(float a, float b) {
    return std::abs(a - b) <= 1e-4f * b;
}

/// Chooses the pixels per unit that a label is rasterised at: the screen's own while its scale rests, and as
/// few others as possible while it moves.
class DensityChoice {
public:
    float Next(float onScreen, float textSize) {
        m_RestedFrames = IsNear(onScreen, m_LastOnScreen) ? std::min(m_RestedFrames + 1, kFramesToRest) : 0;
        m_LastOnScreen = onScreen;

        const float stretch = onScreen / m_Density;
        if (m_Density == 0 || m_RestedFrames == kFramesToRest) {
            if (!IsNear(onScreen, m_Density)) m_Density = onScreen;
        } else if (stretch < kLeastStretch || stretch > kMostStretch) {
            m_Density = std::exp2(std::ceil(2 * std::log2(onScreen * textSize)) / 2) / textSize;
        }
        return std::min(m_Density, kLargestRaster / textSize);
    }

private:
    float m_Density = 0;
    float m_LastOnScreen = 0;
    int m_RestedFrames = 0;
};

struct Stamp {
    GlyphQuad quad;
    Rect uv;
};

/// Each glyph starts on a whole pixel of the raster, so that text at rest maps texel to pixel.
void MakeStamps(const TextLayout& layout, float density, float outline, std::vector<Stamp>& stamps) {
    const int size = std::max(1, static_cast<int>(std::lround(layout.size * density)));
    const int quarters = static_cast<int>(std::ceil(outline * density * 4));
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const GlyphAtlas::Picture picture = GlyphAtlas::Shared().Find({glyph.face, glyph.id, size, quarters});
        if (picture.area == Rect{}) continue;
        const Vec2 pen = glm::round(glyph.pen * density);
        const Vec2 min = (pen + picture.area.min) / density;
        const Vec2 max = (pen + picture.area.max) / density;
        stamps.push_back({{{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}, pen.y / density}, picture.uv});
    }
}

}  // namespace

struct UILabel::Cache {
    // What the layout was made from.
    std::string text, language;
    TextStyle style;
    const Font* font = nullptr;
    TextLayout layout;

    // What the stamps were made for; a density of 0 while there are none.
    float density = 0;
    uint32_t generation = 0;
    std::vector<Stamp> fills, outlines;

    DensityChoice densityChoice;
    std::optional<Vec2> lastOffsetToPixel;

    float Shrinkage() const { return layout.size / style.size; }

    void Rasterise(float wanted) {
        if (wanted == density && generation == GlyphAtlas::Shared().Generation()) return;
        density = wanted;
        generation = GlyphAtlas::Shared().Generation();
        fills.clear();
        outlines.clear();
        MakeStamps(layout, density, 0, fills);
        if (style.outlineWidth > 0) MakeStamps(layout, density, style.outlineWidth * Shrinkage(), outlines);
    }
};

UILabel::UILabel(std::string text, TextStyle style) : m_Style(style), m_Text(std::move(text)) {}
UILabel::~UILabel() = default;

Rect UILabel::Bounds() const {
    return LaidOut().layout.bounds;
}

float UILabel::FittedSize() const {
    return LaidOut().layout.size;
}

bool UILabel::Overflows() const {
    return LaidOut().layout.overflows;
}

UILabel::Cache& UILabel::LaidOut() const {
    if (!m_Cache) m_Cache = std::make_unique<Cache>();
    Cache& cache = *m_Cache;
    const Font* font = m_Font ? m_Font : Font::Default();
    if (cache.font == font && cache.text == m_Text && cache.style == m_Style &&
        cache.language == Font::Language())
        return cache;

    cache.font = font;
    cache.text = m_Text;
    cache.style = m_Style;
    cache.language = Font::Language();
    cache.layout = font ? LayOutText(m_Text, *font, m_Style) : TextLayout{};
    cache.density = 0;
    return cache;
}

void UILabel::Draw(Painter& painter) const {
    Cache& cache = LaidOut();
    const float pixelsPerUnit = painter.PixelsPerUnit();
    if (cache.layout.glyphs.empty() || cache.layout.size * pixelsPerUnit < 1) return;
    cache.Rasterise(cache.densityChoice.Next(pixelsPerUnit, cache.layout.size));

    // Text that stands still sits on whole pixels; text that moves glides between them.
    const Vec2 toPixel = painter.OffsetToPixel();
    const bool isStill = std::exchange(cache.lastOffsetToPixel, toPixel).value_or(toPixel) == toPixel;
    const Vec2 origin = isStill ? toPixel : Vec2(0);

    const auto paint = [&](const std::vector<Stamp>& stamps, Vec2 offset, Color color) {
        for (Stamp stamp : stamps) {
            if (m_Bend) m_Bend(stamp.quad, cache.layout.bounds);
            for (Vec2& corner : stamp.quad.corners) corner += offset;
            painter.Quad(&GlyphAtlas::Shared().GetTexture(), stamp.quad.corners, stamp.uv,
                         {color, m_Additive});
        }
    };
    // The outline shows through a fading fill, so it fades faster.
    const Color edge = m_Style.outlineColor.WithAlpha(m_Style.outlineColor.a * m_Color.a * m_Color.a);
    if (m_Style.shadow != 0) {
        const float drop = std::round(m_Style.shadow * cache.Shrinkage() * cache.density) / cache.density;
        paint(cache.outlines.empty() ? cache.fills : cache.outlines, origin - Vec2(0, drop), edge);
    }
    paint(cache.outlines, origin, edge);
    paint(cache.fills, origin, m_Color);
}
