/*
 * Plays clips through OpenAL, or stands in with silent sources when no device or context can be
 * had. One-shot clips are read once and their buffers shared through m_Buffers, while a looping
 * clip gets a buffer of its own that goes when its source stops. Sources keep a reference to the
 * OpenAlAudio that made them and use its context, so they must be destroyed before it.
 */
#include "desktop/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sndfile.h>

#include <utility>

#include "desktop/FileDescriptor.h"
#include "engine/Owned.h"
#include "engine/device/MissingAssets.h"

namespace {

// A loop counts as playing until Stop, as it would with sound; a one-shot clip counts as finished
// at once.
class SilentSource final : public AudioSource {
public:
    void Play(std::string_view, bool loop, float, float) override { m_IsLooping = loop; }
    void Stop() override { m_IsLooping = false; }
    bool IsPlaying() const override { return m_IsLooping; }
    void SetVolume(float) override {}

private:
    bool m_IsLooping = false;
};

/// Having no sound card is no error here, but the sound drivers fill standard error with it.
ALCdevice* OpenDeviceQuietly() {
    const FileDescriptor errors(dup(STDERR_FILENO));
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    // Without a saved copy there would be no way back, so standard error is then left as it is.
    if (errors.Get() >= 0) dup2(nowhere.Get(), STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors.Get(), STDERR_FILENO);
    return device;
}

ALuint ReadClip(const std::string& path) {
    SF_INFO info{};
    const Owned<SNDFILE*, sf_close> file(sf_open(path.c_str(), SFM_READ, &info));
    // 0 is never the name of a filled buffer, so it serves as failure. The formats below cover
    // only one and two channels.
    if (!file || info.channels > 2) return 0;
    std::vector<short> samples(info.frames * info.channels);
    const sf_count_t count =
        sf_read_short(file.get(), samples.data(), static_cast<sf_count_t>(samples.size()));

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // `count` is in samples, not frames: 1000 stereo frames are 2000 samples, or 4000 bytes.
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(short)), info.samplerate);
    return buffer;
}

}  // namespace

// The order matters: members are destroyed last to first, and the context has to go before its
// device.
struct OpenAlAudio::Output {
    Owned<ALCdevice*, alcCloseDevice> device;
    Owned<ALCcontext*, alcDestroyContext> context;
};

class OpenAlAudio::Source final : public AudioSource {
public:
    explicit Source(OpenAlAudio& audio) : m_Audio(audio) { alGenSources(1, &m_Name); }
    ~Source() override {
        Stop();
        alDeleteSources(1, &m_Name);
    }

    void Play(std::string_view clip, bool loop, float volume, float pitch) override {
        Stop();
        if (loop) m_LoopBuffer = m_Audio.Read(clip);
        alSourcei(m_Name, AL_BUFFER, static_cast<ALint>(loop ? m_LoopBuffer : m_Audio.BufferOf(clip)));
        alSourcei(m_Name, AL_LOOPING, loop);
        alSourcef(m_Name, AL_PITCH, pitch);
        SetVolume(volume);
        alSourcePlay(m_Name);
    }

    void Stop() override {
        // OpenAL won't delete a buffer that a source still holds, so the source is stopped and
        // detached first. Deleting buffer 0 does nothing, which covers one-shot clips.
        alSourceStop(m_Name);
        alSourcei(m_Name, AL_BUFFER, 0);
        alDeleteBuffers(1, &m_LoopBuffer);
        m_LoopBuffer = 0;
    }

    bool IsPlaying() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(m_Name, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    void SetVolume(float volume) override { alSourcef(m_Name, AL_GAIN, Clamp01(volume)); }

private:
    OpenAlAudio& m_Audio;
    ALuint m_Name = 0;
    ALuint m_LoopBuffer = 0;
};

OpenAlAudio::OpenAlAudio(const Resources& resources) : m_Resources(resources) {
    auto output = std::make_unique<Output>();
    output->device.reset(OpenDeviceQuietly());
    if (!output->device) return;

    // Nothing here has a place in space; the limiter keeps the biggest cascade from clipping.
    constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    output->context.reset(alcCreateContext(output->device.get(), kAttributes));
    // Until here `output` is local, so a failure closes whatever was opened and leaves m_Output
    // null, which the other methods take as silence.
    if (output->context && alcMakeContextCurrent(output->context.get())) m_Output = std::move(output);
}

OpenAlAudio::~OpenAlAudio() {
    if (!m_Output) return;
    for (const auto& [clip, buffer] : m_Buffers) alDeleteBuffers(1, &buffer);
    // The buffers above need a current context to be deleted; the context itself must not be
    // current when m_Output destroys it.
    alcMakeContextCurrent(nullptr);
}

void OpenAlAudio::SetPaused(bool paused) {
    if (!m_Output || std::exchange(m_IsPaused, paused) == paused) return;
    paused ? alcDevicePauseSOFT(m_Output->device.get()) : alcDeviceResumeSOFT(m_Output->device.get());
}

std::unique_ptr<AudioSource> OpenAlAudio::CreateSource() {
    if (!m_Output) return std::make_unique<SilentSource>();
    return std::make_unique<Source>(*this);
}

unsigned OpenAlAudio::BufferOf(std::string_view clip) {
    if (const auto found = m_Buffers.find(clip); found != m_Buffers.end()) return found->second;
    // A clip that can't be read is stored as 0, so it is reported once here and afterwards plays
    // nothing.
    return m_Buffers[std::string(clip)] = Read(clip);
}

unsigned OpenAlAudio::Read(std::string_view clip) const {
    const ALuint buffer = ReadClip(m_Resources.PathOf(fmt::format("Sound/{}.wav", clip)));
    if (buffer == 0) MissingAssets::Report("clip", clip);
    return buffer;
}
