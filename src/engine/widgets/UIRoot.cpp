/*
 * Derives the interface's scale from the camera above it, and measures the screen back through
 * that scale, so the camera's size must be set before a refit.
 */
#include "engine/widgets/UIRoot.h"

#include "engine/draw/Camera.h"
#include "engine/scene/SceneObject.h"

void UIRoot::SetFit(Fit fit) {
    m_Fit = fit;
    Refit();
}

void UIRoot::Refit() {
    const float viewWidth = 2 * Object()->GetComponentInParent<Camera>()->HalfExtent().x;
    const float scale = 2 / kReferenceHeight;
    Object()->SetLocalScale(m_Fit == Fit::Width ? std::min(scale, viewWidth / kReferenceWidth) : scale);
}

Vec2 UIRoot::Size() const {
    return 2.0f * Object()->GetComponentInParent<Camera>()->HalfExtent() / Object()->LocalScale();
}

float UIRoot::TopInset() const {
    const Rect safe = Screen::SafeArea();
    // What is left above the safe area: 2400 pixels less a height of 2240 and a bottom of 60 gives
    // 100.
    const float pixels = Screen::Size().y - std::nearbyint(safe.Size().y) - std::nearbyint(safe.min.y);
    return std::max(pixels, 0.0f) * Size().y / Screen::Size().y;
}
