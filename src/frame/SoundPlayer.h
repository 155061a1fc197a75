/*
 * Ties one clip to one trigger on a widget. The pointer handlers translate their event to a
 * trigger and pass it to React, which compares it with the chosen one.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Plays an effect when something happens to its widget.
class SoundPlayer final : public Component {
public:
    // No handler raises Custom, so a player set to it sounds only when Play is called.
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, Custom, OnEnable, OnDisable };

    std::string audioClip;
    Trigger trigger;
    float volume = 1;
    float pitch = 1;

    explicit SoundPlayer(std::string clip, Trigger when = Trigger::OnClick)
        : audioClip(std::move(clip)), trigger(when) {}

    // Plays whatever the trigger is and doesn't ask whether the button is enabled.
    void Play() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnClick(const PointerEvent&) override { React(Trigger::OnClick); }
    void OnPress(const PointerEvent&) override { React(Trigger::OnPress); }
    void OnRelease(const PointerEvent&) override { React(Trigger::OnRelease); }
    void OnPointerEnter(const PointerEvent&) override { React(Trigger::OnMouseOver); }
    void OnPointerExit(const PointerEvent&) override { React(Trigger::OnMouseOut); }

private:
    void React(Trigger event) const;
};
