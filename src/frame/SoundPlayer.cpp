/*
 * Plays the component's effect when its chosen trigger occurs. Pointer events pass through React,
 * which also asks the button, while enabling and disabling check the trigger directly.
 */
#include "frame/SoundPlayer.h"

#include "engine/widgets/UIButton.h"
#include "frame/SoundManager.h"

void SoundPlayer::Play() const {
    PlaySound(audioClip, volume, pitch);
}

void SoundPlayer::OnEnable() {
    if (trigger == Trigger::OnEnable) Play();
}

void SoundPlayer::OnDisable() {
    // Objects disabled because the scene is unloading stay silent.
    if (trigger == Trigger::OnDisable && !Engine::Current().IsUnloading()) Play();
}

void SoundPlayer::React(Trigger event) const {
    // A widget without a button always counts as enabled.
    const UIButton* button = Object()->GetComponent<UIButton>();
    if (event == trigger && (!button || button->IsEnabled())) Play();
}
