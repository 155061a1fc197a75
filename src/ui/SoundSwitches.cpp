/*
 * Flips the music and effects settings, stores each in the player's progress and redraws both
 * switches from the sound manager's flags, which Refresh treats as the truth.
 */
#include "ui/SoundSwitches.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"

namespace {

void Show(const SoundSwitches::Pictures& pictures, bool isOn) {
    pictures.on->SetActive(isOn);
    pictures.off->SetActive(!isOn);
}

std::string_view TuneOfScreen() {
    if (GameManager::Instance->GetGameState() != GAMESTATE::ThreeMatch) return "intro_bgm";
    // The tune is picked by the visual random source, so this choice takes no draw from
    // Random::Game.
    return Random::Visual.Coin() ? "play_bgm1" : "play_bgm2";
}

}  // namespace

void SoundSwitches::Refresh() {
    Show(m_Music, SoundManager::Instance->isBGM);
    Show(m_Effects, SoundManager::Instance->isEffect);
}

void SoundSwitches::BGSoundSetting() {
    SoundManager& sound = *SoundManager::Instance;
    PlaySound("button_click");
    sound.isBGM = !sound.isBGM;
    Progress().Set(&GameData::Bg_Snd, sound.isBGM);
    if (sound.isBGM) {
        sound.PlayBGM(TuneOfScreen());
    } else {
        sound.StopBGM(false);
    }
    Refresh();
}

void SoundSwitches::EffectSoundSetting() {
    SoundManager::Instance->isEffect = !SoundManager::Instance->isEffect;
    Progress().Set(&GameData::Effect_Snd, SoundManager::Instance->isEffect);
    // The flag is flipped before the click is requested, so the click meets the new setting.
    PlaySound("button_click");
    Refresh();
}
