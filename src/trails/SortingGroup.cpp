/*
 * Gathers the renderers of the group's direct children, sorts them by their own order and paints
 * them one after another.
 */
#include "trails/SortingGroup.h"

#include "engine/draw/Painter.h"
#include "engine/scene/SceneObject.h"

namespace Trail2D {

void SortingGroup::Draw(Painter& painter) const {
    m_Sorted.clear();
    for (const SceneObject* child : Object()->Children()) {
        const auto& renderers = child->GetRoles().renderers;
        m_Sorted.insert(m_Sorted.end(), renderers.begin(), renderers.end());
    }
    // This sort isn't stable, so children with equal orders have no fixed sequence.
    std::ranges::sort(m_Sorted, {}, &Renderer::m_SortingOrder);

    for (const Renderer* renderer : m_Sorted) {
        painter.BeginRenderer(renderer->Object()->WorldTransform(), 1, std::nullopt);
        renderer->Draw(painter);
    }
}

}  // namespace Trail2D
