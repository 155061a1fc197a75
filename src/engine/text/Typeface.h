#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"

class Typeface;

/// A glyph as shaping gives it, in ems.
struct ShapedGlyph {
    const Typeface* face;
    uint32_t id;
    /// The index of its first character in the text.
    size_t character;
    float advance;
    Vec2 offset;
};

/// Coverage from 0 to 255, top row first.
struct GlyphBitmap {
    int width = 0, height = 0;
    /// Pixels from the pen to the upper left corner.
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

/// One face of a font file: the only class that knows FreeType and HarfBuzz.
class Typeface {
public:
    /// Kept for the life of the process. Null when the file has no such face.
    static const Typeface* Open(const std::string& path, int index);

    ~Typeface();

    bool Has(char32_t character) const;
    /// Appends the glyphs for the characters from `begin` up to `end`.
    void Shape(std::span<const uint32_t> text, size_t begin, size_t end,
               std::vector<ShapedGlyph>& glyphs) const;
    /// The glyph at `size` pixels to the em, grown by `outline` pixels on every side.
    GlyphBitmap Rasterise(uint32_t glyph, int size, float outline) const;

private:
    struct Handles;
    explicit Typeface(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> m_Handles;
};
