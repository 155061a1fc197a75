#pragma once

#include "engine/scene/Component.h"

/// The music and the effects switch, each with an on and an off picture. Music that is switched on starts
/// with the tune of the current screen.
class SoundSwitches final : public Component {
public:
    struct Pictures {
        SceneObject* on = nullptr;
        SceneObject* off = nullptr;
    };
    Pictures m_Music, m_Effects;

    void BGSoundSetting();
    void EffectSoundSetting();

    void OnEnable() override { Refresh(); }
    void Refresh();
};
