/*
 * Restarts the sprite animations and particles of these panels. The food exit also beckons on a
 * timer that runs until its routines are stopped.
 */
#include "pieces/panels/FlowPanels.h"

#include "engine/draw/ParticleSystem.h"
#include "engine/motion/SpriteAnimation.h"
#include "match/Board.h"

namespace {

constexpr float kFirstBeckon = 4, kBeckonInterval = 6;

void Replay(SpriteAnimation& animation) {
    animation.Rewind();
    animation.Play();
}

}  // namespace

void CreatorPanel::AddAction() {
    Replay(*SpriteAnim);
    m_Effect->Play();
}

void FoodArvPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    spriteAnim->Pause();
    spriteAnim->Rewind();
    // Ends the loop of an earlier Init, so that a second one doesn't leave two beckoning at once.
    StopAllRoutines();
    StartRoutine(Co_Beckon());
}

Routine FoodArvPanel::Co_Beckon() {
    co_await Seconds(kFirstBeckon);
    while (true) {
        AddAction();
        co_await Seconds(kBeckonInterval);
    }
}

void FoodArvPanel::AddAction() {
    Replay(*spriteAnim);
}

void FoodArvPanel::PlaySpriteTweenScale(float size) {
    Panel::PlaySpriteTweenScale(size);
    AddAction();
}

void WarpPanel::PlayEffect() {
    // An effect still running is left to finish rather than restarted.
    if (!Particle->IsPlaying()) Particle->Play();
}
