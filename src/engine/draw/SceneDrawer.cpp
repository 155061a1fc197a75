/*
 * Draw gathers the visible renderers with their placements, sorts small keys that refer to them,
 * and paints in that order into the draw list. The returned list belongs to the drawer and is
 * overwritten by the next call.
 */
#include "engine/draw/SceneDrawer.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"
#include "engine/text/GlyphAtlas.h"

const DrawList& SceneDrawer::Draw(SceneObject& root) {
    m_Entries.clear();
    m_Order.clear();
    SceneWalk([this](const SceneObject& object, const Placement& placement) {
        for (const Renderer* renderer : object.GetRoles().renderers) {
            if (!renderer->IsLive() || renderer->m_Color.a * placement.alpha <= 0) continue;
            // The depth is negated so that far comes first: z 5 gives -5, which sorts before -2.
            // The entry index, taken before the entry is added, breaks ties in hierarchy order.
            m_Order.push_back({placement.cameraIndex, placement.panelDepth, renderer->m_SortingOrder,
                               -placement.toWorld.origin.z, m_Entries.size()});
            m_Entries.push_back({renderer, placement});
        }
    }).Run(root);
    std::sort(m_Order.begin(), m_Order.end());

    // When the glyph atlas fills up and starts afresh, the text painted before that points at the wrong
    // pictures.
    const uint32_t glyphGeneration = GlyphAtlas::Shared().Generation();
    PaintEntries();
    if (GlyphAtlas::Shared().Generation() != glyphGeneration) PaintEntries();
    return m_List;
}

// Starts from empty lists, so that a second pass replaces the first instead of adding to it.
void SceneDrawer::PaintEntries() {
    m_List.vertices.clear();
    m_List.indices.clear();
    m_List.batches.clear();
    Painter painter(m_List);
    const Camera* camera = nullptr;
    for (const SortKey& key : m_Order) {
        const auto& [renderer, placement] = m_Entries[key.entry];
        // The camera index is the leading sort key, so each camera's entries are adjacent and it
        // begins only once.
        if (placement.camera != camera) {
            camera = placement.camera;
            painter.BeginCamera(camera->HalfExtent(), Screen::Size());
        }
        painter.BeginRenderer(placement.toWorld, placement.alpha, placement.clip);
        renderer->Draw(painter);
    }
}
