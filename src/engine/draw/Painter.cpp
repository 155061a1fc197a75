/*
 * Turns shapes in local coordinates into the vertices, indices and batches of a draw list.
 * BeginCamera sets the view and forgets earlier masks, then BeginRenderer sets the transform,
 * alpha and clip that the drawing calls after it use. Each shape must get its place from Reserve
 * before its vertices and indices are appended.
 */
#include "engine/draw/Painter.h"

#include "engine/draw/Camera.h"

namespace {

// 16-bit indices reach 65535 at most.
constexpr size_t kMaxVertices = 65536;

std::array<Vec2, 4> CornersOf(Rect area) {
    return {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
}

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255));
}

}  // namespace

void Painter::BeginCamera(Vec2 halfExtent, Vec2 screenSize) {
    m_HalfExtent = halfExtent;
    m_ScreenSize = screenSize;
    m_HasMask = false;
}

void Painter::BeginRenderer(const Affine& toWorld, float alpha, const std::optional<Rect>& worldClip) {
    m_Transform = toWorld;
    m_Alpha = alpha;
    m_Clip.reset();
    if (!worldClip) return;
    const auto toPixels = [this](Vec2 world) {
        return glm::round((world / m_HalfExtent + 1.0f) * 0.5f * m_ScreenSize);
    };
    // A clip made from rectangles that don't meet can have its max below its min; raising the max
    // makes it empty instead of inverted.
    m_Clip = Rect{toPixels(worldClip->min), toPixels(glm::max(worldClip->min, worldClip->max))};
}

// The view is twice the half extent high: at scale 2, half height 5 and 1000 pixels, a unit covers
// 2 * 1000 / 10 = 200 pixels.
float Painter::PixelsPerUnit() const {
    return glm::length(m_Transform.y) * m_ScreenSize.y / (2 * m_HalfExtent.y);
}

Vec2 Painter::OffsetToPixel() const {
    const Vec2 pixelsPerWorldUnit = 0.5f * m_ScreenSize / m_HalfExtent;
    // With half extent 5 and 1000 pixels, an origin at 0.503 lies at pixel 550.3, which rounds to
    // 550, or 0.5 in the world. Unapply then turns that point into a local offset.
    const Vec2 pixel = glm::round((Vec2(m_Transform.origin) + m_HalfExtent) * pixelsPerWorldUnit);
    return m_Transform.Unapply({pixel / pixelsPerWorldUnit - m_HalfExtent, 0});
}

void Painter::Quad(const Texture* texture, const std::array<Vec2, 4>& corners, Rect uv, Paint paint) {
    Emit(texture, corners, uv, paint, false);
}

void Painter::Quad(const Texture* texture, Rect area, Rect uv, Paint paint) {
    Emit(texture, CornersOf(area), uv, paint, false);
}

void Painter::Picture(const Sprite& sprite, Rect area, Paint paint, const Affine& placement) {
    // The trim is measured on the sprite's canvas: a left trim of 10 on a canvas 100 wide, drawn
    // 50 wide, moves the left edge in by 5.
    const Vec2 stretch = area.Size() / sprite.size;
    auto corners = CornersOf({area.min + Vec2(sprite.trim.left, sprite.trim.bottom) * stretch,
                              area.max - Vec2(sprite.trim.right, sprite.trim.top) * stretch});
    for (Vec2& corner : corners) corner = placement.Apply(corner);

    // The renderer's alpha counts too. Once the camera has a mask, even a solid picture has to use
    // BlendMasked, the mode that masks hide.
    const bool isSolid = sprite.isOpaque && !paint.additive && paint.color.a * m_Alpha >= 1;
    // Only a texture of its own: within an atlas the change of mode would split a batch.
    Emit(sprite.texture, corners, sprite.uv, paint, isSolid && !m_HasMask && sprite.uv.Size() == Vec2(1));
}

