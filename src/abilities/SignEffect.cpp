/*
 * Hangs a copy of a sprite just in front of the original and tints it between black and white.
 * Normally it throbs, 0.2 s there and back, until its time is up. A looping one brightens anew
 * every ten seconds and sets no time, so it stays until it is hidden or restored.
 */
#include "abilities/SignEffect.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr float kBrightenTime = 0.1f;
constexpr float kHoldTime = 10;
constexpr Vec3 kJustInFront{0, 0, -0.01f};
}  // namespace

void SignEffect::Play(SpriteRenderer* render, float time) {
    m_Time = time;
    m_Sr->m_Sprite = render->m_Sprite;
    m_Sr->m_SortingOrder = render->m_SortingOrder;
    m_Sr->m_Color = kBlack;

    Object()->SetParent(render->Object());
    Object()->SetLocalPosition(kJustInFront);
    Object()->SetLocalScale(1);
    Object()->SetLocalRotation(0);

    if (isLoop) {
        StartRoutine(Co_Hold());
        return;
    }
    Tween::Tint(m_Sr, kWhite, kBrightenTime).SetLoops(kForever, LoopType::Yoyo);
    RestoreAfter(m_Time);
}

Routine SignEffect::Co_Hold() {
    while (true) {
        m_Sr->m_Color = kBlack;
        Tween::Tint(m_Sr, kWhite, kBrightenTime);
        co_await Seconds(kHoldTime);
    }
}
