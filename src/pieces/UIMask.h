#pragma once

#include "engine/scene/Component.h"

/// An invisible quad that hides what is drawn after it and lies behind it: pieces sliding out of sight, or
/// the tutorial's dimming. The object's origin is its lower left corner. It draws through the MeshRenderer of
/// its object, which it adds when there is none.
class UIMask final : public Component {
public:
    Vec2 size{1};
    /// Rounds the quad's corners, so that it follows a rounded panel; at most half the shorter side.
    float cornerRadius = 0;
    /// How far in front of its object the quad lies.
    float depth = 1;
    bool createBoxCollider = true;

    /// After a change of the fields.
    void Build();
    /// Moves the lower left corner by `dMin` and the upper right one by `dMax`.
    void ReshapeBounds(Vec2 dMin, Vec2 dMax);

    void Awake() override { Build(); }
};
