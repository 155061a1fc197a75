/*
 * Moves the map's decorations with routines that run while the objects are enabled. Actor starts
 * the derived class's Co_Play unless it is running, OnEnable does so for looping ones, and
 * OnDisable stops it. Dounce and Rocking start tweens and wait out their length, while DoorOpen
 * sets alpha and rotation step by step.
 */
#include "ui/WorldAnimations.h"

#include "engine/draw/Renderer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

constexpr float kRuneStepTime = 0.1f;
constexpr float kDarkTime = 5;
constexpr float kTurnStepTime = 0.05f;
constexpr float kTurnPerStep = 30 * Time::kStep;
constexpr float kTurnEnd = 358;

}  // namespace

void WorldObjectAnimation::Actor() {
    if (!IsPlay()) m_Run = StartRoutine(Co_Play());
}

void WorldObjectAnimation::OnEnable() {
    if (IsLoop) Actor();
}

void Dounce::Awake() {
    m_StartPos = Object()->LocalPosition();
}

// The routine has to stop before the tweens are killed, or it could start another one that moves
// the object off its start again.
void Dounce::OnDisable() {
    WorldObjectAnimation::OnDisable();
    Object()->KillTweens();
    Object()->SetLocalPosition(m_StartPos);
    m_Height = 0;
}

Routine Dounce::Co_Play() {
    if (RandomStartDelay) co_await Seconds(Random::Visual.Range(0.0f, RepeatTime + m_DelayTime));
    do {
        co_await Seconds(RepeatTime +
                         (RandomStartDelay ? Random::Visual.Range(0.0f, m_DelayTime) : m_DelayTime));
        Move(-DownMove);
        co_await Seconds(RepeatTime);
        Move(UpMove);
    } while (IsLoop);
}

void Dounce::Move(int distance) {
    // m_Height is the end of the last move: with 5 and 5 it goes 0, -5, 0. UpMove and DownMove
    // have to be equal, or each round shifts the object by their difference until it is disabled.
    const float from = std::exchange(m_Height, m_Height + MoveMultiply * static_cast<float>(distance));
    Tween::Value(Object(), from, m_Height, RepeatTime, [this](float height) {
        Object()->SetLocalPosition(m_StartPos + Vec3(0, Snapping ? std::round(height) : height, 0));
    }).SetEase(Ease::InOutSine);
}

Routine Rocking::Co_Play() {
    const auto tilt = [this](int degrees) {
        Tween::Rotate(Terget ? Terget : Object(), static_cast<float>(degrees), RepeatTime)
            .SetEase(Ease::InOutSine);
    };
    do {
        co_await Seconds(DelayTime + RepeatTime);
        tilt(RotateZ_Min);
        co_await Seconds(RepeatTime);
        tilt(RotateZ_Max);
    } while (IsLoop);
}

void DoorOpen::Awake() {
    for (Renderer* rune : m_Runes) rune->m_Color.a = 0;
    m_anim->SetEnabled(false);
}

void DoorOpen::Actor() {
    // Co_FadeRune indexes m_Runes unchecked, so a door without runes must not start.
    if (!isanim && !m_Runes.empty()) WorldObjectAnimation::Actor();
}

Routine DoorOpen::Co_Play() {
    if (m_startAlpha != 0) {
        do {
            co_await Co_FadeRune(1, 0);
            runeCount = std::max(runeCount - 1, 0);
        } while (runeCount > 0);
        co_await Seconds(kDarkTime);
        m_startAlpha = 0;
    }
    // runeCount is a member, so a door disabled while lighting up goes on from the rune it had
    // reached when started again. The break leaves it on the last index, 2 for three runes.
    for (;; ++runeCount) {
        co_await Co_FadeRune(0, 1);
        if (runeCount + 1 == std::ssize(m_Runes)) break;
    }
    while (m_RuneObj->LocalRotation() <= kTurnEnd) {
        m_RuneObj->SetLocalRotation(m_RuneObj->LocalRotation() + kTurnPerStep);
        co_await Seconds(kTurnStepTime);
    }
    isanim = true;
    m_anim->SetEnabled(true);
}

Routine DoorOpen::Co_FadeRune(float from, float to) {
    const float steps = m_LightRuneTime / 2;
    // A time of 20 gives 10 steps of 0.1 seconds, and in lighting up alpha goes from 0 to 0.9.
    for (int step = 0; static_cast<float>(step) < steps; ++step) {
        m_Runes[runeCount]->m_Color.a = std::lerp(from, to, static_cast<float>(step) / steps);
        co_await Seconds(kRuneStepTime);
    }
}
