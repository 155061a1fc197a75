/*
 * Flips on a left click, and updates the mark before calling the handler with the new state.
 */
#include "engine/widgets/UIToggle.h"

#include "engine/scene/SceneObject.h"

void UIToggle::SetOn(bool on) {
    m_IsOn = on;
    if (m_Mark) m_Mark->SetActive(on);
}

void UIToggle::OnClick(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    SetOn(!m_IsOn);
    if (m_OnChange) m_OnChange(m_IsOn);
}
