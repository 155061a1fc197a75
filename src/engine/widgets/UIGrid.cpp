/*
 * Centres the active children around the object, row by row from the top; inactive ones take no
 * cell.
 */
#include "engine/widgets/UIGrid.h"

#include "engine/scene/SceneObject.h"

void UIGrid::Reposition() {
    const int count = static_cast<int>(std::ranges::count_if(Object()->Children(), &SceneObject::IsActive));
    if (count == 0) return;
    const int columns = m_Columns > 0 ? m_Columns : count;
    const int rows = (count + columns - 1) / columns;

    int index = 0;
    for (SceneObject* child : Object()->Children()) {
        if (!child->IsActive()) continue;
        const int row = index / columns;
        const int inRow = std::min(columns, count - row * columns);
        // Each row is centred by its own length: with 5 children in 3 columns, the fourth lands at
        // cell (-0.5, -0.5).
        const Vec2 cell = Vec2(index % columns, -row) + Vec2(1 - inRow, rows - 1) * 0.5f;
        child->SetLocalPosition({cell * m_CellSize, child->LocalPosition().z});
        ++index;
    }
}
