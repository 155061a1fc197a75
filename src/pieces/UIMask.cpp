/*
 * Builds the mask's mesh and its collider from the public fields. Build can run again at any time:
 * it reuses the components it finds and replaces the old shape, which is how ReshapeBounds applies
 * a new size. Mesh and collider share the same size and depth, so that what hides also catches the
 * pointer in the same place.
 */
#include "pieces/UIMask.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Collider.h"

namespace {

constexpr int kArcSteps = 8;

/// A fan from the middle through the outline, which runs counter-clockwise and rounds each corner.
Mesh RoundedQuad(Vec2 size, float radius, float z) {
    Mesh mesh;
    const auto add = [&](Vec2 at) { mesh.vertices.push_back({.position = Vec3(at, z), .uv = at / size}); };
    // Vertex 0 is the middle, which each triangle shares.
    add(size / 2.0f);
    // The distance from the middle to the centre of each corner's arc. A 4 by 2 quad with radius
    // 0.5 gives (1.5, 0.5), so the lower right arc is centred on (3.5, 0.5) and runs from (3.5, 0)
    // to (4, 0.5).
    const Vec2 inner = size / 2.0f - radius;
    int quarter = 0;
    for (const Vec2 side : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
        for (int step = 0; step <= kArcSteps; ++step) {
            const float angle =
                std::numbers::pi_v<float> / 2 * (static_cast<float>(step) / kArcSteps + quarter - 1);
            add(size / 2.0f + side * inner + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        ++quarter;
    }
    // Four corners of nine points make 36 outline vertices, numbered from 1, and as many
    // triangles; the last one closes the ring by going back to 1.
    const auto outline = static_cast<uint16_t>(mesh.vertices.size() - 1);
    for (uint16_t i = 1; i <= outline; ++i) {
        const uint16_t next = i == outline ? 1 : i + 1;
        mesh.indices.insert(mesh.indices.end(), {0, next, i});
    }
    return mesh;
}

}  // namespace

void UIMask::Build() {
    auto* renderer = Object()->GetComponent<MeshRenderer>();
    if (!renderer) renderer = Object()->AddComponent<MeshRenderer>();
    renderer->m_IsMask = true;
    // A 4 by 1 mask that asks for 2 gets 0.5. A side of zero gives radius 0 and so the plain quad,
    // which keeps RoundedQuad from dividing by zero.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    if (radius > 0) {
        renderer->m_Mesh = RoundedQuad(size, radius, -depth);
    } else {
        // Both triangles wind clockwise, as the fan's do.
        renderer->m_Mesh.indices = {0, 3, 1, 2, 3, 0};
        renderer->m_Mesh.vertices.clear();
        for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            renderer->m_Mesh.vertices.push_back({.position = Vec3(corner * size, -depth), .uv = corner});
        }
    }

    auto* collider = Object()->GetComponent<Collider>();
    if (!collider && createBoxCollider) collider = Object()->AddComponent<Collider>();
    if (!collider) return;
    // A collider that is already there is switched off rather than removed when none is wanted.
    collider->SetEnabled(createBoxCollider);
    collider->m_Size = size;
    collider->m_Centre = Vec3(size * 0.5f, -depth);
}

void UIMask::ReshapeBounds(Vec2 dMin, Vec2 dMax) {
    // The shift is measured in the object's own axes. With size (4, 2), dMin (1, 0) and dMax (2,
    // 0), the left edge moves by 1 and the width becomes 5, so the right edge goes from 4 to 6.
    Object()->SetPosition(Object()->WorldTransform().Apply(Vec3(dMin, 0)));
    size += dMax - dMin;
    Build();
}
