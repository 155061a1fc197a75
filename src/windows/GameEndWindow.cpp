/*
 * Awake creates the two audio sources, and OnInit starts one fanfare clip on each of them, so
 * Awake has to run first.
 */
#include "windows/GameEndWindow.h"

#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "frame/SoundManager.h"

void GameEndWindow::Awake() {
    for (std::unique_ptr<AudioSource>& source : m_audioSources) source = CurrentDevice().audio.CreateSource();
}

void GameEndWindow::OnInit() {
    const SoundManager& sounds = *SoundManager::Instance;
    // With either setting off the clips still play, at volume 0.
    const float volume = sounds.isBGM && sounds.isEffect ? 1 : 0;
    for (const std::unique_ptr<AudioSource>& source : m_audioSources) source->SetVolume(volume);
    m_audioSources[0]->Play(fmt::format("EndGame_{}", soundNum), false, volume, 1);
    m_audioSources[1]->Play(fmt::format("EndGame_{}", soundEffectNum), false, volume, 1);
}
