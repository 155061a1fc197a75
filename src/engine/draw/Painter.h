#pragma once

#include <span>

#include "engine/draw/DrawList.h"
#include "engine/draw/Sprite.h"

struct Paint {
    Color color = kWhite;
    bool additive = false;
};

struct MeshVertex {
    Vec3 position;
    /// From 0 to 1 across the sprite, v = 0 at the top. Only a power-of-two texture of its own repeats beyond
    /// that.
    Vec2 uv{0};
    Color color = kWhite;
};

/// What a renderer draws with. It takes the renderer's local coordinates and appends to the draw list,
/// merging batches and leaving out what is off screen.
class Painter {
public:
    explicit Painter(DrawList& list) : m_List(list) {}

    /// `corners` run lower left, lower right, upper right, upper left; `uv.min` lies at the upper left one.
    void Quad(const Texture* texture, const std::array<Vec2, 4>& corners, Rect uv, Paint paint);
    void Quad(const Texture* texture, Rect area, Rect uv, Paint paint);
    /// The sprite's whole canvas stretched over `area`, which `placement` moves first.
    void Picture(const Sprite& sprite, Rect area, Paint paint, const Affine& placement = {});
    void Triangles(const Sprite& sprite, std::span<const MeshVertex> vertices,
                   std::span<const uint16_t> indices, Paint paint);
    /// Hides whatever this camera draws later and further away.
    void Mask(std::span<const MeshVertex> vertices, std::span<const uint16_t> indices);

    /// Makes the coordinates that follow world coordinates.
    void UseWorldSpace() { m_Transform = {.origin = {0, 0, m_Transform.origin.z}}; }
    /// How many screen pixels one local unit covers.
    float PixelsPerUnit() const;
    /// The local offset that takes the local origin to the nearest corner of a screen pixel.
    Vec2 OffsetToPixel() const;

    // For the code that walks the scene.
    void BeginCamera(Vec2 halfExtent, Vec2 screenSize);
    void BeginRenderer(const Affine& toWorld, float alpha, const std::optional<Rect>& worldClip);

private:
    void Emit(const Texture* texture, const std::array<Vec2, 4>& corners, Rect uv, Paint paint, bool opaque);
    bool Reserve(const Texture* texture, DrawList::Mode mode, size_t vertexCount, size_t indexCount);
    void Append(std::span<const MeshVertex> vertices, std::span<const uint16_t> indices, Rect uv,
                Paint paint);
    DrawList::Mode BlendMode() const;
    Vec3 Project(Vec3 local) const;
    std::array<uint8_t, 4> Pack(Paint paint) const;

    DrawList& m_List;
    Affine m_Transform;
    Vec2 m_HalfExtent{1};
    Vec2 m_ScreenSize{1};
    std::optional<Rect> m_Clip;
    float m_Alpha = 1;
    bool m_HasMask = false;
};
