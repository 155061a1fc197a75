/*
 * Packs glyph coverage into one texture on horizontal shelves and remembers where each key's
 * picture lies. Find answers from the map or has Add rasterise the glyph, take room on a shelf and
 * copy its rows. ShelfFor may empty the whole atlas to make room, so a picture counts only while
 * Generation stays the same.
 */
#include "engine/text/GlyphAtlas.h"

#include <utility>

#include "engine/text/Typeface.h"

namespace {
/// Clear pixels around each glyph, drawn with it, so that filtering fades its edge and never reaches a
/// neighbour.
constexpr int kMargin = 1;
constexpr int kShelfHeightStep = 8;
}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::Picture GlyphAtlas::Find(const Key& key) {
    if (const auto found = m_Pictures.find(key); found != m_Pictures.end()) return found->second;
    const Picture picture = Add(key);
    // Stored after Add has returned, since Add may clear the map. Blank pictures are stored too,
    // which saves rasterising them again.
    return m_Pictures[key] = picture;
}

GlyphAtlas::Picture GlyphAtlas::Add(const Key& key) {
    const GlyphBitmap bitmap = key.face->Rasterise(key.glyph, key.size, static_cast<float>(key.outline) / 4);
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    if (bitmap.coverage.empty() || width > kSide || height > kSide) return {};

    Shelf& shelf = ShelfFor(width, height);
    const int left = std::exchange(shelf.usedWidth, shelf.usedWidth + width);
    for (ptrdiff_t row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                    m_Texture.pixels.begin() + (shelf.top + kMargin + row) * kSide + left + kMargin);
    }
    ++m_Texture.revision;

    const Vec2 size(width, height);
    const Vec2 lowerLeft(bitmap.left - kMargin, bitmap.top + kMargin - height);
    const Vec2 place(left, shelf.top);
    return {{lowerLeft, lowerLeft + size}, {place / float{kSide}, (place + size) / float{kSide}}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    // Rounded up to a multiple of 8, so 21 becomes 24 and glyphs of similar height share a shelf.
    height = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height == height && shelf.usedWidth + width <= kSide) return shelf;
    }

    int top = m_Shelves.empty() ? 0 : m_Shelves.back().top + m_Shelves.back().height;
    if (top + height > kSide) {
        m_Pictures.clear();
        m_Shelves.clear();
        // Emptied so that the resize below fills with zeros: Add never writes the margins, and old
        // coverage would stay in them.
        m_Texture.pixels.clear();
        ++m_Generation;
        top = 0;
    }
    // One clear row more, which filtering at the last shelf's lower edge reads.
    m_Texture.pixels.resize(static_cast<size_t>(std::min(top + height + 1, kSide)) * kSide);
    return m_Shelves.emplace_back(Shelf{top, height, 0});
}
