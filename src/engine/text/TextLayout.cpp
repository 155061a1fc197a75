/*
 * Decodes a text, shapes it once in ems, and then searches for the largest size at which its lines
 * fit the box. Because shaped lengths are in ems, trying another size only changes the width given
 * to Paragraph::Break, and nothing is shaped again. Fitter holds that search; its choice to split
 * words also steers the later line breaking, so ChooseSize has to run before LinesAt and Balance.
 * LayOutText finally multiplies by the size and places the glyphs line by line.
 */
#include "engine/text/TextLayout.h"

#include <fmt/format.h>
#include <linebreak.h>

#include <bit>
#include <optional>

#include "engine/device/MissingAssets.h"
#include "engine/draw/Font.h"
#include "engine/text/Typeface.h"

namespace {

// In ems.
constexpr float kLinePitch = 1.25f;
constexpr float kCapitalHeight = 0.73f;

constexpr float kSmallestReadableSize = 14;
constexpr float kSmallestSize = 2;
// Each step halves the range: between 14 and 30, ten steps leave 16 / 1024, about 0.016.
constexpr int kSearchSteps = 10;
// In ems. Break and Fits allow the same slack, so a line that Break accepts is not refused by Fits
// over rounding.
constexpr float kTolerance = 1e-3f;

bool IsHangul(char32_t character) {
    return (character >= 0xAC00 && character <= 0xD7A3) || (character >= 0x3131 && character <= 0x318E);
}

/// Small kana and the long vowel mark belong to the syllable before them.
bool EndsSyllable(char32_t character) {
    constexpr std::u32string_view kEndings = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮー";
    return kEndings.find(character) != kEndings.npos;
}

bool IsSpace(char32_t character) {
    return character == ' ' || character == '\n' || character == 0x3000;
}

/// The largest value from `low` to `high` that passes a test which small values pass; `low` when none does.
template <class Test>
float LargestPassing(float low, float high, Test passes) {
    // From here on `high` is a value that fails. `low` is returned untested if no middle passes,
    // so a caller can't take the result as proof of a fit.
    if (passes(high)) return high;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (low + high) / 2;
        (passes(middle) ? low : high) = middle;
    }
    return low;
}

/// Shaped text that can be broken into lines of any width. Its lengths are ems.
class Paragraph {
public:
    struct Line {
        size_t begin, end;
        /// Without the spaces at its end.
        float width;
    };

    Paragraph(std::string_view utf8, const Font& font) : m_Text(DecodeText(utf8)) {
        Shape(font);
        FindBreaks();
    }

    const ShapedGlyph& Glyph(size_t index) const { return m_Glyphs[index]; }
    bool IsBlank(size_t glyph) const { return IsSpace(m_Text[m_Glyphs[glyph].character]); }

    /// A word that is too long sticks out, unless `splitWords`.
    std::vector<Line> Break(float width, bool splitWords) const {
        std::vector<Line> lines;
        // NextLine takes at least one glyph, so the loop ends even when the width is smaller than
        // a glyph. Without glyphs there are no lines.
        for (size_t begin = 0; begin < m_Glyphs.size(); begin = lines.back().end)
            lines.push_back(NextLine(begin, width + kTolerance, splitWords));
        return lines;
    }

private:
    void Shape(const Font& font) {
        std::vector<const Typeface*> faces;
        for (const char32_t character : m_Text) {
            const Typeface* face = font.FaceFor(character == '\n' ? ' ' : character);
            if (!face)
                MissingAssets::Report("glyph", fmt::format("U+{:04X}", static_cast<uint32_t>(character)));
            faces.push_back(face);
        }
        // Neighbours with the same face are shaped as one run, so that kerning and ligatures work
        // between them. Characters without a face form runs too, but yield no glyphs.
        for (size_t begin = 0, end = 0; begin < faces.size(); begin = end) {
            while (end < faces.size() && faces[end] == faces[begin]) ++end;
            if (faces[begin]) faces[begin]->Shape(m_Text, begin, end, m_Glyphs);
        }
    }

