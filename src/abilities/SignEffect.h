#pragma once

#include "abilities/PooledEffect.h"

class SpriteRenderer;

/// A copy of a sprite laid over it as light, throbbing to warn that it is about to blow.
class SignEffect final : public PooledEffect {
public:
    SpriteRenderer* m_Sr = nullptr;
    /// Lights up and stays so for as long as the sprite is there.
    bool isLoop = false;
    float m_Time = 0;

    void Play(SpriteRenderer* render, float time);

private:
    Routine Co_Hold();
};
