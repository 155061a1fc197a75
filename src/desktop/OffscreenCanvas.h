#pragma once

#include <array>

#include "desktop/Window.h"

/// The pixels of a frame.
struct Snapshot {
    using Rgb = std::array<uint8_t, 3>;

    int width = 0, height = 0;
    /// Top row first.
    std::vector<Rgb> pixels;

    /// At a screen point, which counts from the lower left corner.
    Rgb At(Vec2 point) const;
    bool WritePng(const std::string& path) const;
};

/// The real renderer without a display, for tests, benchmarks and screenshots. Any engine's draw list can be
/// drawn on it, also one on the headless device.
class OffscreenCanvas {
public:
    /// Ends the program, saying why, when the machine has no OpenGL ES at all.
    OffscreenCanvas(Vec2 size, const Resources& resources);

    /// Returns when the last pixel is written.
    void Draw(const DrawList& list);
    Snapshot Capture(const DrawList& list);

private:
    std::unique_ptr<Window> m_Window;
};