    void FindBreaks() {
        [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
        m_Breaks.resize(m_Text.size());
        set_linebreaks_utf32(m_Text.data(), m_Text.size(), nullptr, m_Breaks.data());
        // Unicode lets Korean break inside a word and Japanese inside a syllable; readers expect neither.
        for (size_t i = 0; i + 1 < m_Text.size(); ++i) {
            const char32_t before = m_Text[i], after = m_Text[i + 1];
            // A break after a space stays, and with it the forced one after a line feed. Between
            // two Hangul syllables it goes, so Korean breaks only at its spaces.
            if (!IsSpace(before) && (IsHangul(before) || IsHangul(after) || EndsSyllable(after)))
                m_Breaks[i] = LINEBREAK_NOBREAK;
        }
    }

    char BreakAfter(size_t glyph) const {
        if (glyph + 1 == m_Glyphs.size()) return LINEBREAK_MUSTBREAK;
        const size_t next = m_Glyphs[glyph + 1].character;
        // A glyph may stand for several characters: if it starts at 4 and the next at 6, the break
        // after 5 counts. Glyphs that share a character are never parted.
        return next > m_Glyphs[glyph].character ? m_Breaks[next - 1] : char{LINEBREAK_NOBREAK};
    }

    // Takes glyphs until the width is passed, then falls back to the last allowed break. Blanks
    // move the pen but not line.width, so they may hang over the edge. With advances of 0.5 and a
    // width of 5, "abcdef ghijk" passes it at j (5.5) and returns the first seven glyphs, space
    // included, with width 3.
    Line NextLine(size_t begin, float width, bool splitWords) const {
        Line line{begin, begin, 0};
        std::optional<Line> wholeWords;
        for (float pen = 0;;) {
            const size_t glyph = line.end;
            pen += m_Glyphs[glyph].advance;
            if (!IsBlank(glyph)) {
                if (pen > width && wholeWords) return *wholeWords;
                // Reached only when the line has no earlier break; the first glyph is kept however
                // wide it is.
                if (pen > width && splitWords && glyph > begin) return line;
                line.width = pen;
            }
            ++line.end;
            if (BreakAfter(glyph) == LINEBREAK_MUSTBREAK) return line;
            if (BreakAfter(glyph) == LINEBREAK_ALLOWBREAK) wholeWords = line;
        }
    }

    std::vector<uint32_t> m_Text;
    std::vector<ShapedGlyph> m_Glyphs;
    /// After each character.
    std::vector<char> m_Breaks;
};

using Lines = std::vector<Paragraph::Line>;

// Needs at least one line. Three lines are 1 + 2 * 1.25 = 3.5 ems high.
Vec2 ExtentOf(const Lines& lines) {
    const float width = std::ranges::max(lines, {}, &Paragraph::Line::width).width;
    return {width, 1 + kLinePitch * static_cast<float>(lines.size() - 1)};
}

/// Chooses the size and the lines for a paragraph that is not empty.
class Fitter {
public:
    Fitter(const Paragraph& paragraph, const TextStyle& style) : m_Paragraph(paragraph), m_Style(style) {}

    float ReadableSize() const { return std::min(m_Style.size, kSmallestReadableSize); }
    /// In ems, on each side.
    float Outline() const { return m_Style.outlineWidth / m_Style.size; }

    // Tries the full size, then sizes down to the readable one with whole words, and only then
    // smaller ones with words split. The smallest size is returned even if the text still does not
    // fit.
    float ChooseSize() {
        const auto fits = [this](float size) { return Fits(size); };
        if (fits(m_Style.size)) return m_Style.size;
        if (fits(ReadableSize())) return LargestPassing(ReadableSize(), m_Style.size, fits);
        m_SplitsWords = true;
        return LargestPassing(kSmallestSize, ReadableSize(), fits);
    }

    Lines LinesAt(float size) const {
        return m_Paragraph.Break(m_Style.wrap ? Room(size) : INFINITY, m_SplitsWords);
    }

