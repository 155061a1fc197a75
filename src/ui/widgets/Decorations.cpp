#include "ui/widgets/Decorations.h"

#include "engine/draw/ParticleSystem.h"
#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"

// Timed effects built on routines: an endless replay, and a reveal that switches objects on one by
// one and is undone on disable.
Routine LoopPlayer::LoopPlay() {
    while (true) {
        if (particle) particle->Play();
        if (animator) animator->Play("page");
        co_await Seconds(PlayTime);
    }
}

void ObjectControl::OnDisable() {
    // Stopped before hiding, or a reveal under way could go on switching objects on.
    StopAllRoutines();
    HideAll();
}

void ObjectControl::HideAll() {
    for (auto object = m_ListObj.rbegin(); object != m_ListObj.rend(); ++object) {
        if (*object) (*object)->SetActive(false);
    }
}

Routine ObjectControl::Co_Reveal() {
    constexpr float kInterval = 0.1f;
    for (SceneObject* object : m_ListObj) {
        if (!object) continue;
        object->SetActive(true);
        co_await Seconds(kInterval);
    }
}
