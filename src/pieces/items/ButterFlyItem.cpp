/*
 * Runs the butterfly's two looks, an idle flutter now and then and a flight with a trail, and
 * passes its bursts on to the abilities. Each look is a routine that sets the shared
 * SpriteAnimation's looping and speed, so only one may run at a time. Init starts the idle one,
 * and Animation_Fly stops whatever runs before it takes off.
 */
#include "pieces/items/ButterFlyItem.h"

#include "abilities/AbilityManager.h"
#include "abilities/EffectManager.h"
#include "engine/motion/SpriteAnimation.h"
#include "engine/scene/Time.h"
#include "trails/SpriteTrail.h"

namespace {

constexpr float kFlutterInterval = 4;
constexpr float kTrailScale = 0.45f;

// The wings speed up frame by frame at take-off, and faster once the effort has built up.
constexpr int kFirstBeatGain = 10, kTopBeat = 61;
constexpr float kStartEffort = 0.015f, kEffortPerSecond = 0.01f, kFullEffort = 0.1f;

}  // namespace

void ButterFlyItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    // The colour asked for: a butterfly of a drawn colour leaves a white trail.
    SpriteTsrail->properties().lifeColor = EffectManager::GetColor(color);
    Animation_FlyStop();
    StartRoutine(Co_Idle());
}

void ButterFlyItem::SetSprite(int index) {
    Item::SetSprite(index);
    SpriteAnim->SetFrames(List_IdleFrameInfo[ColorIndex()]);
}

void ButterFlyItem::Brust(Action Complete) {
    AbilityManager::Instance->Ability_Butterfly(m_Board, m_Color, ItemType::None);
    // Completes at once, without waiting for whatever the ability has set going.
    Complete();
}

void ButterFlyItem::Combine(ItemType /*partner*/, Action Complete) {
    AbilityManager::Instance->Ability_ButterflyButterfly();
    Complete();
}

void ButterFlyItem::Animation_Fly() {
    Animation_Stop();
    StartRoutine(Co_Fly());
}

void ButterFlyItem::Animation_FlyStop() {
    SpriteTsrail->SetEnabled(false);
    SpriteTsrail->Object()->SetLocalScale(kTrailScale);
}

void ButterFlyItem::Animation_Stop() {
    SpriteAnim->Pause();
    // Ends the idle routine, which would otherwise rewind the wings every four seconds in the
    // middle of a flight.
    StopAllRoutines();
}

Routine ButterFlyItem::Co_Idle() {
    if (m_Color == ColorType::None) SetColor(ColorType::RED);
    SpriteAnim->m_Loop = false;
    SpriteAnim->m_FramesPerSecond = static_cast<float>(framesPerSecond);
    while (true) {
        // Looping is off, so the frames play once and the wings then rest until the interval is
        // over.
        SpriteAnim->Rewind();
        SpriteAnim->Play();
        co_await Seconds(kFlutterInterval);
    }
}

Routine ButterFlyItem::Co_Fly() {
    SpriteTsrail->SetEnabled(true);
    SpriteAnim->m_Loop = true;
    SpriteAnim->SetFrames(List_FlyFrameInfo[ColorIndex()]);
    SpriteAnim->Rewind();
    SpriteAnim->Play();

    int surge = 1, gain = kFirstBeatGain;
    float effort = kStartEffort, spent = 0;
    for (int beat = 0; beat < kTopBeat;) {
        // At sixty frames a second, six rounds add 10 each and bring beat to 60, with spent at
        // about 0.094. The seventh takes spent to about 0.110, so gain becomes 12 and beat 72,
        // which ends the loop. The wings keep that last speed, as the animation itself goes on
        // looping.
        effort += Time::DeltaTime() * kEffortPerSecond;
        spent += effort;
        if (spent > kFullEffort) gain += ++surge;
        beat += gain;
        SpriteAnim->m_FramesPerSecond = static_cast<float>(beat);
        co_await NextFrame();
    }
}
