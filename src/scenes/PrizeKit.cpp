/*
 * Builds the decorations and small motions that show off a prize, on top of the shared Kit
 * helpers. The builders hang new nodes under a parent, while the motion helpers add a tween or an
 * animator to an object that exists already. Bob and PopIn read the object's position or scale at
 * the call, so place and scale it first.
 */
#include "scenes/PrizeKit.h"

#include "engine/draw/ParticleSystem.h"
#include "engine/motion/Tweener.h"

namespace Kit {

void Twinkles(SceneObject* parent, Vec2 at, Vec2 box, int count) {
    Node(parent, "Twinkles", at)
        ->AddComponent<ParticleSystem>(ParticleSettings{
            .sprites = {FindSprite("Interface", "sparkle")},
            .count = count,
            .duration = 1.6f,
            .loop = true,
            .playOnEnable = true,
            .lifetime = {0.7f, 1.1f},
            .box = box,
            .gravity = {0, 24},
            .size = {20, 44},
            .sizeOverLife = {{0, 0}, {0.4f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}},
            .spin = {-60, 60},
            .color = Color::Hex(0xfff6cf),
        })
        ->m_SortingOrder = kGoalPictureOrder;
}

SceneObject* Spotlight(SceneObject* parent, Vec2 at, float diameter) {
    SceneObject* halo = Halo(parent, at, diameter);
    // A square of 0.7 diameters just fits into the round halo, as its diagonal is about 0.99
    // diameters.
    Twinkles(halo, {}, Vec2(diameter * 0.7f));
    return halo;
}

SceneObject* Showcase(SceneObject* parent, Vec2 at, Vec2 size) {
    SceneObject* plate = Picture(parent, "plate", at, size)->Object();
    Picture(plate, "glow", {}, size - Vec2(16))->m_Color = Color::Hex(0x8a5cff, 0.6f);
    return plate;
}

UILabel* Amount(SceneObject* parent, std::string text, Vec2 at, float size) {
    // The box grows with the type: size 52 gets 208 by 70.2 units.
    return Label(parent, std::move(text), at, Outlined(size, {size * 4, size * 1.35f}).Colored(kGold));
}

UILabel* Tag(SceneObject* parent, std::string text, Vec2 at) {
    SceneObject* badge = Picture(parent, "count_badge", at, {84, 50})->Object();
    badge->SetLocalRotation(-12);
    Pulse(badge, 1.12f);
    return Label(badge, std::move(text), {}, Outlined(30, {72, 44}));
}

void Bob(SceneObject* object, float height, float seconds) {
    // Half the height goes to each side, so 14 means 7 below to 7 above. The ends are fixed here
    // and do not follow a later move.
    auto* bob = object->AddComponent<TweenPosition>();
    bob->m_From = object->LocalPosition() - Vec3(0, height / 2, 0);
    bob->m_To = object->LocalPosition() + Vec3(0, height / 2, 0);
    bob->m_Duration = seconds;
}

void Rock(SceneObject* object, float degrees, float seconds) {
    auto* rock = object->AddComponent<TweenRotation>();
    // Swings around zero, not around the object's present angle. Negative degrees start from the
    // other side, which gives mirrored pairs.
    rock->m_From = -degrees;
    rock->m_To = degrees;
    rock->m_Duration = seconds;
}

void PopIn(SceneObject* object, float delay) {
    // With a delay of 0.15 the object grows from nothing at 0.15 s to its full scale at 0.5 s.
    const float end = delay + 0.35f;
    auto* animator = object->AddComponent<Animator>();
    animator->m_IgnoreTimeScale = true;
    // The final scale is taken from x alone, so the object should be scaled evenly.
    animator->AddState("PopIn", end)
        .Scale(object, {{delay, 0}, {end, object->LocalScale().x, Ease::OutBack}});
}

}  // namespace Kit
