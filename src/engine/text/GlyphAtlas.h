#pragma once

#include <map>
#include <vector>

#include "engine/draw/Sprite.h"

class Typeface;

/// The one texture that all text is drawn from. Glyphs are rasterised into it on first use; when it is full
/// it starts afresh under a new generation, and all that was found in it before is void.
class GlyphAtlas {
public:
    struct Key {
        const Typeface* face;
        uint32_t glyph;
        /// Pixels to the em.
        int size;
        /// In quarters of a pixel.
        int outline;

        auto operator<=>(const Key&) const = default;
    };

    struct Picture {
        /// In pixels from the pen, y upward. Empty for a blank glyph.
        Rect area;
        Rect uv;
    };

    static GlyphAtlas& Shared();

    const Texture& GetTexture() const { return m_Texture; }
    uint32_t Generation() const { return m_Generation; }
    Picture Find(const Key& key);

private:
    static constexpr int kSide = 2048;

    struct Shelf {
        int top, height, usedWidth;
    };

    Picture Add(const Key& key);
    Shelf& ShelfFor(int width, int height);

    Texture m_Texture{.format = Texture::Format::Alpha, .width = kSide, .height = kSide};
    std::map<Key, Picture> m_Pictures;
    std::vector<Shelf> m_Shelves;
    uint32_t m_Generation = 0;
};
