#pragma once

#include "engine/scene/Event.h"

/// The consent panel: two ticks, and a button that goes on once both are set.
class Agreement final : public Component {
public:
    bool isAgreePrivacy = false;
    bool isAgreeService = false;
    SceneObject* PrivacyCheck = nullptr;
    SceneObject* ServiceCheck = nullptr;
    SceneObject* ButtonCover = nullptr;
    Event<> OnComplete;

    /// Whether the player has agreed, in this run or an earlier one.
    static bool IsAgreed();

    void OnClickAgreePrivacy();
    void OnClickAgreeService();
    void OnClickContinue();

    void OnEnable() override { ShowTicks(); }

private:
    bool HasBothTicks() const { return isAgreePrivacy && isAgreeService; }
    void ShowTicks();
};
