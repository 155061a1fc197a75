#pragma once

#include "engine/scene/Component.h"

/// The top of an interface, directly under its camera: it scales interface units so that the reference height
/// fills a camera of size 1. The origin is the middle of the screen.
class UIRoot final : public Component {
public:
    static constexpr float kReferenceWidth = 640;
    static constexpr float kReferenceHeight = 1136;

    enum class Fit {
        Height,
        /// As Height, but shrinks where the reference width would not be in view.
        Width,
    };

    void SetFit(Fit fit);
    /// The whole screen, in interface units.
    Vec2 Size() const;
    /// The part of the screen above the safe area, in interface units.
    float TopInset() const;

    void Awake() override { Refit(); }
    void OnEnable() override { Refit(); }

private:
    void Refit();

    Fit m_Fit = Fit::Height;
};
