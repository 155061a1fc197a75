#pragma once

#include "engine/widgets/Collider.h"

/// Scrolls a child up and down by finger and wheel, with inertia and a soft stop at both ends. The scroll
/// position is the content's local y: 0 shows its top, and it grows as the content moves up.
class UIScrollView final : public DragArea {
public:
    SceneObject* m_Content = nullptr;
    float m_MaxScroll = 0;
    /// Interface units per notch.
    float m_WheelStep = 160;

    float Scroll() const;
    /// At once, ending any glide; not held within the ends.
    void SetScroll(float position);
    void RestrictWithinBounds();
    /// Starts a glide, in units per second.
    void Fling(float speed) { m_Speed = speed; }

    void OnTouch() override { m_Speed = 0; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd() override { m_IsDragged = false; }
    void OnScroll(float notches) override;
    void OnDisable() override;
    void Update() override;

private:
    void Place(float position);
    float Overshoot() const;

    float m_Speed = 0;
    float m_DraggedThisStep = 0;
    bool m_IsDragged = false;
};
