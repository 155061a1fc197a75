/*
 * Plays effects and music by clip name on shared audio sources. Awake fills the sources and the
 * clip table, so the clip list has to be set before it and playback has to come after it. Each
 * sound knows the source it last got and each source the sound that last used it, which keeps a
 * stop from hitting a stranger. For music, the wanted piece can run ahead of the current one while
 * a tween sequence fades between them.
 */
#include "frame/SoundManager.h"

#include <fmt/format.h>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/device/MissingAssets.h"
#include "engine/scene/Time.h"

namespace {

/// Between one piece's end, the next one's start, and the start of its fade.
constexpr float kMusicGap = 0.01f;

}  // namespace

void SoundManager::Awake() {
    Singleton::Awake();
    isBGM = SecurityPlayerPrefs::GetInt("isBGM", 1) == 1;
    isEffect = SecurityPlayerPrefs::GetInt("isEffect", 1) == 1;
    for (int i = 0; i < m_maxSound; ++i) m_audioSoure.push_back({CurrentDevice().audio.CreateSource()});
    // Map entries don't move, so pointers to these sounds can be kept by the voices and the music
    // fields.
    for (const std::string& clip : m_soundList) m_soundData[clip].m_clip = clip;
}

SoundManager::Sound* SoundManager::Find(std::string_view clip, std::string_view caller) {
    if (const auto found = m_soundData.find(clip); found != m_soundData.end()) return &found->second;
    Util::Debug::Log(fmt::format("{} not clip{}", caller, clip));
    // With no clips registered at all, a missing one is only logged.
    if (!m_soundData.empty()) MissingAssets::Report("clip", clip);
    return nullptr;
}

void SoundManager::PlayEffect(std::string_view clip, bool loop, float volume, float pitch) {
    if (!isEffect) return;
    if (Sound* sound = Find(clip, "PlayEffect")) SoundPlay(*sound, loop, volume, pitch);
}

void SoundManager::StopEffect(std::string_view clipName) {
    if (Sound* sound = Find(clipName, "StopEffect")) SoundStop(*sound);
}

bool SoundManager::SoundPlay(Sound& sound, bool loop, float volume, float pitch) {
    // The frame is stamped before a source is sought, so a request that finds none uses up this
    // frame's start as well.
    if (std::exchange(sound.m_playStartFrame, Time::Frame()) == Time::Frame()) return false;
    // An earlier run of the same clip plays on, but StopEffect reaches only the latest one.
    sound.m_playAudio = nullptr;

    auto voice = std::find_if(m_audioSoure.begin(), m_audioSoure.end(),
                              [](const Voice& candidate) { return !candidate.source->IsPlaying(); });
    // When every source is busy, a one-shot sound is dropped, while a loop gets an additional
    // source that stays in the pool.
    if (voice == m_audioSoure.end()) {
        if (!loop) {
            Util::Debug::Log("AudioSource Max: " + sound.m_clip);
            return false;
        }
        voice = m_audioSoure.insert(voice, {CurrentDevice().audio.CreateSource()});
    }

    // Stopping the sound that ended on this source must not silence the new one.
    AudioSource* source = voice->source.get();
    if (voice->user && voice->user->m_playAudio == source) voice->user->m_playAudio = nullptr;
    voice->user = &sound;
    sound.m_playAudio = source;
    source->Play(sound.m_clip, loop, volume, pitch);
    return true;
}

void SoundManager::SoundStop(Sound& sound) {
    if (AudioSource* source = std::exchange(sound.m_playAudio, nullptr)) source->Stop();
}

void SoundManager::PlayBGM(std::string_view clip, bool loop, bool useFade, float volume) {
    // A repeated request leaves the music running. StopBGM clears the wanted piece, so a piece
    // that is fading out can be asked for again.
    if (!isBGM || (m_wantedBGM && m_wantedBGM->m_clip == clip)) return;
    Sound* next = Find(clip, "PlayBGM");
    const float fadeOutTime = useFade && m_curBGM ? kFadeTime : 0;
    StopBGM(useFade);
    m_wantedBGM = next;
    if (!next) return;
    if (!useFade) return StartMusic(*next, loop, volume);

    // StopBGM leaves its sequence running if it is fading music out, and the new piece is then
    // added to that. Otherwise a new sequence is needed.
    if (!m_MusicChange.IsPlaying()) m_MusicChange = Tween::Sequence(Object());
    // With music playing, the old piece fades until 0.5 s, the new one starts silent at 0.51 s and
    // rises from 0.52 s to 1.02 s. With none playing, it starts at 0.01 s.
    m_MusicChange.InsertCallback(fadeOutTime + kMusicGap, [this, next, loop] { StartMusic(*next, loop, 0); })
        .Insert(fadeOutTime + 2 * kMusicGap, FadeMusic(0, volume, kFadeTime));
}

void SoundManager::StopBGM(bool useFade, float fadetime) {
    isBGMPlaying = false;
    m_wantedBGM = nullptr;
    // Also cancels a start that is still waiting in the sequence, so a piece that was replaced
    // can't begin later.
    m_MusicChange.Kill();
    if (!m_curBGM) return;
    if (!useFade) return DropMusic();
    m_MusicChange =
        Tween::Sequence(Object()).Append(FadeMusic(m_MusicLevel, 0, fadetime)).AppendCallback([this] {
            DropMusic();
        });
}

// The scale is kept apart from the level that fades change: level 0.5 at scale 0.5 plays at 0.25,
// and a running fade goes on under the new scale.
void SoundManager::SetBGMVolum(float volume) {
    m_MusicScale = volume;
    SetMusicLevel(m_MusicLevel);
}

void SoundManager::StartMusic(Sound& music, bool loop, float volume) {
    m_MusicLevel = volume;
    SoundPlay(music, loop, volume * m_MusicScale, 1);
    m_curBGM = &music;
    isBGMPlaying = true;
}

void SoundManager::DropMusic() {
    // Needs a current piece. StopBGM checks for one and kills the old sequence first, so its
    // callback can't drop the music a second time.
    SoundStop(*m_curBGM);
    // So that it may start again in the frame it started in.
    m_curBGM->m_playStartFrame = -1;
    m_curBGM = nullptr;
}

Tween SoundManager::FadeMusic(float from, float to, float seconds) {
    return Tween::Value(Object(), from, to, seconds, [this](float level) { SetMusicLevel(level); });
}

void SoundManager::SetMusicLevel(float level) {
    m_MusicLevel = level;
    // The current piece may have no source, for example when one that ended has lost its source to
    // another sound.
    if (m_curBGM && m_curBGM->m_playAudio) m_curBGM->m_playAudio->SetVolume(level * m_MusicScale);
}
