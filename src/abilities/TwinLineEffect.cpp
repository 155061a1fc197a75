/*
 * Plays each beam as two sprite halves that slide apart along the beam object's own y axis while
 * the whole stretches, narrows and fades. The public methods choose a sprite and dimensions, then
 * call Begin once and Shoot for each beam. That order matters, because Begin switches all four
 * beams off and Shoot switches its own back on.
 */
#include "abilities/TwinLineEffect.h"

#include "data/GameTypes.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr float kDepth = -1.5f;
constexpr float kLifeTime = 1;
/// Cells lie this much further apart along a diagonal.
constexpr float kDiagonal = 1.4f;
}  // namespace

void TwinLineEffect::LineXEffect(Vec3 pos, ColorType color) {
    Begin(pos);
    Shoot(LineX, SpriteOf(color), {scale_y, scale_time, move_amount});
}

void TwinLineEffect::LineYEffect(Vec3 pos, ColorType color) {
    Begin(pos);
    Shoot(LineY, SpriteOf(color), {scale_y, scale_time, move_amount});
}

void TwinLineEffect::LineCEffect(Vec3 pos, ColorType color, bool bonus) {
    const Sprite* sprite = SpriteOf(color);
    // Without the bonus a null sprite stays null, and both Shoot calls then return before showing
    // anything.
    if (!sprite && bonus) sprite = Random::Visual.Pick(m_ListLineSpr);
    // With the default settings a bonus beam is 1.4 * 5 = 7 long, lasts 0.45 s and parts by 0.15;
    // the normal one is 42 long, lasts 1.1 s and parts by 0.3.
    const Reach reach = bonus ? Reach{kDiagonal * scale_y_bonus, scale_time_bonus, move_amount / 2}
                              : Reach{kDiagonal * scale_y, scale_time, move_amount};
    Begin(pos);
    Shoot(LineCL, sprite, reach);
    Shoot(LineCR, sprite, reach);
}

/// A beam outlasts its effect by a moment, so the one of the last use may still be showing.
void TwinLineEffect::Begin(Vec3 pos) {
    for (const Beam& beam : {LineX, LineY, LineCL, LineCR}) beam.object->SetActive(false);
    Object()->SetPosition({pos.x, pos.y, kDepth});
    RestoreAfter(kLifeTime);
}

const Sprite* TwinLineEffect::SpriteOf(ColorType color) const {
    // RED is 1, so it maps to the first sprite, while None gives -1 and therefore null.
    const int index = static_cast<int>(color) - static_cast<int>(ColorType::RED);
    return index >= 0 && index < std::ssize(m_ListLineSpr) ? m_ListLineSpr[index] : nullptr;
}

void TwinLineEffect::Shoot(const Beam& beam, const Sprite* sprite, Reach reach) {
    if (!sprite) return;
    SceneObject* object = beam.object;
    object->SetLocalScale(1);
    object->SetActive(true);

    // Width grows for scale_up_time, then shrinks to 0 in what is left: 1.1 - 0.45 = 0.65 s by
    // default. The max keeps that remainder from going negative when a beam is shorter than its
    // widening.
    const Tween show =
        Tween::Sequence(object)
            .Insert(0, Tween::ScaleY(object, reach.length, reach.seconds).SetEase(Ease::Linear))
            .Insert(0, Tween::ScaleX(object, scale_x, scale_up_time).SetEase(Ease::InSine))
            .Insert(
                scale_up_time,
                Tween::ScaleX(object, 0, std::max(0.0f, reach.seconds - scale_up_time)).SetEase(Ease::Linear))
            .OnComplete([object] { object->SetActive(false); });

    // Serves as both the start and the length of the fade, so at scale_out 0.5 a 1.1 s beam fades
    // from 0.55 s to exactly its end.
    const float fadeTime = reach.seconds * scale_out;
    for (SpriteRenderer* half : {beam.alpha, beam.beta}) {
        half->m_Sprite = sprite;
        half->m_Color = InitializedColor;
        half->Object()->SetLocalPosition(Vec3(0));
        const float end = half == beam.alpha ? -reach.parting : reach.parting;
        show.Insert(0, Tween::MoveLocalY(half->Object(), end, reach.seconds))
            .Insert(fadeTime, Tween::Fade(half, 0, fadeTime));
    }
}
