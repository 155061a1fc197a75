#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/SceneWalk.h"

/// Turns the scene into a draw list. Its buffers are kept from frame to frame.
class SceneDrawer {
public:
    const DrawList& Draw(SceneObject& root);

private:
    struct Entry {
        const Renderer* renderer;
        Placement placement;
    };
    struct SortKey {
        int camera, panelDepth, sortingOrder;
        float nearness;
        size_t entry;

        auto operator<=>(const SortKey&) const = default;
    };

    void PaintEntries();

    std::vector<Entry> m_Entries;
    std::vector<SortKey> m_Order;
    DrawList m_List;
};
