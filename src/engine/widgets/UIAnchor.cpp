/*
 * Places an object against the sides of its UIRoot, or stretches its sprite and collider to the
 * root's size, when it is enabled.
 */
#include "engine/widgets/UIAnchor.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UISprite.h"

void UIAnchor::Reposition() {
    const Vec2 screen = Object()->GetComponentInParent<UIRoot>()->Size();
    // Measured from the middle: side {1, 1} in 1280 by 720 gives (640, 360) before the offsets.
    Object()->SetLocalPosition(
        {(m_Side * 0.5f + m_RelativeOffset) * screen + m_Offset, Object()->LocalPosition().z});
}

void UIStretch::OnEnable() {
    const Vec2 screen = Object()->GetComponentInParent<UIRoot>()->Size() + m_Margin;
    const auto stretch = [&](Vec2& size) {
        size = {m_Horizontal ? screen.x : size.x, m_Vertical ? screen.y : size.y};
    };
    if (auto* sprite = Object()->GetComponent<UISprite>()) stretch(sprite->m_Size);
    if (auto* collider = Object()->GetComponent<Collider>()) stretch(collider->m_Size);
}
