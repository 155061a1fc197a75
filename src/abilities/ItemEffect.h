#pragma once

#include "abilities/PooledEffect.h"

class ParticleSystem;
enum class ColorType;

/// The default piece effect: the highlight of a swap, and the coloured burst of a stage piece.
class ItemEffect final : public PooledEffect {
public:
    /// What a burst shows besides its ring.
    static constexpr int kPowder = 1, kFlash = 2;

    ParticleSystem* Shine = nullptr;
    ParticleSystem* Ring = nullptr;
    ParticleSystem* Powder = nullptr;
    ParticleSystem* Flash = nullptr;

    void SwitchEffect(const SceneObject* target);
    void SwitchEffect(Vec3 pos);
    void DefaultBrustEffect(Vec3 pos, ColorType color, int effect);

    void Reset(Vec3 pos);
};
