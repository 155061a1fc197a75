#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// Groups what is under it, down to the next panel: a panel of greater depth is drawn, and picked, before all
/// of a lesser one. Alpha and clipping also reach the panels inside.
class UIPanel final : public Component {
public:
    int m_Depth = 0;
    float m_Alpha = 1;
    /// In local units. Nothing outside it is drawn or picked.
    std::optional<Rect> m_Clip;

    explicit UIPanel(int depth = 0) : m_Depth(depth) {}

    /// Adds to the depth of every panel on or under `root`.
    static void ShiftDepths(SceneObject* root, int by);

    void Awake() override;
};
