/*
 * Lays the sprites out in rows, left to right, and writes them with their names as one PNG. A
 * first pass only measures, because cairo needs the height of the sheet before anything can be
 * drawn. The second pass paints each picture at its place and puts the caption beneath it.
 */
#include <cairo.h>

#include "Atlas.h"

namespace {

// In pixels of the sheet. At the minimum width, 16 cells fit in a row: the last starts at 10 + 15
// * 86 = 1300 and ends at 1376.
constexpr double kSheetWidth = 1400, kGap = 10, kCaptionHeight = 14, kMinCellWidth = 76;

void Paint(cairo_t* sheet, const Picture& picture, double x, double y, double zoom, bool grey) {
    std::vector<uint32_t> argb;
    for (auto [r, g, b, a] : picture.pixels) {
        // The weights add up to 1, so the grey stays within alpha, as premultiplied colour must.
        if (grey) r = g = b = static_cast<uint8_t>(0.3 * r + 0.59 * g + 0.11 * b);
        // Cairo wants each pixel as one native 32-bit word with alpha on top. The colours are
        // premultiplied already.
        argb.push_back(uint32_t{a} << 24 | r << 16 | g << 8 | b);
    }
    const Picture::Shape& shape = picture.shape;
    cairo_surface_t* source =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                            CAIRO_FORMAT_ARGB32, shape.width, shape.height, shape.width * 4);
    cairo_save(sheet);
    cairo_translate(sheet, x, y);
    // Goes from picture pixels to sheet pixels: 140 pixels for 80 units at zoom 2 are drawn 160
    // wide.
    cairo_scale(sheet, zoom * shape.unitWidth / shape.width, zoom * shape.unitHeight / shape.height);
    cairo_set_source_surface(sheet, source, 0, 0);
    cairo_paint(sheet);
    cairo_restore(sheet);
    // The surface borrows argb, so it has to be released before that vector goes. The restore
    // above has dropped the sheet's own hold on it.
    cairo_surface_destroy(source);
}

}  // namespace

void WriteContactSheet(std::span<const BakedSprite> sprites, const std::string& file, double zoom,
                       bool grey) {
    std::vector<std::array<double, 2>> places;
    double x = kGap, y = kGap, bottom = kGap;
    for (const BakedSprite& sprite : sprites) {
        const double width = std::max(sprite.picture.shape.unitWidth * zoom, kMinCellWidth);
        // The first sprite of a row stays there even when it is wider than the sheet; otherwise it
        // would only leave an empty row behind.
        if (x > kGap && x + width > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        places.push_back({x, y});
        x += width + kGap;
        // The lowest edge of any cell so far, which is where the next row starts and finally the
        // height of the sheet.
        bottom = std::max(bottom, y + sprite.picture.shape.unitHeight * zoom + kCaptionHeight + kGap);
    }

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, static_cast<int>(bottom));
    cairo_t* sheet = cairo_create(surface);
    cairo_set_source_rgb(sheet, 0.11, 0.11, grey ? 0.11 : 0.3);
    cairo_paint(sheet);
    cairo_set_font_size(sheet, 9);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto [left, top] = places[i];
        Paint(sheet, sprites[i].picture, left, top, zoom, grey);
        cairo_set_source_rgb(sheet, 0.8, 0.8, 0.8);
        cairo_move_to(sheet, left, top + sprites[i].picture.shape.unitHeight * zoom + kCaptionHeight - 3);
        cairo_show_text(sheet, sprites[i].drawing.name.c_str());
    }
    cairo_destroy(sheet);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("can't write " + file);
}
