#pragma once

/// The device with no window, sound or network, for tests and tools. What the game does to it is recorded.

#include <functional>
#include <map>

#include "engine/device/Device.h"
#include "engine/device/FolderResources.h"

struct ScreenShape {
    Vec2 size{640, 1136};
    /// Pixels above the safe area.
    float topInset = 0;
};

class HeadlessDisplay final : public Display {
public:
    ScreenShape shape;
    bool isFullScreen = false;
    bool keepsAwake = false;

    Vec2 Size() const override { return m_Confinement ? FitInto(*m_Confinement, shape.size) : shape.size; }
    Rect SafeArea() const override { return {Vec2(0), Size() - Vec2(0, shape.topInset)}; }
    void SetFullScreen(bool fullScreen) override { isFullScreen = fullScreen; }
    void Confine(std::optional<Vec2> part) override { m_Confinement = part; }
    void SetKeepAwake(bool keepAwake) override { keepsAwake = keepAwake; }
    void Present(const DrawList&) override {}

private:
    std::optional<Vec2> m_Confinement;
};

/// A clip lasts as long as its file suggests, counted in steps.
class HeadlessAudio final : public Audio {
public:
    struct Playback {
        std::string clip;
        bool loop = false;
        float volume = 1, pitch = 1;
    };

    /// Every clip that was started, in order, with the volume it started at.
    std::vector<Playback> played;

    int TimesPlayed(std::string_view clip) const;
    /// The present volume of a clip; nothing unless it is playing.
    std::optional<float> VolumeOf(std::string_view clip) const;

    std::unique_ptr<AudioSource> CreateSource() override;

private:
    class Source;

    std::vector<const Source*> m_Sources;
};

class MemoryStorage final : public Storage {
public:
    std::map<std::string, std::string> values;
    /// The commits that had something to write.
    int transactions = 0;
    int syncRequests = 0;

    std::optional<std::string> Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
    void Commit() override;
    void RequestSync() override { ++syncRequests; }

private:
    bool m_HasWrites = false;
};

/// Runs with the engine's steps, and jumps when it is told to.
class HeadlessClock final : public Clock {
public:
    /// Gives the time server's reply to a request. Without it the server is silent.
    std::function<std::optional<std::string>(std::string_view request)> reply;
    int exchanges = 0;

    void Set(UtcTime now) { Advance(now - Now()); }
    void Advance(std::chrono::milliseconds by) { m_Start += by; }
    /// Makes the time server answer with this clock's time plus `ahead`.
    void ServeTime(std::chrono::milliseconds ahead = {});

    UtcTime Now() const override;
    std::optional<std::string> Exchange(const std::string& host, int port, std::string_view request,
                                        std::chrono::milliseconds timeout) override;

private:
    UtcTime m_Start = std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(9);
};

class HeadlessSystem final : public System {
public:
    std::string locale = "en_US";
    std::vector<std::string> openedLinks;
    int vibrations = 0;

    std::string Locale() const override { return locale; }
    void OpenLink(const std::string& address) override { openedLinks.push_back(address); }
    void Vibrate(std::span<const int>, int) override { ++vibrations; }
};

/// Engines may come and go on it, one after another; what they stored stays.
struct HeadlessDevice {
    explicit HeadlessDevice(ScreenShape shape = {}) { display.shape = shape; }

    /// Where the running program lies, with resources/ and settings.json beside it.
    static const std::string& ProgramFolder();

    Device AsDevice() { return {display, audio, storage, resources, clock, system}; }

    HeadlessDisplay display;
    HeadlessAudio audio;
    MemoryStorage storage;
    FolderResources resources{ProgramFolder() + "/resources"};
    HeadlessClock clock;
    HeadlessSystem system;
};
