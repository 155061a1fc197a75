/*
 * Passes the mesh to the painter; a mask needs no sprite, other meshes do.
 */
#include "engine/draw/MeshRenderer.h"

void MeshRenderer::Draw(Painter& painter) const {
    if (m_IsMask) {
        painter.Mask(m_Mesh.vertices, m_Mesh.indices);
    } else if (m_Sprite) {
        painter.Triangles(*m_Sprite, m_Mesh.vertices, m_Mesh.indices, {m_Color, m_Additive});
    }
}
