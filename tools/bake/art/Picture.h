#pragma once

#include <cstdint>

#include "Catalogue.h"

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A rendered drawing.
struct Picture {
    struct Shape {
        int width = 0, height = 0;
        double unitWidth = 0, unitHeight = 0;
    };

    Shape shape;
    /// Premultiplied, in the byte order red, green, blue, alpha; top row first.
    std::vector<std::array<uint8_t, 4>> pixels;

    const std::array<uint8_t, 4>& At(int x, int y) const {
        return pixels[static_cast<size_t>(y) * shape.width + x];
    }
    PixelRect Whole() const { return {0, 0, shape.width, shape.height}; }
    /// What is not transparent, with a margin of one pixel where there is room for it.
    PixelRect Visible() const;
    bool IsOpaque() const;
};

/// From the cache when the same drawing has been rendered before. Throws on a drawing that doesn't parse.
Picture Render(const Drawing& drawing, const std::filesystem::path& cache);
