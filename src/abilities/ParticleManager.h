#pragma once

#include <span>
#include <vector>

#include "abilities/PooledEffect.h"

class ParticleSystem;

/// Places, tints and plays the particle systems of one pooled effect, and returns it to the pool when its
/// last particle has died.
class ParticleManager final : public PooledEffect {
public:
    /// Entries may be null.
    std::vector<ParticleSystem*> m_ListParticle;

    /// The systems share one sheet of sprites, and a play picks a bundle of it: one colour's shards, say.
    bool m_One_MatSystem = true;
    int m_ImageTotalCnt = 0;
    int m_ImageBundleCnt = 0;
    /// Each particle shows any of the bundle's first `m_ImageRandomCnt` frames. Otherwise the i-th system
    /// shows the bundle's i-th frame.
    bool m_ImageRandom = false;
    int m_ImageRandomCnt = 0;

    /// Seconds from the last play until the return.
    float DestroyItem = 0;

    /// `z` is added to the depth of `pos`. Untinted, the systems show their own colours again, whatever an
    /// earlier use of this copy was tinted with.
    void Play(Vec3 pos, int frame, float z);
    void Play(Vec3 pos, Color color, float z);
    /// The systems take the colours in turn.
    void Play(Vec3 pos, const std::vector<Color>& colors, float z);

private:
    /// The colours of the systems before the first tint; empty until then.
    std::vector<Color> m_OwnColors;

    void Tint(std::span<const Color> colors);
    void SelectFrame(int frame);
    void PlayAt(Vec3 pos, float z);
};

/// Gives a system the hue of `color`; its own alpha stays.
void SetStartColor(ParticleSystem& system, Color color);
