#pragma once

#include "engine/scene/Component.h"

/// Lets its object take presses inside a box, and keeps them from whatever is behind.
///
/// Among the colliders under the pointer the one nearest in world z wins, whichever camera draws it; then the
/// later camera, the greater panel depth, the greater sorting order (of the object's first renderer), and the
/// later in the hierarchy. An interface therefore sits at a z in front of the field, and can still have a
/// piece lifted before it.
class Collider final : public Component {
public:
    /// In local units.
    Vec2 m_Size{0};
    Vec3 m_Centre{0};

    explicit Collider(Vec2 size = Vec2(0)) : m_Size(size) {}

    void Awake() override;
};

/// Takes over a press on its own object or any under it once the pointer has moved a little, and takes their
/// wheel turns.
class DragArea : public Component {
public:
    /// Every press, also one that never becomes a drag.
    virtual void OnTouch() = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd() = 0;
    virtual void OnScroll(float notches) = 0;
};
