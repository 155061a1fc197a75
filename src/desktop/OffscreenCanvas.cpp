/*
 * Draws into a window opened without a display and reads the frame back as rows of RGB. Capture
 * draws first and then copies, so the pixels are those of the list it was given.
 */
#include "desktop/OffscreenCanvas.h"

#include <GLES2/gl2.h>
#include <stb/stb_image_write.h>

#include "desktop/Complain.h"

Snapshot::Rgb Snapshot::At(Vec2 point) const {
    // Rows are stored from the top and points count from the bottom: with a height of 100, y = 0
    // is row 99.
    return pixels.at(static_cast<size_t>(height - 1 - static_cast<int>(point.y)) * width +
                     static_cast<int>(point.x));
}

bool Snapshot::WritePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width, height, sizeof(Rgb), pixels.data(), 0) != 0;
}

OffscreenCanvas::OffscreenCanvas(Vec2 size, const Resources& resources) {
    std::string error;
    m_Window = Window::Open({.size = size, .isOffscreen = true}, resources, error);
    if (m_Window) return;
    Complain("{}", error);
    std::exit(EXIT_FAILURE);
}

void OffscreenCanvas::Draw(const DrawList& list) {
    m_Window->Draw(list);
    glFinish();
}

Snapshot OffscreenCanvas::Capture(const DrawList& list) {
    Draw(list);
    const glm::ivec2 size = m_Window->Size();
    Snapshot snapshot{size.x, size.y};
    std::vector<std::array<uint8_t, 4>> row(size.x);
    // GL counts rows from the bottom, so going down from the last one stores the top row first.
    for (int y = size.y - 1; y >= 0; --y) {
        glReadPixels(0, y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        for (const auto& [r, g, b, a] : row) snapshot.pixels.push_back({r, g, b});
    }
    return snapshot;
}
