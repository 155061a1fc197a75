/*
 * Takes effects from the object pool, places them and starts them. Most calls go through Take,
 * which hangs the copy under the game field, and Play, which also starts its particles at a fixed
 * depth. The three getters hand back an effect that has not been started, and the caller must do
 * that. Piece colours become either a particle frame or a display colour, both counted from RED.
 */
#include "abilities/EffectManager.h"

#include "abilities/SignEffect.h"
#include "data/GameTypes.h"
#include "engine/motion/Tween.h"
#include "frame/ObjectPool.h"
#include "match/MatchManager.h"

namespace {

constexpr float kParticleDepth = -2;
constexpr int kDefaultEffectCount = 50;
/// How far the hammer falls and the rockets fly.
constexpr float kBoosterReach = 7;
constexpr float kRocketTime = 1;
constexpr float kSunHeight = 2;

// Indexed by IndexOf, so the order must follow ColorType from RED on.
constexpr std::array kPieceColors{Color::Hex(0xFF3737), Color::Hex(0xFFD939), Color::Hex(0x6DFF37),
                                  Color::Hex(0x1EBEFF), Color::Hex(0xBD37FF), Color::Hex(0xFF9F26)};

int IndexOf(ColorType color) {
    return static_cast<int>(color) - static_cast<int>(ColorType::RED);
}

}  // namespace

Color EffectManager::GetColor(ColorType color) {
    const int index = IndexOf(color);
    // Indices 0 to 5 have a colour. A value before RED gives a negative index, and that or one
    // past the end turns white.
    return index >= 0 && index < std::ssize(kPieceColors) ? kPieceColors[index] : kWhite;
}

void EffectManager::Start() {
    // Needs the object pool to exist by now.
    ObjectPool::instance->CreatePool(PF_DefaultEffect, kDefaultEffectCount);
}

SceneObject* EffectManager::Take(const TemplatePtr& effect) {
    const MatchManager* matchMgr = MatchManager::Instance;
    // Where there is no match, the effects hang under the manager's own object.
    return ObjectPool::instance->GetObject(effect, matchMgr ? matchMgr->m_gameField : Object());
}

ParticleManager* EffectManager::Play(const TemplatePtr& effect, Vec3 pos, int frame) {
    auto* player = Take(effect)->GetComponent<ParticleManager>();
    player->Play(pos, frame, kParticleDepth);
    return player;
}

ItemEffect* EffectManager::GetDefaultEffect() {
    return Take(PF_DefaultEffect)->GetComponent<ItemEffect>();
}

TwinLineEffect* EffectManager::GetTwinLineEffect() {
    return Take(PF_TwinLineEffect)->GetComponent<TwinLineEffect>();
}

RainbowEffect* EffectManager::GetRainbowEffect() {
    return Take(PF_CashThunder)->GetComponent<RainbowEffect>();
}

void EffectManager::PieceEffect(Vec3 pos, ColorType color) {
    // The frame is the colour's place counted from RED, passed on without the range check that
    // GetColor makes.
    Play(PF_DefaultPiece, pos, IndexOf(color));
}

void EffectManager::NormalRunes(Vec3 pos, ColorType color) {
    Play(PF_NormalRunes, pos, IndexOf(color));
}

void EffectManager::NormalRunes_1(Vec3 pos, ColorType color) {
    Play(PF_NormalRunes_1, pos, IndexOf(color));
}

void EffectManager::SignEffect(SpriteRenderer* spr, float time) {
    // The leading colons are needed because inside the class this method's name hides the
    // SignEffect type.
    Take(PF_SignEffect)->GetComponent<::SignEffect>()->Play(spr, time);
}

void EffectManager::BombEffect(Vec3 pos, Color color) {
    Take(PF_BombEffect)->GetComponent<ParticleManager>()->Play(pos, color, kParticleDepth);
}

void EffectManager::BombBigEffect(Vec3 pos, const std::vector<Color>& colors) {
    Take(PF_BombBigEffect)->GetComponent<ParticleManager>()->Play(pos, colors, kParticleDepth);
}

void EffectManager::ButterflyEffect(SceneObject* parent, ColorType color) {
    SceneObject* effect = Take(PF_ButterflyEffect);
    effect->GetComponent<ParticleManager>()->Play(Vec3(0), GetColor(color), kParticleDepth);
    effect->SetParent(parent);
    // Set last, after the change of parent, so that it replaces the place given by Play and the
    // sparkle sits exactly on the parent.
    effect->SetLocalPosition(Vec3(0));
}

void EffectManager::CashItem1Effect(Vec3 pos, float time) {
    SceneObject* hammer = Take(PF_CashItem1);
    // Starts 7 units above the target and reaches it just as `time` runs out.
    hammer->SetPosition(pos + Vec3(0, kBoosterReach, 0));
    Tween::Move(hammer, pos, time);
    // The sun follows the target's x, but its height is the same for every row.
    Take(PF_CashItem1_Sun)->SetPosition({pos.x, kSunHeight, pos.z});
}

void EffectManager::CashItem2Effect(Vec3 pos) {
    // One angle both turns the rocket and sets its course, so it flies the way it points: 7 units
    // in 1 s.
    for (const float heading : {0.0f, 180.0f, 270.0f, 90.0f}) {
        SceneObject* rocket = Take(PF_CashItem2);
        rocket->SetPosition(pos);
        rocket->SetLocalRotation(heading);
        Tween::Move(rocket, pos + Vec3(Direction(heading) * kBoosterReach, 0), kRocketTime);
    }
}
