#pragma once

/// Turns a text into placed glyphs: shaped, broken into lines, and shrunk until it fits its box.

#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

class Font;
class Typeface;

struct TextLayout {
    struct Glyph {
        const Typeface* face;
        uint32_t id;
        /// On the baseline, with the box's centre as the origin.
        Vec2 pen;
    };

    /// Without the spaces.
    std::vector<Glyph> glyphs;
    /// After shrinking.
    float size = 0;
    Rect bounds;
    /// It had to become too small to read.
    bool overflows = false;
};

TextLayout LayOutText(std::string_view utf8, const Font& font, const TextStyle& style);

/// The code points of UTF-8 text, with a line feed for the two characters \n and without carriage returns.
/// Bytes that are not UTF-8 become question marks.
std::vector<uint32_t> DecodeText(std::string_view utf8);
