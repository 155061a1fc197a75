#pragma once

/// Two tiny motions for any object.

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

/// Stays where another object is.
class Follow final : public Component {
public:
    SceneObject* FollowObj = nullptr;

    void Update() override {
        if (FollowObj) Object()->SetPosition(FollowObj->Position());
    }
};

/// Spins, counter-clockwise unless `isBack`.
class Rotate final : public Component {
public:
    /// Degrees per second.
    float speed;
    bool isBack;

    explicit Rotate(float degreesPerSecond, bool back = false) : speed(degreesPerSecond), isBack(back) {}

    void Update() override {
        const float turn = (isBack ? -speed : speed) * Time::DeltaTime();
        Object()->SetLocalRotation(std::fmod(Object()->LocalRotation() + turn, 360.0f));
    }
};
