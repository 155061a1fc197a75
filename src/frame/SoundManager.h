#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Singleton.h"
#include "engine/motion/Tween.h"

/// Plays effects and one piece of music by clip name, on a fixed pool of audio sources.
class SoundManager final : public Singleton<SoundManager> {
public:
    static constexpr const char* kTypeName = "SoundManager";
    static constexpr float kMusicVolume = 0.5f;
    static constexpr float kFadeTime = 0.5f;

    int m_maxSound = 30;
    /// The names of all clips.
    std::vector<std::string> m_soundList;
    bool isBGM = true;
    bool isEffect = true;
    bool isBGMPlaying = false;

    /// A clip starts at most once in a frame.
    void PlayEffect(std::string_view clip, bool loop = false, float volume = 1, float pitch = 1);
    void StopEffect(std::string_view clipName);
    void PlayBGM(std::string_view clip, bool loop = true, bool useFade = true, float volume = kMusicVolume);
    void StopBGM(bool useFade, float fadetime = kFadeTime);
    /// Scales the music's own volume: 0 silences it, 1 gives it back.
    void SetBGMVolum(float volume);
    /// Empty when there is no music.
    std::string_view CurrentBGM() const { return m_curBGM ? std::string_view(m_curBGM->m_clip) : ""; }

    void Awake() override;

private:
    struct Sound {
        std::string m_clip;
        AudioSource* m_playAudio = nullptr;
        int64_t m_playStartFrame = -1;
    };

    Sound* Find(std::string_view clip, std::string_view caller);
    bool SoundPlay(Sound& sound, bool loop, float volume, float pitch);
    static void SoundStop(Sound& sound);
    void StartMusic(Sound& music, bool loop, float volume);
    void DropMusic();
    Tween FadeMusic(float from, float to, float seconds);
    void SetMusicLevel(float level);

    std::map<std::string, Sound, std::less<>> m_soundData;
    struct Voice {
        std::unique_ptr<AudioSource> source;
        /// The sound that last played on it.
        Sound* user = nullptr;
    };
    std::vector<Voice> m_audioSoure;
    Sound* m_curBGM = nullptr;
    /// The music that plays once the running change is over.
    Sound* m_wantedBGM = nullptr;
    Tween m_MusicChange;
    float m_MusicLevel = 0;
    float m_MusicScale = 1;
};

inline void PlaySound(std::string_view clip, float volume = 1, float pitch = 1) {
    SoundManager::Instance->PlayEffect(clip, false, volume, pitch);
}
