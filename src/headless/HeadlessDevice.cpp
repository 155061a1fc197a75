/*
 * Provides a device's audio, storage and clock without hardware. Sources play nothing but note
 * each start and work out when the clip would end, so playback can be queried afterwards. Storage
 * is a map that counts commits, and the clock follows the engine's frame count instead of real
 * time. Network replies come from a replaceable function, which ServeTime sets to a time server's
 * answer.
 */
#include "headless/HeadlessDevice.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/device/MissingAssets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace {

/// Nothing when there is no such clip.
std::optional<double> SecondsOf(std::string_view clip) {
    // Stands for 16-bit mono at 44,100 samples a second, so a file of 88,200 bytes counts as one
    // second. The size is that of the whole file, header included.
    constexpr double kBytesPerSecond = 44100 * 2;
    static std::map<std::string, double, std::less<>> known;
    if (const auto found = known.find(clip); found != known.end()) return found->second;

    std::error_code error;
    const auto bytes = std::filesystem::file_size(
        CurrentDevice().resources.PathOf(fmt::format("Sound/{}.wav", clip)), error);
    // A failure isn't remembered, so the file is looked for again at the next call.
    if (error) return std::nullopt;
    return known[std::string(clip)] = static_cast<double>(bytes) / kBytesPerSecond;
}

/// A server's 48 bytes, with `time` as the transmit timestamp.
std::string TimeReply(UtcTime time) {
    constexpr uint64_t kSecondsFrom1900To1970 = 2'208'988'800;
    constexpr char kVersion4Server = 0x24;
    const uint64_t milliseconds = time.time_since_epoch().count();
    const uint64_t seconds = milliseconds / 1000 + kSecondsFrom1900To1970;
    // The fraction is rounded up because QueryNetworkTime rounds down. One millisecond becomes
    // 4294968, which reads back as 1, while 4294967 would read back as 0.
    const uint64_t timestamp = seconds << 32 | (((milliseconds % 1000) << 32) + 999) / 1000;

    std::string reply(48, '\0');
    reply[0] = kVersion4Server;
    reply[1] = 1;
    // Most significant byte first: byte 40 takes the top eight bits and byte 47 the lowest.
    for (int i = 0; i < 8; ++i) reply[40 + i] = static_cast<char>(timestamp >> (56 - 8 * i));
    return reply;
}

}  // namespace

// Enters itself in its owner's list and leaves it on destruction, so the HeadlessAudio has to
// outlive its sources.
class HeadlessAudio::Source final : public AudioSource {
public:
    explicit Source(HeadlessAudio& audio) : m_Audio(audio) { audio.m_Sources.push_back(this); }
    ~Source() override { std::erase(m_Audio.m_Sources, this); }

    const Playback& Current() const { return m_Playback; }

    void Play(std::string_view clip, bool loop, float volume, float pitch) override {
        m_Playback = {std::string(clip), loop, volume, pitch};
        m_Audio.played.push_back(m_Playback);
        const auto seconds = SecondsOf(clip);
        if (!seconds) MissingAssets::Report("clip", clip);
        // A loop runs until it is stopped. A three-second clip at pitch 1.5 ends after two
        // seconds, and a missing clip ends at once.
        m_EndTime = loop ? INFINITY : Time::RealTime() + seconds.value_or(0) / pitch;
    }
    void Stop() override { m_EndTime = 0; }
    bool IsPlaying() const override { return Time::RealTime() < m_EndTime; }
    void SetVolume(float volume) override { m_Playback.volume = volume; }

private:
    HeadlessAudio& m_Audio;
    Playback m_Playback;
    double m_EndTime = 0;
};

std::unique_ptr<AudioSource> HeadlessAudio::CreateSource() {
    return std::make_unique<Source>(*this);
}

// Counts starts, including those of sounds that have since ended or been stopped.
int HeadlessAudio::TimesPlayed(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(played, clip, &Playback::clip));
}

// Gives the volume as last set, whereas the entries in the played list keep the one at the start.
// If several sources play the clip, the earliest made one answers.
std::optional<float> HeadlessAudio::VolumeOf(std::string_view clip) const {
    for (const Source* source : m_Sources) {
        if (source->IsPlaying() && source->Current().clip == clip) return source->Current().volume;
    }
    return std::nullopt;
}

std::optional<std::string> MemoryStorage::Get(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void MemoryStorage::Set(const std::string& key, const std::string& value) {
    values[key] = value;
    m_HasWrites = true;
}

void MemoryStorage::Commit() {
    // All writes since the last commit count as one transaction, and a commit without writes
    // counts as none.
    if (m_HasWrites) ++transactions;
    m_HasWrites = false;
}

UtcTime HeadlessClock::Now() const {
    // Without an engine there are no frames to count, and the clock stands at its start time.
    const int64_t steps = Engine::Exists() ? Time::Frame() : 0;
    return m_Start + std::chrono::milliseconds(steps * 1000 / Time::kStepsPerSecond);
}

void HeadlessClock::ServeTime(std::chrono::milliseconds ahead) {
    // Now is read at each request, so the served time keeps the same lead as the clock moves on.
    // The function holds this clock's address, so the clock must stay where it is.
    reply = [this, ahead](std::string_view) { return TimeReply(Now() + ahead); };
}

std::optional<std::string> HeadlessClock::Exchange(const std::string&, int, std::string_view request,
                                                   std::chrono::milliseconds) {
    // Counts attempts, including those that get no reply.
    ++exchanges;
    return reply ? reply(request) : std::nullopt;
}

const std::string& HeadlessDevice::ProgramFolder() {
    // On Linux this link names the running executable. It is read once, at the first call.
    static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}
