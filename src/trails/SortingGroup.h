#pragma once

#include <vector>

#include "engine/draw/Renderer.h"

namespace Trail2D {

/// Draws its children at its own place in the drawing order; their sorting orders only count among
/// themselves. Their renderers are kept disabled, so that the scene doesn't draw them as well.
class SortingGroup final : public Renderer {
public:
    void Draw(Painter& painter) const override;

private:
    mutable std::vector<const Renderer*> m_Sorted;
};

}  // namespace Trail2D
