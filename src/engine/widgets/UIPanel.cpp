/*
 * Registers the panel in its object's roles, and shifts whole subtrees without changing their
 * inner order.
 */
#include "engine/widgets/UIPanel.h"

#include "engine/scene/SceneObject.h"

void UIPanel::Awake() {
    Object()->GetRoles().panel = this;
}

void UIPanel::ShiftDepths(SceneObject* root, int by) {
    for (UIPanel* panel : root->GetComponentsInChildren<UIPanel>()) panel->m_Depth += by;
}
