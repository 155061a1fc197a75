#pragma once

/// Everything outside the program, as interfaces. desktop/ and headless/ each implement them all.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

struct DrawList;

class Display {
public:
    virtual ~Display() = default;

    /// In pixels. Screen points count from the lower left corner.
    virtual Vec2 Size() const = 0;
    /// The part of the screen that no notch or system bar covers.
    virtual Rect SafeArea() const = 0;
    /// Fills a portrait display; on a landscape one the window stays a window.
    virtual void SetFullScreen(bool fullScreen) = 0;
    /// Makes the screen the largest part of the display that has this shape; nothing gives it all back. For
    /// the start of a scene: what is laid out already stays as it is.
    virtual void Confine(std::optional<Vec2> shape) = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
    virtual void Present(const DrawList& list) = 0;
};

/// One voice of the mixer. Destroying it stops it.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    virtual void Play(std::string_view clip, bool loop, float volume, float pitch) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
};

/// The key-value store of the player's data. Writes are visible at once and become durable together, at the
/// Commit that ends each step.
class Storage {
public:
    virtual ~Storage() = default;

    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual void Commit() = 0;
    /// Makes the next Commit wait until the data is on the disk.
    virtual void RequestSync() = 0;
};

/// The packaged files, by name with extension, such as "Data/Stage/7.zip".
class Resources {
public:
    virtual ~Resources() = default;

    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// The names of the files in a folder, without folder and extension, sorted.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
    /// For libraries that want to open a large file themselves.
    virtual std::string PathOf(std::string_view name) const = 0;
};

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

class Clock {
public:
    virtual ~Clock() = default;

    /// The device's own idea of the time, which the player can change.
    virtual UtcTime Now() const = 0;
    /// Sends one datagram to the last IPv4 address of `host` and waits for one in reply.
    virtual std::optional<std::string> Exchange(const std::string& host, int port, std::string_view request,
                                                std::chrono::milliseconds timeout) = 0;
};

class System {
public:
    virtual ~System() = default;

    /// Such as "en_US" or "zh_TW"; empty when unknown.
    virtual std::string Locale() const = 0;
    virtual void OpenLink(const std::string& address) = 0;
    /// `pattern` is milliseconds off and on in turn, `repeat` the index to go on from or -1. An empty pattern
    /// cancels.
    virtual void Vibrate(std::span<const int> pattern, int repeat) = 0;
};

struct Device {
    Display& display;
    Audio& audio;
    Storage& storage;
    Resources& resources;
    Clock& clock;
    System& system;
};
