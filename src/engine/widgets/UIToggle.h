#pragma once

#include "engine/scene/Component.h"

/// An on-off switch that a click flips. Its object needs a Collider.
class UIToggle final : public Component {
public:
    /// Active while the toggle is on. May be null.
    SceneObject* m_Mark = nullptr;
    /// Called for clicks, not for SetOn.
    std::function<void(bool)> m_OnChange;

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool on);

    void Awake() override { SetOn(m_IsOn); }
    void OnClick(const PointerEvent& event) override;

private:
    bool m_IsOn = false;
};
