#pragma once

#include "engine/scene/Ref.h"

class DragArea;

/// Turns raw pointer events into calls on the objects under the pointer. It follows one press at a time.
class Picker {
public:
    static SceneObject* Pick(SceneObject& root, Vec2 screenPoint);

    void Handle(SceneObject& root, const InputEvent& event);
    /// Ends the press without a click.
    void CancelPress() { Release(false); }

private:
    void Press(const InputEvent& event);
    void MoveTo(SceneObject& root, Vec2 position);
    void Hover(SceneObject* object);
    void Release(bool mayClick);
    void Send(const Ref<SceneObject>& target, void (Component::*hook)(const PointerEvent&)) const;

    PointerEvent m_Pointer;
    Vec2 m_PressPosition{0};
    Ref<SceneObject> m_Pressed, m_Hovered;
    Ref<DragArea> m_DragArea;
    bool m_IsDragging = false;
};
