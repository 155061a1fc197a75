/*
 * Renders SVG drawings into RGBA pixels and keeps the results in a cache folder. Render looks for
 * a cached file first and calls Rasterise only when there is none of the right size. Rasterise
 * lets librsvg draw through cairo straight into the picture's own pixels and then reorders their
 * bytes. Visible and IsOpaque read the finished alpha values.
 */
#include "Picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Frees a C library's object with its own function when the scope ends, also when an exception is
// thrown.
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(kRelease), kRelease>>;

Picture Rasterise(const Drawing& drawing) {
    GError* error = nullptr;
    // Takes over the error and frees it. When the SVG parsed but gives no size in pixels, there is
    // no GError, and the message says so.
    const auto fail = [&] {
        const Owned<GError, g_error_free> owned(error);
        return std::runtime_error(fmt::format("{}/{}: {}", drawing.atlas, drawing.name,
                                              error ? error->message : "no width and height"));
    };

    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
    Picture picture;
    Picture::Shape& shape = picture.shape;
    if (!svg || !rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &shape.unitWidth, &shape.unitHeight))
        throw fail();
    // At least one pixel, so that a tiny drawing still has a surface and a front() to point to.
    shape.width = std::max(1, static_cast<int>(std::lround(shape.unitWidth * drawing.scale)));
    shape.height = std::max(1, static_cast<int>(std::lround(shape.unitHeight * drawing.scale)));
    picture.pixels.resize(static_cast<size_t>(shape.width) * shape.height);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        picture.pixels.front().data(), CAIRO_FORMAT_ARGB32, shape.width, shape.height, shape.width * 4));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    // Uses the rounded size rather than drawing.scale, so that the drawing fills the pixels
    // exactly: 45 units at 1.75 become 79 pixels, and the scale is 79 / 45.
    cairo_scale(canvas.get(), shape.width / shape.unitWidth, shape.height / shape.unitHeight);
    const RsvgRectangle viewport{0, 0, shape.unitWidth, shape.unitHeight};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) throw fail();
    cairo_surface_flush(surface.get());

    // Cairo leaves each pixel as a native word with alpha in the top byte, then red, green and
    // blue.
    for (auto& pixel : picture.pixels) {
        const auto argb = std::bit_cast<uint32_t>(pixel);
        pixel = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
    }
    return picture;
}

}  // namespace

// Right and bottom lie one past the last column and row. With visible columns 5 to 8 of 20, left
// is 4 and right is 10, so the width is 6. Rows are visited downwards, so bottom needs no maximum.
// A fully transparent picture gives a single pixel, so the part is never empty.
PixelRect Picture::Visible() const {
    int left = shape.width, top = shape.height, right = 0, bottom = 0;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (At(x, y)[3] == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, shape.width));
            bottom = std::min(y + 2, shape.height);
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{0, 0, 1, 1};
}

bool Picture::IsOpaque() const {
    return std::ranges::all_of(pixels, [](const auto& pixel) { return pixel[3] == 255; });
}

Picture Render(const Drawing& drawing, const std::filesystem::path& cache) {
    // The key is the filled-in SVG and the scale, so a change to either leads to another file, and
    // copies under other names share one.
    const auto file = cache / fmt::format("{:016x}-{}", std::hash<std::string>()(drawing.svg), drawing.scale);
    if (std::filesystem::exists(file)) {
        const std::string bytes = ReadFile(file);
        Picture picture;
        std::memcpy(&picture.shape, bytes.data(), std::min(bytes.size(), sizeof picture.shape));
        picture.pixels.resize(static_cast<size_t>(picture.shape.width) * picture.shape.height);
        // A file that is too short or too long for the size in its header is ignored and then
        // written anew.
        if (bytes.size() == sizeof picture.shape + picture.pixels.size() * 4) {
            std::memcpy(picture.pixels.data(), bytes.data() + sizeof picture.shape,
                        picture.pixels.size() * 4);
            return picture;
        }
    }

    Picture picture = Rasterise(drawing);
    // The header is the Shape as it lies in memory, so a change to that struct changes the format
    // of the cached files.
    std::string bytes(reinterpret_cast<const char*>(&picture.shape), sizeof picture.shape);
    bytes.append(reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * 4);
    WriteFile(file, bytes);
    return picture;
}
