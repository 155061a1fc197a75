#pragma once

/// The layers that effects are made of, and the ways to bind layers into a template. Sizes and reaches are
/// world units; a cell is 0.72 across.

#include "engine/draw/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Fx {

using Layer = ParticleSettings;
using Layers = std::vector<Layer>;

inline constexpr int kSortingOrder = 20;

/// The sprite "fx_" + `name`.
const Sprite* Picture(std::string_view name);
/// The three shapes of each material, one material after the other.
SpriteList Bits(std::initializer_list<std::string_view> materials);

/// One picture as light, at a size that runs along `growth` and an alpha that runs along `alpha`.
Layer Light(std::string_view picture, float size, float life, Color color, Curve growth, Curve alpha);
/// Light that is there at once and dies away.
Layer Glow(float size, float life, Color color = kWhite);
Layer Flash(float size, float life, Color color = kWhite);
Layer Rays(float size, float life, Color color = kWhite);
/// A ring that runs outward.
Layer Wave(float size, float life, Color color = kWhite, std::string_view picture = "ring");
/// Light that grows and turns for `life` seconds, and ends at its brightest.
Layer Swell(std::string_view picture, float size, float life, float spin, Color color = kWhite);
/// Dims the board behind a gathering of light.
Layer Shade(float size, float life);
/// Streaks that shoot outward.
Layer Sparks(int count, float reach, Color color = kWhite);
/// Streaks that are drawn into the middle for `seconds`.
Layer Gather(int count, float reach, float seconds, Color color = kWhite);
/// Little stars that drift outward and wink out.
Layer Twinkles(int count, float reach, Color color = kWhite);
/// Solid bits that are thrown up and fall.
Layer Debris(SpriteList sprites, int count, float size, float speed);
/// Billows of dust, smoke or flame.
Layer Puffs(int count, float reach, float size, Color color);

Layer After(float seconds, Layer layer);
/// Its particles are born one after the other instead of all at once.
Layer Over(float seconds, Layer layer);
Layer Showing(SpriteList sprites, Layer layer);
/// Starts by itself whenever its object is shown.
Layer SelfStarting(Layer layer);
Layer Endless(Layer layer);

ParticleSystem* Add(SceneObject& object, Layer layer);

/// A particle effect. A tint reaches `layers`; `accents` keep their own colours, are drawn on top and must
/// not last longer.
TemplatePtr Effect(std::string name, Layers layers, Layers accents = {});

/// The pictures that an effect's index chooses between, one bundle for each index.
struct Sheet {
    std::vector<SpriteList> bundles;
    /// Every layer shows a mix of the whole bundle. Otherwise each shows the picture at its own place.
    bool isMixed = false;
};
TemplatePtr Effect(std::string name, const Sheet& sheet, Layers layers, Layers accents = {});

}  // namespace Fx
