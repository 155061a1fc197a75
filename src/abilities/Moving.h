#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

/// Carries its object along its own up axis.
class Moving final : public Component {
public:
    /// World units per second.
    float Speed = 1;

    void Update() override {
        Object()->Translate({Normalized(Object()->WorldTransform().y) * (Speed * Time::DeltaTime()), 0});
    }
};
