#pragma once

#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

/// Triangles built in code. As a mask it writes depth only: what its camera draws after it (by sorting order)
/// and further away (by z) is hidden there.
class MeshRenderer final : public Renderer {
public:
    Mesh m_Mesh;
    const Sprite* m_Sprite = nullptr;
    bool m_IsMask = false;

    void Draw(Painter& painter) const override;
};