void Painter::Emit(const Texture* texture, const std::array<Vec2, 4>& corners, Rect uv, Paint paint,
                   bool opaque) {
    // Colours are premultiplied, so at alpha 0 even additive paint would add nothing.
    if (paint.color.a * m_Alpha <= 0) return;

    std::array<Vec3, 4> projected;
    std::ranges::transform(corners, projected.begin(), [this](Vec2 corner) { return Project({corner, 0}); });
    Rect bounds{projected[0], projected[0]};
    for (const Vec2 point : projected) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    // The visible area runs from -1 to 1 on both axes. Testing the bounds of all four corners also
    // works for rotated quads.
    if (!bounds.Overlaps({Vec2(-1), Vec2(1)})) return;
    if (!Reserve(texture, opaque ? DrawList::Mode::Opaque : BlendMode(), 4, 6)) return;

    const size_t first = m_List.vertices.size();
    const auto color = Pack(paint);
    // The corners start at the lower left but v grows downward, so v is swapped: a full texture
    // gives (0, 1) to the first corner and (1, 0) to the third.
    const auto uvs = CornersOf({{uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}});
    for (size_t i = 0; i < 4; ++i) m_List.vertices.push_back({projected[i], uvs[i], color});
    for (const size_t corner : {0, 1, 2, 0, 2, 3})
        m_List.indices.push_back(static_cast<uint16_t>(first + corner));
}

void Painter::Triangles(const Sprite& sprite, std::span<const MeshVertex> vertices,
                        std::span<const uint16_t> indices, Paint paint) {
    if (Reserve(sprite.texture, BlendMode(), vertices.size(), indices.size()))
        Append(vertices, indices, sprite.uv, paint);
}

void Painter::Mask(std::span<const MeshVertex> vertices, std::span<const uint16_t> indices) {
    if (Reserve(nullptr, DrawList::Mode::Mask, vertices.size(), indices.size()))
        Append(vertices, indices, {}, {});
}

void Painter::Append(std::span<const MeshVertex> vertices, std::span<const uint16_t> indices, Rect uv,
                     Paint paint) {
    // Mesh indices count from the mesh's own first vertex. With 100 vertices already in the list,
    // index 2 becomes 102.
    const size_t first = m_List.vertices.size();
    for (const MeshVertex& vertex : vertices) {
        m_List.vertices.push_back({Project(vertex.position), uv.min + vertex.uv * uv.Size(),
                                   Pack({paint.color * vertex.color, paint.additive})});
    }
    for (const uint16_t index : indices) m_List.indices.push_back(static_cast<uint16_t>(first + index));
}

/// Counts the indices into the last batch, or into a new one. False when there is nothing to draw or no room
/// for it.
bool Painter::Reserve(const Texture* texture, DrawList::Mode mode, size_t vertexCount, size_t indexCount) {
    // A shape that doesn't fit is left out whole, so no index can overflow.
    if (indexCount == 0 || m_List.vertices.size() + vertexCount > kMaxVertices) return false;

    // The exchange runs only for masks, so the first mask sets the flag and later ones find it
    // set. That first mask needs a batch of its own start, since clearing the depth is a property
    // of the batch.
    const bool isFirstMask = mode == DrawList::Mode::Mask && !std::exchange(m_HasMask, true);
    auto& batches = m_List.batches;
    if (batches.empty() || isFirstMask || batches.back().texture != texture || batches.back().mode != mode ||
        batches.back().clip != m_Clip) {
        batches.push_back(
            {texture, mode, m_Clip, isFirstMask, static_cast<uint32_t>(m_List.indices.size()), 0});
    }
    // The caller must append exactly this many indices next, or the ranges of later batches no
    // longer match.
    batches.back().indexCount += indexCount;
    return true;
}

DrawList::Mode Painter::BlendMode() const {
    return m_HasMask ? DrawList::Mode::BlendMasked : DrawList::Mode::Blend;
}

Vec3 Painter::Project(Vec3 local) const {
    return m_Transform.Apply(local) / Vec3(m_HalfExtent, Camera::kDepthRange);
}

// Red at alpha 0.5 packs to (128, 0, 0, 128). Additive, it is (128, 0, 0, 0), which leaves what
// lies behind at full strength and adds to it.
std::array<uint8_t, 4> Painter::Pack(Paint paint) const {
    const float alpha = Clamp01(paint.color.a * m_Alpha);
    return {ToByte(paint.color.r * alpha), ToByte(paint.color.g * alpha), ToByte(paint.color.b * alpha),
            ToByte(paint.additive ? 0 : alpha)};
}
