#pragma once

#include <map>

#include "engine/device/Device.h"

/// Plays the clips under Sound/ through OpenAL, reading each on first use. Music is large, so a
/// loop is in memory only while it plays. Without a sound card it is silent.
class OpenAlAudio final : public Audio {
public:
    explicit OpenAlAudio(const Resources& resources);
    ~OpenAlAudio() override;

    /// Holds every source where it is, for the time in the background.
    void SetPaused(bool paused);

    std::unique_ptr<AudioSource> CreateSource() override;

private:
    struct Output;
    class Source;

    /// Both give 0 when the clip can't be read. The first one's buffer is the caller's to delete.
    unsigned Read(std::string_view clip) const;
    unsigned BufferOf(std::string_view clip);

    const Resources& m_Resources;
    /// Null without a sound card.
    std::unique_ptr<Output> m_Output;
    std::map<std::string, unsigned, std::less<>> m_Buffers;
    bool m_IsPaused = false;
};
