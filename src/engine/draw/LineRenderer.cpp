/*
 * Draws one quad for each pair of neighbouring points, blending the colour from start to end by
 * point number.
 */
#include "engine/draw/LineRenderer.h"

void LineRenderer::Draw(Painter& painter) const {
    if (!m_Sprite || m_Points.size() < 2) return;
    painter.UseWorldSpace();

    const size_t last = m_Points.size() - 1;
    const auto edge = [&](size_t i, float side) {
        // The direction runs from the previous point to the next, so both quads at a joint get the
        // same edge and leave no gap. An end point stands in for its missing neighbour.
        const Vec2 along = Normalized(m_Points[std::min(i + 1, last)] - m_Points[i > 0 ? i - 1 : 0]);
        const Vec2 across = Vec2(-along.y, along.x) * (m_Width * (0.5f - side));
        const Color color = Lerp(m_StartColor, m_EndColor, static_cast<float>(i) / static_cast<float>(last));
        return MeshVertex{{m_Points[i] + across, 0}, {0.5f, side}, color};
    };

    constexpr uint16_t kIndices[] = {0, 1, 2, 1, 3, 2};
    for (size_t i = 0; i < last; ++i) {
        const MeshVertex vertices[] = {edge(i, 0), edge(i, 1), edge(i + 1, 0), edge(i + 1, 1)};
        painter.Triangles(*m_Sprite, vertices, kIndices, {m_Color, m_Additive});
    }
}
