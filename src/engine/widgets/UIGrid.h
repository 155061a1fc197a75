#pragma once

#include "engine/scene/Component.h"

/// Lays its active children out in rows, centred on its own object.
class UIGrid final : public Component {
public:
    Vec2 m_CellSize{100};
    /// 0 puts them all in one row.
    int m_Columns = 0;

    explicit UIGrid(Vec2 cellSize, int columns = 0) : m_CellSize(cellSize), m_Columns(columns) {}

    void Reposition();

    void OnEnable() override { Reposition(); }
};
