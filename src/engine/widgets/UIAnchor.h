#pragma once

#include "engine/scene/Component.h"

/// Pins its object to a side or corner of the screen. Its parent is expected at the middle of a UIRoot,
/// unscaled.
class UIAnchor final : public Component {
public:
    static constexpr Vec2 kTop{0, 1}, kBottom{0, -1}, kLeft{-1, 0}, kRight{1, 0};
    static constexpr Vec2 kTopLeft{-1, 1}, kTopRight{1, 1}, kBottomLeft{-1, -1}, kBottomRight{1, -1};

    Vec2 m_Side;
    /// In interface units.
    Vec2 m_Offset{0};
    /// In parts of the screen's size.
    Vec2 m_RelativeOffset{0};

    explicit UIAnchor(Vec2 side, Vec2 offset = Vec2(0)) : m_Side(side), m_Offset(offset) {}

    void Reposition();

    void OnEnable() override { Reposition(); }
};

/// Sizes the UISprite and the Collider of its own object to the screen, on the chosen axes.
class UIStretch final : public Component {
public:
    bool m_Horizontal, m_Vertical;
    /// Added to the screen's size, in interface units.
    Vec2 m_Margin{0};

    explicit UIStretch(bool horizontal = true, bool vertical = true)
        : m_Horizontal(horizontal), m_Vertical(vertical) {}

    void OnEnable() override;
};
