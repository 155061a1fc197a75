#include "pieces/UIMask.h"

#include "engine/draw/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Collider.h"

void UIMask::Build() {
    auto* renderer = Object()->GetComponent<MeshRenderer>();
    if (!renderer) renderer = Object()->AddComponent<MeshRenderer>();
    renderer->m_IsMask = true;
    renderer->m_Mesh.indices = {0, 3, 1, 2, 3, 0};
    renderer->m_Mesh.vertices.clear();
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        renderer->m_Mesh.vertices.push_back({.position = Vec3(corner * size, -depth), .uv = corner});
    }

    auto* collider = Object()->GetComponent<Collider>();
    if (!collider && createBoxCollider) collider = Object()->AddComponent<Collider>();
    if (!collider) return;
    collider->SetEnabled(createBoxCollider);
    collider->m_Size = size;
    collider->m_Centre = Vec3(size * 0.5f, -depth);
}

void UIMask::ReshapeBounds(Vec2 dMin, Vec2 dMax) {
    Object()->SetPosition(Object()->WorldTransform().Apply(Vec3(dMin, 0)));
    size += dMax - dMin;
    Build();
}
