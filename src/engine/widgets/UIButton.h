#pragma once

#include "engine/scene/Component.h"

/// Calls its handler on a click, and squashes while it is held. Its object needs a Collider.
class UIButton final : public Component {
public:
    Action m_OnClick;
    /// What squashes, from and back to scale 1; usually a child, so that others may scale the button itself.
    /// May be null.
    SceneObject* m_Face = nullptr;

    explicit UIButton(Action onClick = {}) : m_OnClick(std::move(onClick)) {}

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    void OnDisable() override;

private:
    Routine Co_Squash();

    RoutineHandle m_Squash;
    bool m_IsHeld = false;
};
