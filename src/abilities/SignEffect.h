#pragma once

#include "engine/scene/Ref.h"

class SpriteRenderer;

/// A copy of a sprite laid over it as light, throbbing to warn that it is about to blow. It follows the
/// sprite instead of hanging under it, so that it never goes into the pool inside somebody else's object.
class SignEffect final : public Component {
public:
    SpriteRenderer* m_Sr = nullptr;
    /// Lights up and stays so for as long as the sprite is there.
    bool isLoop = false;
    float m_Time = 0;

    void Play(SpriteRenderer* render, float time);

    void LateUpdate() override;

private:
    Routine Co_Throb();
    Routine Co_Hold();
    void Follow();

    Ref<SpriteRenderer> m_Target;
};
