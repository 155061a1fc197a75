#pragma once

/// Components that return their own object to the pool after a time.

#include "engine/scene/Component.h"

class BaseRestore : public Component {
public:
    void Restore();
    /// Replaces the time for the current use.
    void SetRestoreTime(float seconds);
};

class EffectRestore : public BaseRestore {
public:
    float RestoreTime;

    explicit EffectRestore(float seconds = 1) : RestoreTime(seconds) {}

    void OnEnable() override { SetRestoreTime(RestoreTime); }
};

class DelayPooling final : public BaseRestore {
public:
    float DelayTime;

    explicit DelayPooling(float seconds = 1) : DelayTime(seconds) {}

    void OnEnable() override { SetRestoreTime(DelayTime); }
};

/// Returns its object when the one-shot clip of the object's Animator ends. Add it after the Animator.
class AnimatorRestore final : public BaseRestore {
public:
    void OnEnable() override;
};
