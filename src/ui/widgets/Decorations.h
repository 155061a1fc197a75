#pragma once

#include "engine/scene/Component.h"

class Animator;
class ParticleSystem;

/// Replays a particle system and the animator state "page" at intervals. Either may be null.
class LoopPlayer final : public Component {
public:
    ParticleSystem* particle = nullptr;
    Animator* animator = nullptr;
    float PlayTime = 10;

    void OnEnable() override { StartRoutine(LoopPlay()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine LoopPlay();
};

/// Reveals the listed objects one after another, whenever it is shown.
class ObjectControl final : public Component {
public:
    std::vector<SceneObject*> m_ListObj;

    void Awake() override { HideAll(); }
    void OnEnable() override { StartRoutine(Co_Reveal()); }
    void OnDisable() override;

private:
    void HideAll();
    Routine Co_Reveal();
};
