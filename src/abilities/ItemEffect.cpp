/*
 * Plays either the highlight of a swap or a tinted burst from one pooled object. Both paths start
 * with Reset, which moves the object and stops all four systems, so nothing from an earlier use
 * plays on. They then start the systems they need and set the time of return.
 */
#include "abilities/ItemEffect.h"

#include "abilities/EffectManager.h"
#include "engine/draw/ParticleSystem.h"

namespace {
constexpr float kSwitchTime = 1;
constexpr float kBurstTime = 1.5f;
constexpr float kDepth = -1;
constexpr float kRingSize = 1.2f;
}  // namespace

void ItemEffect::SwitchEffect(const SceneObject* target) {
    SwitchEffect(target->Position() + Vec3(0, 0, kDepth));
}

void ItemEffect::SwitchEffect(Vec3 pos) {
    Reset(pos);
    Shine->Play();
    RestoreAfter(kSwitchTime);
}

void ItemEffect::DefaultBrustEffect(Vec3 pos, ColorType color, int effect) {
    const auto play = [tint = EffectManager::GetColor(color)](ParticleSystem* system) {
        SetStartColor(*system, tint);
        system->Play();
    };

    Reset({pos.x, pos.y, kDepth});
    Ring->m_Settings.size = kRingSize;
    play(Ring);
    // `effect` is a set of bits: 3 plays powder and flash, 0 the ring alone.
    if (effect & kPowder) play(Powder);
    if (effect & kFlash) play(Flash);
    RestoreAfter(kBurstTime);
}

void ItemEffect::Reset(Vec3 pos) {
    Object()->SetPosition(pos);
    for (ParticleSystem* system : {Shine, Ring, Powder, Flash}) system->Stop();
}
