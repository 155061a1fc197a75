#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"

struct Texture;

/// One frame as triangles, in drawing order: all that a display needs to know.
struct DrawList {
    struct Vertex {
        Vec3 position;  ///< Each axis from -1 to 1; y grows upward and z away from the viewer.
        Vec2 uv;        ///< v = 0 is the texture's top row.
        /// Premultiplied. Blending is always (one, one minus source alpha), so alpha 0 adds light.
        std::array<uint8_t, 4> color;
    };

    enum class Mode {
        Blend,
        /// Covers what is behind it; blending may be switched off.
        Opaque,
        /// Blends where it is not behind a mask.
        BlendMasked,
        /// Writes depth and no colour.
        Mask,
    };

    struct Batch {
        const Texture* texture;  ///< Null for a mask.
        Mode mode;
        std::optional<Rect> clip;  ///< In screen pixels.
        /// Set on the first mask of each camera: the depth buffer is cleared before it.
        bool clearsDepth;
        uint32_t firstIndex, indexCount;
    };

    Color clearColor = kBlack;
    /// At most 65536, so that the indices fit.
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<Batch> batches;
};
