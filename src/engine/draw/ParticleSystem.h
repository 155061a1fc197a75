#pragma once

#include <optional>

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Curve.h"

/// A value drawn anew for each particle.
struct Spread {
    float min = 0, max = 0;

    constexpr Spread(float value) : min(value), max(value) {}  // NOLINT(google-explicit-constructor)
    constexpr Spread(float min, float max) : min(min), max(max) {}
};

/// Lengths are in the local units of the system's object; curves run over a particle's life from 0 to 1.
struct ParticleSettings {
    /// Each particle shows one of these.
    SpriteList sprites;
    int count = 1;
    /// The particles are born evenly over this time; 0 is one burst.
    float duration = 0;
    float delay = 0;
    bool loop = false;
    bool playOnEnable = false;
    Spread lifetime = 0.5f;

    /// Particles start within this box, and then `radius` along their direction.
    Vec2 box{0};
    Spread radius = 0;
    /// Directions are spread evenly over this range, with some jitter.
    Spread angle = {0, 360};
    /// Negative draws them inward.
    Spread speed = 0;
    /// How fast the speed dies away, per second.
    float drag = 0;
    Vec2 gravity{0};
    /// Degrees per second around the system's origin.
    Spread orbit = 0;

    /// The width; the height follows the sprite's shape.
    Spread size = 1;
    Vec2 stretch{1};
    Curve sizeOverLife = {{0, 1}};
    Spread rotation = 0;
    Spread spin = 0;
    /// Turns each particle's x axis along its direction.
    bool alignToDirection = false;

    Color color = kWhite;
    Curve alphaOverLife = {{0.6f, 1}, {1, 0}};
    bool additive = false;
    /// For a large round sprite: the part of its radius within which it is empty, which may be 0. Only the
    /// ring outside that is drawn, which spares a slow rasteriser the corners and the middle.
    std::optional<float> hole;
};

/// Particles that move with their object. Each one's path is a function of its age and the play's seed,
/// worked out when it is drawn, so a system costs nothing to step and nothing without a display.
class ParticleSystem final : public Renderer {
public:
    ParticleSettings m_Settings;
    /// Narrows the choice of sprites, when `m_FrameCount` is above 0.
    int m_FirstFrame = 0, m_FrameCount = 0;

    explicit ParticleSystem(ParticleSettings settings = {}) : m_Settings(std::move(settings)) {}

    /// Starts over.
    void Play();
    /// Removes the particles at once.
    void Stop() { m_IsStarted = false; }
    bool IsPlaying() const;
    /// Seconds from Play until the last particle of one cycle is gone.
    float Length() const { return m_Settings.delay + m_Settings.duration + m_Settings.lifetime.max; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Draw(Painter& painter) const override;

private:
    void DrawParticle(Painter& painter, int index, int cycle, float age) const;

    double m_StartTime = 0;
    uint64_t m_Seed = 0;
    bool m_IsStarted = false;
};
