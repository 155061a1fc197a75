/*
 * Opens font faces and turns characters into glyphs and glyphs into coverage. Open keeps one
 * Typeface per path and index, with a FreeType face for drawing and a HarfBuzz font for shaping.
 * Shape yields glyph ids and distances in ems, independent of size; Rasterise later takes such an
 * id with a pixel size and an outline, and grows the shape before rendering it.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <map>

#include "engine/Owned.h"

namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

FT_Library Library() {
    static const Owned<FT_Library, FT_Done_FreeType> library([] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }());
    return library.get();
}

/// Takes out the counters that an outline of this radius closes: stroked, they would turn inside out and
/// leave holes.
void DropNarrowCounters(FT_Outline& outline, float radius) {
    // Outer contours run clockwise by default and the other way under the reverse fill flag. The
    // sum below is twice the signed area, negative for clockwise, so its product with this sign is
    // positive for outer contours and negative for counters.
    const float outward = outline.flags & FT_OUTLINE_REVERSE_FILL ? 1 : -1;
    const auto at = [&outline](int point) { return Vec2(outline.points[point].x, outline.points[point].y); };
    short points = 0, contours = 0;
    for (int contour = 0, first = 0; contour < outline.n_contours; ++contour) {
        const int last = outline.contours[contour];
        Rect bounds{at(first), at(first)};
        float area = 0;
        for (int point = first, previous = last; point <= last; previous = point++) {
            bounds = {glm::min(bounds.min, at(point)), glm::max(bounds.max, at(point))};
            area += at(previous).x * at(point).y - at(point).x * at(previous).y;
        }
        // With a radius of 64, one pixel, a counter is dropped if its shorter side is at most 160,
        // or 2.5 pixels.
        if (area * outward >= 0 || std::min(bounds.Size().x, bounds.Size().y) > 2.5f * radius) {
            for (int point = first; point <= last; ++point, ++points) {
                // Packed in place: the write index never passes the read index, so no unread point
                // is lost.
                outline.points[points] = outline.points[point];
                outline.tags[points] = outline.tags[point];
            }
            outline.contours[contours++] = static_cast<short>(points - 1);
        }
        first = last + 1;
    }
    outline.n_points = points;
    outline.n_contours = contours;
}

// Replaces the glyph by its outside border, a filled shape and not a ring. The radius is in 64ths
// of a pixel, and the cast needs a glyph in outline form. Without a stroker the glyph stays as it
// was.
void Grow(FT_Glyph& glyph, float radius) {
    FT_Stroker made = nullptr;
    if (FT_Stroker_New(Library(), &made) != 0) return;
    const Owned<FT_Stroker, FT_Stroker_Done> stroker(made);
    FT_Stroker_Set(made, std::lround(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    DropNarrowCounters(reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, radius);
    FT_Glyph_StrokeBorder(&glyph, made, /*inside=*/0, /*destroy=*/1);
}

}  // namespace

// Shape refills the buffer and Rasterise sets the face's pixel size, so calls on one typeface must
// not overlap, although both methods are const.
struct Typeface::Handles {
    Owned<FT_Face, FT_Done_Face> outlines;
    Owned<hb_font_t*, hb_font_destroy> shaper;
    Owned<hb_buffer_t*, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Typeface::Typeface(std::unique_ptr<Handles> handles) : m_Handles(std::move(handles)) {}
Typeface::~Typeface() = default;

const Typeface* Typeface::Open(const std::string& path, int index) {
    // Asked for first, so that it outlives the faces.
    FT_Library library = Library();
    static std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> opened;
    // The entry is made before the file is opened, so a failure stays as null and is not tried
    // again.
    const auto [entry, isNew] = opened.try_emplace({path, index});
    FT_Face outlines = nullptr;
    if (isNew && FT_New_Face(library, path.c_str(), index, &outlines) == 0) {
        // The font holds its own references to the face and the file, so these two may be let go
        // at the end of the block.
        const Owned<hb_blob_t*, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
        const Owned<hb_face_t*, hb_face_destroy> face(hb_face_create(file.get(), index));
        auto handles = std::make_unique<Handles>();
        handles->outlines.reset(outlines);
        // A new font is scaled to the face's units per em, which is why Shape divides by that
        // number.
        handles->shaper.reset(hb_font_create(face.get()));
        entry->second.reset(new Typeface(std::move(handles)));
    }
    return entry->second.get();
}

bool Typeface::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Handles->shaper.get(), character, &glyph) != 0;
}

void Typeface::Shape(std::span<const uint32_t> text, size_t begin, size_t end,
                     std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = m_Handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text goes in, with only the run to be shaped marked out. Clusters are thus indices
    // into the full text, as ShapedGlyph::character requires.
    hb_buffer_add_utf32(buffer, text.data(), static_cast<int>(text.size()), begin,
                        static_cast<int>(end - begin));
    // Left to right also keeps the clusters ascending, which Paragraph::BreakAfter relies on.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // The face is already the language's; the machine's locale must not choose other forms.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_Handles->shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = m_Handles->outlines->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster,
                          static_cast<float>(places[i].x_advance) / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
}

GlyphBitmap Typeface::Rasterise(uint32_t glyphId, int size, float outline) const {
    FT_Face face = m_Handles->outlines.get();
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, size) != 0 ||
        FT_Load_Glyph(face, glyphId, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) Grow(glyph, outline * kSubpixels);
    // Success replaces the glyph and frees the outline; failure leaves the old one. The owner is
    // therefore made afterwards, to free whichever remains.
    const FT_Error error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1);
    const Owned<FT_Glyph, FT_Done_Glyph> owner(glyph);
    if (error != 0) return {};

    const FT_BitmapGlyphRec& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphBitmap bitmap{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left,
                       drawn.top};
    // The pitch can exceed the width, so rows are copied singly into the tight form that
    // GlyphAtlas::Add reads.
    for (ptrdiff_t row = 0; row < bitmap.height; ++row) {
        const uint8_t* pixels = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + bitmap.width);
    }
    return bitmap;
}
