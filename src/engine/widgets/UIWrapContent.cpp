/*
 * Maps a sliding window of rows onto a fixed set of children, and remembers each child's row so
 * that only changed ones are moved and bound again.
 */
#include "engine/widgets/UIWrapContent.h"

#include "engine/scene/SceneObject.h"

void UIWrapContent::WrapContent(bool rebindAll) {
    constexpr int kUnbound = -1;
    const int count = static_cast<int>(Object()->Children().size());
    if (rebindAll) m_BoundRows.clear();
    m_BoundRows.resize(count, kUnbound);

    const float centreRow = (Object()->LocalPosition().y - m_ViewCentre) / itemSize;
    const int nearest = static_cast<int>(std::lround(centreRow - static_cast<float>(count - 1) / 2));
    const int first = std::clamp(nearest, 0, std::max(1 - minIndex - count, 0));

    for (int row = first; row < first + count; ++row) {
        // With 5 children, going from rows 3–7 to 4–8 changes only child 3, which jumps from row 3
        // to row 8.
        const int wrapIndex = row % count;
        if (std::exchange(m_BoundRows[wrapIndex], row) == row) continue;
        SceneObject* child = Object()->Children()[wrapIndex];
        child->SetLocalPosition(
            {child->LocalPosition().x, -itemSize * static_cast<float>(row), child->LocalPosition().z});
        if (onInitializeItem) onInitializeItem(child, wrapIndex, -row);
    }
}
