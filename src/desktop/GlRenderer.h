#pragma once

#include <unordered_map>

#include "engine/device/Device.h"
#include "engine/draw/DrawList.h"

/// Draws a DrawList with OpenGL ES 2, one call for each batch. All that it makes belongs to the current
/// context, and goes with it.
class GlRenderer {
public:
    explicit GlRenderer(const Resources& resources);

    /// The list was made for a screen of `screenSize` pixels, and is fitted to `viewport`.
    void Draw(const DrawList& list, Vec2 screenSize, Rect viewport);

private:
    struct Uploaded {
        unsigned name = 0;
        uint32_t revision = 0;
        int64_t lastUse = 0;
    };

    void Bind(const Texture& texture);
    bool TakeOverUnseen(const Texture& texture, unsigned& name);
    void Upload(const Texture& texture) const;
    void DropUnusedTextures();

    const Resources& m_Resources;
    unsigned m_PictureProgram, m_CoverageProgram, m_MaskProgram;
    std::unordered_map<const Texture*, Uploaded> m_Textures;
    int64_t m_Frame = 0;
};