    /// As many lines, but of even length, so that no word is left alone on the last.
    Lines Balance(const Lines& lines) const {
        if (lines.size() < 2 || !m_Style.wrap || m_SplitsWords) return lines;
        const float width = ExtentOf(lines).x;
        // Looks for the greatest narrowing that adds no line. Beyond it, another line would
        // appear.
        const float spare = LargestPassing(0, width / 2, [&](float narrowing) {
            return m_Paragraph.Break(width - narrowing, false).size() == lines.size();
        });
        return m_Paragraph.Break(width - spare, false);
    }

private:
    float Room(float size) const {
        // The outline is a fixed share of the size: a box of 300 at size 30 with an outline of 0.1
        // em leaves 10 - 0.2 = 9.8 ems.
        return m_Style.box.x > 0 ? m_Style.box.x / size - 2 * Outline() : INFINITY;
    }

    bool Fits(float size) const {
        const Vec2 extent = ExtentOf(LinesAt(size));
        return extent.x <= Room(size) + kTolerance &&
               (m_Style.box.y <= 0 || extent.y <= m_Style.box.y / size + kTolerance);
    }

    const Paragraph& m_Paragraph;
    const TextStyle& m_Style;
    bool m_SplitsWords = false;
};

float LeftEdge(float width, float outline, const TextStyle& style) {
    switch (style.align) {
        case TextAlign::Left: return outline - style.box.x / 2;
        case TextAlign::Right: return style.box.x / 2 - outline - width;
        case TextAlign::Centre: break;
    }
    return -width / 2;
}

}  // namespace

TextLayout LayOutText(std::string_view utf8, const Font& font, const TextStyle& style) {
    const Paragraph paragraph(utf8, font);
    // Later steps divide by the size and need at least one line.
    if (style.size <= 0 || paragraph.Break(INFINITY, false).empty()) return {.size = style.size};

    Fitter fitter(paragraph, style);
    const float size = fitter.ChooseSize();
    Lines lines = fitter.LinesAt(size);
    if (style.align == TextAlign::Centre) lines = fitter.Balance(lines);

    const Vec2 extent = ExtentOf(lines) * size;
    const float outline = fitter.Outline() * size;
    const float top = style.alignTop ? style.box.y / 2 : extent.y / 2;
    const float left = LeftEdge(extent.x, outline, style);
    TextLayout layout{.size = size,
                      .bounds = {{left, top - extent.y}, {left + extent.x, top}},
                      .overflows = size < fitter.ReadableSize()};

    // Capitals stand in the middle of their em, where the eye looks for the middle of a line.
    float baseline = top - (1 + kCapitalHeight) / 2 * size;
    for (const Paragraph::Line& line : lines) {
        // Each line finds its own edge from its own width. Blanks still advance the pen, though
        // they add no glyph.
        Vec2 pen(LeftEdge(line.width * size, outline, style), baseline);
        for (size_t index = line.begin; index < line.end; ++index) {
            const ShapedGlyph& glyph = paragraph.Glyph(index);
            if (!paragraph.IsBlank(index))
                layout.glyphs.push_back({glyph.face, glyph.id, pen + glyph.offset * size});
            pen.x += glyph.advance * size;
        }
        baseline -= kLinePitch * size;
    }
    return layout;
}

std::vector<uint32_t> DecodeText(std::string_view utf8) {
    std::vector<uint32_t> text;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<uint8_t>(utf8[i++]);
        // The leading ones give the sequence's length, 0 for ASCII and 1 for a stray continuation
        // byte. For C3 A9 the length is 2, the lead keeps 3, and 3 << 6 | 0x29 is U+00E9.
        const int length = std::countl_one(lead);
        uint32_t character = lead & (0x7Fu >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence; that byte is then decoded as a
        // lead of its own.
        for (; read < length && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; ++read)
            character = character << 6 | (utf8[i++] & 0x3F);
        if (length == 1 || length > 4 || read < length || character > 0x10FFFF) character = '?';

        if (character == 'n' && !text.empty() && text.back() == '\\') {
            text.back() = '\n';
        } else if (character != '\r') {
            text.push_back(character == '\t' ? ' ' : character);
        }
    }
    return text;
}
