/*
 * Builds particle effects out of layers, which are plain descriptions of one particle system each.
 * The recipes fill a layer from a few numbers such as reach, size and life, and the modifiers take
 * a layer by value and hand back a changed one, so calls can be nested freely. Effect stores the
 * finished layers in a template, and nothing is created until that template builds an object. Then
 * every layer becomes a particle system on the object; the main ones are also listed in its
 * ParticleManager, while the accents start by themselves.
 */
#include "scenes/EffectKit.h"

#include <fmt/format.h>

#include "abilities/ParticleManager.h"

namespace Fx {
namespace {

// The pictures of a material are numbered from 0, so each one needs sprites ending in _0, _1 and
// _2.
constexpr int kShapesPerMaterial = 3;
constexpr Spread kAnyAngle{0, 360};

/// The round pictures, each with the part of its radius that is empty.
constexpr std::pair<std::string_view, float> kHoles[] = {{"ring", 0.64f}, {"prism", 0.6f}, {"sigil", 0.45f},
                                                         {"swirl", 0.7f}, {"rays", 0},     {"glow", 0}};
/// Below this size a plain quad is cheaper than a ring of triangles.
constexpr float kLargePicture = 2;

// The common start of the glowing recipes. Puffs begins here too and then switches the additive
// blending off.
Layer Lights(std::string_view picture, int count, Color color) {
    Layer layer;
    layer.sprites = {Picture(picture)};
    layer.count = count;
    layer.color = color;
    layer.additive = true;
    return layer;
}

/// Gives the particles the speed at which the fastest comes to rest at `reach`.
void Throw(Layer& layer, float reach, float drag) {
    layer.drag = drag;
    // Under a steady drag a particle covers its speed divided by the drag before it rests. With a
    // reach of 2 and a drag of 6 the speeds run from 5.4 to 12, so the particles stop between 0.9
    // and 2 away.
    layer.speed = {0.45f * reach * drag, reach * drag};
}

// Accents become systems on the same object but are left out of the player's list, so they must
// start on their own. The player must exist before the layers, as it collects their systems.
ParticleManager* AddPlayer(SceneObject& object, const Layers& layers, const Layers& accents) {
    auto* player = object.AddComponent<ParticleManager>();
    for (const Layer& layer : layers) player->m_ListParticle.push_back(Add(object, layer));
    for (const Layer& accent : accents) Add(object, SelfStarting(accent));
    return player;
}

}  // namespace

const Sprite* Picture(std::string_view name) {
    return FindSprite("Board", fmt::format("fx_{}", name));
}

SpriteList Bits(std::initializer_list<std::string_view> materials) {
    SpriteList bits;
    for (const std::string_view material : materials) {
        for (int shape = 0; shape < kShapesPerMaterial; ++shape) {
            bits.push_back(Picture(fmt::format("{}_{}", material, shape)));
        }
    }
    return bits;
}

// A single particle that stays a picture and is shaped by its two curves. The hole is set only for
// a known round picture of size 2 or more: a "ring" of size 3 gets 0.64, one of size 1 keeps the
// layer's default.
Layer Light(std::string_view picture, float size, float life, Color color, Curve growth, Curve alpha) {
    Layer layer = Lights(picture, 1, color);
    layer.size = size;
    layer.lifetime = life;
    layer.sizeOverLife = std::move(growth);
    layer.alphaOverLife = std::move(alpha);
    for (const auto& [round, hole] : kHoles) {
        if (picture == round && size >= kLargePicture) layer.hole = hole;
    }
    return layer;
}

Layer Glow(float size, float life, Color color) {
    return Light("glow", size, life, color, {{0, 0.6f}, {0.3f, 1, Ease::OutQuad}},
                 {{0.25f, 1}, {1, 0, Ease::OutQuad}});
}

Layer Flash(float size, float life, Color color) {
    Layer layer = Light("flare", size, life, color,
                        {{0, 0.5f}, {0.25f, 1, Ease::OutQuad}, {1, 0.2f, Ease::InQuad}}, {{0.6f, 1}, {1, 0}});
    layer.rotation = {-15, 15};
    layer.spin = 90;
    return layer;
}

Layer Rays(float size, float life, Color color) {
    Layer layer = Light("rays", size, life, color, {{0, 0.3f}, {0.6f, 1, Ease::OutCubic}},
                        {{0.25f, 1}, {0.9f, 0, Ease::OutQuad}});
    layer.rotation = kAnyAngle;
    layer.spin = -50;
    return layer;
}

// Grows through its whole life but starts to fade at 30% of it, so the wave is gone as it reaches
// full size.
Layer Wave(float size, float life, Color color, std::string_view picture) {
    return Light(picture, size, life, color, {{0, 0.2f}, {1, 1, Ease::OutCubic}}, {{0.3f, 1}, {1, 0}});
}

// Stays at full strength to the end and leaves by shrinking to 0.35 in the last tenth of its life.
Layer Swell(std::string_view picture, float size, float life, float spin, Color color) {
    Layer layer = Light(picture, size, life, color,
                        {{0, 0.1f}, {0.2f, 0.75f, Ease::OutBack}, {0.9f, 1}, {1, 0.35f, Ease::InQuad}},
                        {{0, 0}, {0.15f, 0.7f}, {0.9f, 1}});
    layer.spin = spin;
    return layer;
}

Layer Shade(float size, float life) {
    Layer layer = Light("glow", size, life, Color::Hex(0x0C0628), {{0, 0.4f}, {0.3f, 1, Ease::OutQuad}},
                        {{0, 0}, {0.2f, 1}, {0.93f, 1}, {1, 0}});
    // Additive blending can only brighten, so a dark colour would not show with it.
    layer.additive = false;
    return layer;
}

Layer Sparks(int count, float reach, Color color) {
    Layer layer = Lights("streak", count, color);
    Throw(layer, reach, 6);
    // Life and size grow with the reach, so that large bursts do not look thin. A reach of 2 gives
    // lives of 0.33 to 0.51 and sizes of 0.45 to 0.85.
    layer.lifetime = {0.25f + 0.04f * reach, 0.35f + 0.08f * reach};
    layer.radius = 0.12f * reach;
    layer.size = {0.15f + 0.15f * reach, 0.25f + 0.3f * reach};
    layer.sizeOverLife = {{0, 0.6f}, {0.2f, 1}, {1, 0.2f}};
    layer.alignToDirection = true;
    return layer;
}

Layer Gather(int count, float reach, float seconds, Color color) {
    // Emission and the last flight together fill exactly the given seconds: 1 second splits into
    // 0.55 of emission and 0.45 of flight, and 0.4 into 0.1 and 0.3. The seconds must be above
    // zero, as the speed is divided by the flight.
    const float flight = std::min(0.45f, seconds * 0.75f);
    Layer layer = Lights("streak", count, color);
    layer.duration = seconds - flight;
    layer.lifetime = flight;
    layer.radius = {0.9f * reach, reach};
    // Negative, so the streaks fly inward. They start at 0.9 to 1 of the reach and cover 0.85 of
    // it, which ends them just short of the centre.
    layer.speed = -0.85f * reach / flight;
    layer.size = {0.3f * reach, 0.5f * reach};
    layer.stretch = {1, 1.4f};
    layer.sizeOverLife = {{0.5f, 1}, {1, 0.4f}};
    layer.alphaOverLife = {{0, 0}, {0.25f, 1}};
    layer.alignToDirection = true;
    layer.rotation = 180;
    return layer;
}

Layer Twinkles(int count, float reach, Color color) {
    Layer layer = Lights("sparkle", count, color);
    Throw(layer, reach, 5);
    layer.lifetime = {0.4f, 0.6f + 0.12f * reach};
    layer.radius = 0.15f * reach;
    layer.gravity = {0, -0.6f};
    layer.size = {0.2f, 0.34f + 0.06f * reach};
    // The dip in the middle makes the star blink. It also ends at size 0, which is why the alpha
    // can stay at 1.
    layer.sizeOverLife = {{0, 0.3f}, {0.2f, 1}, {0.45f, 0.55f}, {0.65f, 0.9f}, {1, 0}};
    layer.alphaOverLife = {{0, 1}};
    layer.spin = {-90, 90};
    return layer;
}

Layer Debris(SpriteList sprites, int count, float size, float speed) {
    Layer layer;
    layer.sprites = std::move(sprites);
    layer.count = count;
    layer.lifetime = {0.5f, 0.8f};
    layer.radius = {0.08f, 0.24f};
    // A fan of 280 degrees centred on 90, straight up; only the 80 degrees around straight down
    // are left out. Gravity then pulls the bits down.
    layer.angle = {-50, 230};
    layer.speed = {0.5f * speed, speed};
    layer.drag = 2.4f;
    layer.gravity = {0, -6.5f};
    layer.size = {0.6f * size, size};
    layer.sizeOverLife = {{0.55f, 1}, {1, 0.25f, Ease::InQuad}};
    layer.alphaOverLife = {{0.85f, 1}, {1, 0}};
    layer.rotation = kAnyAngle;
    layer.spin = {-520, 520};
    return layer;
}

Layer Puffs(int count, float reach, float size, Color color) {
    Layer layer = Lights("smoke", count, color);
    layer.additive = false;
    Throw(layer, reach, 7);
    layer.lifetime = {0.32f + 0.06f * reach, 0.42f + 0.12f * reach};
    layer.radius = 0.2f * reach;
    layer.gravity = {0, 0.9f};
    layer.size = {0.7f * size, size};
    layer.sizeOverLife = {{0, 0.4f}, {0.3f, 1, Ease::OutQuad}, {1, 0.45f, Ease::InQuad}};
    layer.alphaOverLife = {{0.4f, 1}, {1, 0}};
    layer.rotation = {-40, 40};
    layer.spin = {-70, 70};
    return layer;
}

// Adds to the delay already there, so nested calls sum up: 0.2 around 0.1 gives 0.3. Over, in
// contrast, replaces the duration.
Layer After(float seconds, Layer layer) {
    layer.delay += seconds;
    return layer;
}

Layer Over(float seconds, Layer layer) {
    layer.duration = seconds;
    return layer;
}

Layer Showing(SpriteList sprites, Layer layer) {
    layer.sprites = std::move(sprites);
    return layer;
}

Layer SelfStarting(Layer layer) {
    layer.playOnEnable = true;
    return layer;
}

// Starts by itself as well, so it also runs as an accent, which no player starts.
Layer Endless(Layer layer) {
    layer.loop = true;
    return SelfStarting(std::move(layer));
}

ParticleSystem* Add(SceneObject& object, Layer layer) {
    auto* system = object.AddComponent<ParticleSystem>(std::move(layer));
    system->m_SortingOrder = kSortingOrder;
    return system;
}

TemplatePtr Effect(std::string name, Layers layers, Layers accents) {
    return MakeTemplate(std::move(name),
                        [layers = std::move(layers), accents = std::move(accents)](SceneObject& object) {
                            // The template keeps its own layers and every object built from it
                            // gets copies, so one template can serve many times.
                            AddPlayer(object, layers, accents)->m_One_MatSystem = false;
                        });
}

TemplatePtr Effect(std::string name, const Sheet& sheet, Layers layers, Layers accents) {
    SpriteList frames;
    for (const SpriteList& bundle : sheet.bundles) frames.insert(frames.end(), bundle.begin(), bundle.end());
    // Overwrites whatever pictures the layers came with; the accents keep theirs.
    for (Layer& layer : layers) layer.sprites = frames;

    const int total = static_cast<int>(frames.size());
    // The first bundle stands for all, so there must be one and the others should be as long.
    // Three bundles of 4 frames give a total of 12, with bundles starting at frames 0, 4 and 8.
    const int bundleSize = static_cast<int>(sheet.bundles.front().size());
    return MakeTemplate(std::move(name), [=, isMixed = sheet.isMixed](SceneObject& object) {
        ParticleManager* player = AddPlayer(object, layers, accents);
        player->m_ImageTotalCnt = total;
        player->m_ImageBundleCnt = bundleSize;
        player->m_ImageRandom = isMixed;
        player->m_ImageRandomCnt = bundleSize;
    });
}

}  // namespace Fx
