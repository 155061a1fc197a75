/*
 * Stacks layers from the kit into the templates that the board's effects are made from, and stores
 * them in the fields of one EffectManager. Small helpers shape the recurring layers; the functions
 * that fill the manager combine them through Effect, or pass a builder to MakeTemplate where an
 * object needs components of its own. The long effects are timed by the shared constants near the
 * top, so that a charge peaks when the wait it covers is over. BuildEffectManager runs the filling
 * functions in turn. The functions after it return single layers, or dress an object, for use in
 * templates that are put together elsewhere.
 */
#include "scenes/EffectTemplates.h"

#include <fmt/format.h>

#include "abilities/EffectManager.h"
#include "abilities/Moving.h"
#include "abilities/SignEffect.h"
#include "data/GameTypes.h"
#include "engine/draw/LightningBolt.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "frame/Restore.h"
#include "scenes/EffectKit.h"
#include "trails/SpriteTrail.h"

using namespace Fx;

namespace {

constexpr Color kGold = Color::Hex(0xFFC83C);
constexpr Color kPaleGold = Color::Hex(0xFFF0B4);
constexpr Color kFire = Color::Hex(0xFF7A1E);
constexpr Color kFlameOrange = Color::Hex(0xFF8A2A);
constexpr Color kFlameGold = Color::Hex(0xFFD24A);
constexpr Color kPink = Color::Hex(0xFF78BE);
constexpr Color kViolet = Color::Hex(0xA868FF);
constexpr Color kFrost = Color::Hex(0x8CDCFF);
constexpr Color kTeal = Color::Hex(0x58F0D2);
constexpr Color kLeaf = Color::Hex(0xA0F060);
constexpr Color kDust = Color::Hex(0xFFF0D7, 0.9f);
constexpr Color kSoot = Color::Hex(0x5A4682, 0.85f);

// The waits of the abilities that these effects lead up to.
constexpr float kRuneTime = 1;
constexpr float kCakeCharge = 1.7f;
constexpr float kBombLineCharge = 2;
constexpr float kRainbowCharge = 3;
// The big bomb's gathering and first flash start at once; its explosion waits this long behind
// them.
constexpr float kBigBlastLead = 0.14f;
// The hammer's swing is at its furthest at this moment, 4 degrees past its rest.
constexpr float kHammerFall = 0.1f;
constexpr float kKeyFlight = 0.7f;
// Sets how long the butterfly's shimmer goes on and, through Shimmer, how many sparkles it has.
constexpr float kLongestButterflyFlight = 4;

/// Under the lifted rainbow that it comes from.
constexpr int kLightningOrder = 8;
/// Just under the flying butterfly.
constexpr int kTrailOrder = 6;
// Shared by the props and the hammer's shafts of light, which keeps them at one depth.
constexpr Vec3 kOverTheField{0, 0, -3};
constexpr float kPropScale = 1.45f;

/// One bundle for each piece colour, from names in which "{}" stands for the colour's number.
Sheet ByColour(std::initializer_list<std::string_view> names) {
    // Colours count from 1 and bundles from 0, so bundle 0 belongs to colour 1. The number is
    // padded to two digits before it enters the name: for colour 3, "halo_{}" becomes "halo_03",
    // and Picture puts "fx_" in front. Pictures keep the order of `names`, which matters wherever
    // the sheet is not mixed.
    Sheet sheet;
    for (int colour = 1; colour <= MatchDefine::MaxColor; ++colour) {
        SpriteList& bundle = sheet.bundles.emplace_back();
        for (const std::string_view name : names) {
            bundle.push_back(Picture(fmt::format(fmt::runtime(name), fmt::format("{:02}", colour))));
        }
    }
    return sheet;
}

// The same pictures as ByColour in one flat list: those of colour 1 in the order of `names`, then
// those of colour 2, and so on. With a single name, the picture of a colour lies at its number
// less one.
SpriteList InAllColours(std::initializer_list<std::string_view> names) {
    SpriteList all;
    // The loop binds to a member of the returned sheet, which keeps the whole temporary alive
    // until the loop ends.
    for (const SpriteList& bundle : ByColour(names).bundles)
        all.insert(all.end(), bundle.begin(), bundle.end());
    return all;
}

// Faster confetti is also larger and lives longer, so that it can cross the distance. A speed of 3
// gives bits of about 0.3 that last at most 0.82 s; a speed of 11 gives almost 0.5 and 1.14 s. The
// full circle of angles throws it to all sides, and the negative gravity then pulls it down.
Layer Confetti(int count, float speed) {
    Layer layer = Debris(InAllColours({"shard_{}_0", "shard_{}_1"}), count, 0.22f + 0.025f * speed, speed);
    layer.angle = {0, 360};
    layer.gravity = {0, -3};
    layer.lifetime = {0.5f, 0.7f + 0.04f * speed};
    return layer;
}

// Twinkles with a solid star in place of light. Without additive drawing, the stars keep their
// colour over a bright background. They pop up to full size in the first fifth of their life and
// shrink to nothing over the rest. The largest ones grow with the reach: 0.25 for a reach of 0.8.
Layer Stars(int count, float reach, Color color) {
    Layer layer = Showing({Picture("star")}, Twinkles(count, reach, color));
    layer.additive = false;
    layer.size = {0.14f, 0.2f + 0.06f * reach};
    layer.sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0, Ease::InCubic}};
    layer.spin = {-300, 300};
    return layer;
}

// A Wave with another picture, so it still runs outward while the negative spin turns it.
Layer Whirl(float size, float life, Color color) {
    Layer layer = Wave(size, life, color, "swirl");
    layer.spin = -800;
    return layer;
}

/// Sparkles that hang around a moving thing for `seconds`.
Layer Shimmer(float seconds, Color color) {
    // The count follows the time at 18 a second, so the shimmer is equally dense however long it
    // lasts: 0.7 s gives 12 sparkles and 4 s gives 72. The product is cut down to a whole number,
    // so less than a eighteenth of a second would give none.
    Layer layer = Over(seconds, Twinkles(static_cast<int>(seconds * 18), 0.42f, color));
    layer.size = {0.14f, 0.28f};
    layer.orbit = 140;
    return layer;
}

/// The layers for a sheet of a halo and three shards in each colour.
TemplatePtr Shatter(std::string name, float scale, Layers accents) {
    // The sheet is not mixed, so the layers take its pictures by position: the wave shows the
    // halo, and the three kinds of debris show shards 0, 1 and 2. That is why the debris is given
    // no sprites of its own. Names and layers have to stay in the same order and number.
    return Effect(std::move(name), ByColour({"halo_{}", "shard_{}_0", "shard_{}_1", "shard_{}_2"}),
                  {Wave(1.25f * scale, 0.36f), Debris({}, 3, 0.4f, 3.1f * scale),
                   Debris({}, 3, 0.33f, 3.9f * scale), Debris({}, 4, 0.22f, 2.6f * scale)},
                  std::move(accents));
}

// Seven large, slower pieces and nine small, faster ones. `bits` stays empty when a sheet supplies
// the pictures, as in Crumble.
Layers Chunks(const SpriteList& bits = {}) {
    return {Debris(bits, 7, 0.38f, 3.2f), Debris(bits, 9, 0.17f, 4.2f)};
}

/// A blocker's hit: chunks of the layer that came off, by the effect's index.
TemplatePtr Crumble(std::string name, std::vector<SpriteList> layers, Layers accents) {
    // Mixing is needed because Chunks has only two layers. A bundle of two materials holds six
    // pictures, and without mixing each layer would be stuck with a single one of them.
    return Effect(std::move(name), {.bundles = std::move(layers), .isMixed = true}, Chunks(),
                  std::move(accents));
}

// `color` reaches the puffs alone; the flash stays pale gold.
Layers Dusty(Color color) {
    return {Puffs(5, 0.36f, 0.4f, color), Flash(0.8f, 0.18f, kPaleGold)};
}

// The ring and the twinkles take `color`, while the flash between them stays white.
Layers Glassy(Color color) {
    return {Wave(1.2f, 0.32f, color), Flash(1, 0.2f), Twinkles(5, 0.55f, color)};
}

// ItemEffect gets each particle system in a field of its own, so that it can address them one by
// one. This is why the object has its own builder instead of going through Effect.
void BuildDefaultEffect(SceneObject& object) {
    auto* effect = object.AddComponent<ItemEffect>();
    Layer shine = Twinkles(6, 0.42f, kPaleGold);
    shine.radius = 0.2f;
    shine.speed = {0.6f, 1.2f};
    shine.size = {0.16f, 0.3f};
    effect->Shine = Add(object, shine);
    effect->Ring = Add(object, Wave(1, 0.45f));
    effect->Powder = Add(object, Stars(14, 0.8f, kWhite));
    effect->Flash = Add(object, Flash(1.8f, 0.4f));
}

// The two effects made by Shatter carry a bundle for each piece colour and depend on the index
// they are shown with. The others look the same for each piece, apart from a tint.
void AddPieceEffects(EffectManager& fx) {
    fx.PF_DefaultEffect = MakeTemplate("DefaultEffect", BuildDefaultEffect);
    fx.PF_DefaultPiece =
        Shatter("PieceEffect", 1, {Flash(0.95f, 0.2f, kWhite.WithAlpha(0.6f)), Twinkles(3, 0.5f)});
    fx.PF_TimeBombEffect = Shatter(
        "TimeBombEffect", 1.3f, {Puffs(6, 0.45f, 0.45f, kSoot), Flash(1.4f, 0.25f), Sparks(8, 0.8f, kGold)});
    // The tile jumps from 0.8 of its size to a little beyond the full size and settles, all in the
    // first 0.3 of its life. Only then does it start to fade, after about 0.14 s of 0.45.
    fx.PF_BlockEffect = Effect(
        "BlockEffect",
        {Light("tile", 0.82f, 0.45f, kGold, {{0, 0.8f}, {0.3f, 1, Ease::OutBack}}, {{0.3f, 1}, {1, 0}})});
    fx.PF_ItemChangeEffect =
        Effect("ItemChangeEffect", {Glow(1.2f, 0.4f, kGold.WithAlpha(0.7f)), Whirl(1.2f, 0.42f, kPaleGold),
                                    Flash(1.1f, 0.28f), Twinkles(5, 0.55f, kPaleGold)});
    fx.PF_BonusItemChangeEffect =
        Effect("BonusItemChangeEffect", {Rays(1.9f, 0.55f, kPink), Wave(1.6f, 0.5f, kWhite, "prism"),
                                         Flash(1.4f, 0.3f), Stars(8, 0.85f, kGold)});
    // The whirl is an accent, so it stays violet when a tint colours the liquorice.
    fx.PF_SpiralEffect =
        Effect("SpiralEffect", Chunks(Bits({"liquorice"})), {Whirl(1.3f, 0.4f, kViolet), Flash(0.9f, 0.2f)});
    fx.PF_DonutEffect = Effect("DonutEffect", Chunks(Bits({"strawberry", "dough"})), Dusty(kDust));
    fx.PF_FoodArriveEffect = Effect("FoodArriveEffect", {Rays(2, 0.7f, kGold), Wave(1.5f, 0.45f, kPaleGold),
                                                         Confetti(14, 3), Stars(7, 0.9f, kGold)});
}

// In the effects made by Crumble, the place of a bundle is its meaning: the effect's index picks
// it, so reordering the lists changes which layer of a blocker seems to break.
void AddPanelEffects(EffectManager& fx) {
    // A material that is named twice just puts its three shapes into the bundle twice.
    fx.PF_BreadEffect = Crumble("BreadEffect",
                                {Bits({"dough", "cream"}), Bits({"dough", "crust"}), Bits({"crust", "crust"}),
                                 Bits({"chocolate", "crust"}), Bits({"strawberry", "chocolate"})},
                                Dusty(kDust));
    fx.PF_WaferEffect =
        Crumble("WaferEffect", {Bits({"dough"}), Bits({"strawberry"}), Bits({"chocolate"})}, Dusty(kDust));
    fx.PF_IceCreamEffect = Crumble(
        "IceCreamEffect", {Bits({"strawberry", "dough"}), Bits({"mint", "mint"}), Bits({"cream", "cream"})},
        Dusty(Color::Hex(0xFFD8E8, 0.8f)));
    fx.PF_CakeEffect = Effect("CakeEffect", Chunks(Bits({"cream", "chocolate", "strawberry"})), Dusty(kDust));
    fx.PF_SteleHideEffect =
        Effect("SteleHideEffect", Chunks(Bits({"stone"})), Dusty(Color::Hex(0xB4C8D8, 0.7f)));
    fx.PF_S_TreeEffect = Effect("S_TreeEffect", Chunks({Picture("leaf")}), {Twinkles(5, 0.55f, kLeaf)});
    fx.PF_LollyCageEffect =
        Effect("LollyCageEffect", {Debris({Picture("candy")}, 10, 0.36f, 3.6f)}, Glassy(kPink));
    fx.PF_IceCageEffect = Effect("IceCageEffect", Chunks(Bits({"ice"})), Glassy(kFrost));
    fx.PF_BottleEffect = Effect("BottleEffect", Chunks(Bits({"glass"})), Glassy(kTeal));
    fx.PF_CrackerEffect =
        Shatter("CrackerEffect", 0.9f, {Debris(Bits({"dough"}), 9, 0.28f, 3.4f), Flash(0.9f, 0.2f)});
    fx.PF_JamEffect = Effect("JamEffect", {Wave(1.1f, 0.35f, kPink), Debris(Bits({"jam"}), 8, 0.18f, 2.4f)});
    // The light is brightest when the flight time is over, and the births of the sparkles are
    // spread over the same time.
    fx.PF_BottleShine =
        Effect("BottleShine", {Swell("rays", 1.1f, kKeyFlight, 200, kGold), Shimmer(kKeyFlight, kPaleGold)});
    fx.PF_MagicColorEffect = Effect(
        "MagicColorEffect", {Wave(1.25f, 0.55f, kWhite, "prism"), Flash(0.9f, 0.25f), Twinkles(6, 0.55f)});
    fx.PF_SmallTreeBurstEffect =
        Effect("SmallTreeBurstEffect",
               {Rays(2, 0.7f, kLeaf), Debris({Picture("leaf")}, 14, 0.32f, 5), Stars(6, 0.9f, kGold)});
    // The shade and the three swells last for the whole charge, so the light peaks together at its
    // end. The births of the stars stop 0.7 s earlier, which gives the late ones time to play out.
    // The rays and the sigil turn against each other.
    fx.PF_CakeBurstEffect =
        Effect("CakeBurstEffect",
               {Shade(6, kCakeCharge), Swell("rays", 3.8f, kCakeCharge, 60, kPink),
                Swell("sigil", 3.1f, kCakeCharge, -110, kGold), Gather(50, 2.4f, kCakeCharge, kPaleGold),
                Over(kCakeCharge - 0.7f, Stars(26, 1.6f, kPink)), Swell("flare", 2, kCakeCharge, 200)});
}

// Puffs drawn as light: where they overlap they add up and glow, instead of covering each other
// like smoke.
Layer Flames(int count, float reach, float size, Color color) {
    Layer layer = Puffs(count, reach, size, color);
    layer.additive = true;
    return layer;
}

// Adds to the delay and does not replace it, so layers that are already staggered keep their
// distance. One that waits 0.08 s and is put off by 0.14 s starts at 0.22 s.
Layers AllAfter(float seconds, Layers layers) {
    for (Layer& layer : layers) layer.delay += seconds;
    return layers;
}

// A braced list cannot stand beside an operator, so callers have to spell out `Layers{...}` for
// their own part of a sum.
Layers operator+(Layers first, const Layers& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The part of an explosion that takes its colour. With two colours, neighbouring layers differ.
Layers Blast(float radius, Color color = kWhite) {
    // Larger blasts get more particles as well as wider ones. A radius of 1.5 gives 4, hence 9
    // puffs, 18 sparks and 13 stars; a radius of 2.6 gives 7, hence 12, 24 and 19.
    const int richness = static_cast<int>(radius * 3);
    // Light adds up, and many blasts may overlap: at full strength they would white out the field.
    return {Rays(2.6f * radius, 0.55f, color.WithAlpha(0.7f)),
            Puffs(5 + richness, 0.75f * radius, 0.4f + 0.32f * radius, color.WithAlpha(0.4f)),
            Wave(2.5f * radius, 0.35f + 0.12f * radius, color.WithAlpha(0.75f)),
            Sparks(10 + 2 * richness, 1.3f * radius, color), Stars(5 + 2 * richness, 1.25f * radius, color)};
}

/// The white-hot heart of an explosion.
Layers BlastCore(float radius) {
    // The second ring starts 0.08 s late and runs less far than the one in Blast, 1.8 against 2.5
    // times the radius, so it follows inside it.
    return {Flames(6, 0.32f * radius, 0.3f + 0.3f * radius, Color::Hex(0xFF9A40, 0.22f)),
            Flash(1 + 1.1f * radius, 0.26f, kWhite.WithAlpha(0.85f)),
            After(0.08f, Wave(1.8f * radius, 0.35f, kWhite.WithAlpha(0.45f))),
            Twinkles(static_cast<int>(radius * 6), 1.1f * radius, kPaleGold)};
}

/// The three rows and three columns that a bomb and a line piece clear: a warning first, then the blow.
Layers Lanes() {
    // With cells of 0.72, the lanes are 2.16 wide. They live for 2.45 s, of which the charge takes
    // 2 s, so the blow falls at about 0.82 of their life.
    constexpr float kLength = 15, kWidth = 3 * MatchDefine::BoardWidth, kBlowTime = 0.45f;
    constexpr float kLife = kBombLineCharge + kBlowTime, kBlow = kBombLineCharge / kLife;
    Layers lanes;
    for (const float heading : {0.0f, 90.0f}) {
        // The alpha flickers as a warning, peaks at kBlow and dies away in the 0.45 s that are
        // left. The keys keep their order only while kBlow lies between 0.72 and 0.9, which holds
        // for a charge between about 1.16 and 4.05 s. Outside of that, the neighbouring keys have
        // to move too.
        Layer lane = Light("band", kLength, kLife, kGold, {{0, 0.05f}, {0.35f, 1, Ease::OutCubic}},
                           {{0, 0},
                            {0.3f, 0.5f},
                            {0.45f, 0.25f},
                            {0.6f, 0.65f},
                            {0.72f, 0.4f},
                            {kBlow, 0.75f},
                            {0.9f, 0.45f},
                            {1, 0}});
        lane.stretch = {1, kWidth / kLength};
        lane.rotation = heading;
        lanes.push_back(lane);
    }
    // One shower for each arm of the cross. They wait out the charge, so they set off as the lanes
    // are at their brightest. A single angle in place of a range sends all streaks of a shower the
    // same way, and the box is a tenth narrower than the lanes.
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Layer rush = After(kBombLineCharge, Over(0.15f, Sparks(12, 6, kPaleGold)));
        rush.angle = heading;
        rush.box = Vec2(kWidth * 0.9f);
        rush.stretch = {1.2f, 0.7f};
        lanes.push_back(rush);
    }
    return lanes;
}

// Everything here is measured against the charge of 3 s, so that the swells peak just as the
// delayed RainbowBlast begins.
Layers RainbowBuildUp() {
    // A light that runs backwards: it shrinks to a tenth of its size while its alpha rises during
    // the first half, so it seems to close in on the middle. The wait of 0.6 s and the 2.4 s of
    // births add up to kRainbowCharge and have to follow it by hand.
    Layer closing = Light("prism", 5, 0.6f, kWhite.WithAlpha(0.7f), {{0, 1}, {1, 0.1f, Ease::InQuad}},
                          {{0, 0}, {0.5f, 1}});
    closing.count = 4;
    Layers layers{Shade(8.5f, kRainbowCharge), Swell("rays", 5, kRainbowCharge, -45, kViolet),
                  Swell("sigil", 4.2f, kRainbowCharge, 70, kGold),
                  Swell("swirl", 2.2f, kRainbowCharge, -700, kFrost), After(0.6f, Over(2.4f, closing))};
    // Each colour has its own sector of 60 degrees: colour 1 from 60 to 120, colour 2 from 120 to
    // 180. Six colours close the circle; a seventh would share the sector of the first.
    for (int colour = 1; colour <= MatchDefine::MaxColor; ++colour) {
        Layer stream =
            Gather(22, 3.2f, kRainbowCharge, EffectManager::GetColor(static_cast<ColorType>(colour)));
        stream.angle = {60.0f * colour, 60.0f * (colour + 1)};
        stream.orbit = 70;
        layers.push_back(stream);
    }
    layers.push_back(Swell("flare", 2.6f, kRainbowCharge, 160));
    return layers;
}

// The wave keeps its full alpha for 0.55 of its life, 0.44 s, and fades while it still grows. The
// confetti lasts longer, up to 1.14 s, so behind the build-up the whole effect takes a little over
// 4 s.
Layers RainbowBlast() {
    Layer wave = Light("prism", 12, 0.8f, kWhite, {{0, 0.08f}, {1, 1}}, {{0.55f, 1}, {1, 0}});
    return {wave, Flash(4.5f, 0.45f), Confetti(54, 11), Twinkles(30, 4.5f)};
}

/// Gives neighbouring layers the hues in turn, each keeping its own alpha, as a tint would.
Layers Hued(Layers layers, std::initializer_list<Color> hues) {
    // The index wraps around, so two hues alternate: in Blast the rays, the wave and the stars
    // take the first, the puffs and the sparks the second. `hues` must not be empty, as the
    // remainder would then be a division by zero.
    for (size_t i = 0; i < layers.size(); ++i) {
        layers[i].color = std::data(hues)[i % hues.size()].WithAlpha(layers[i].color.a);
    }
    return layers;
}

void AddBlasts(EffectManager& fx) {
    // The blast is in the layers and takes a tint, while the core is an accent and stays
    // white-hot.
    fx.PF_BombEffect = Effect("BombEffect", Blast(1.5f), BlastCore(1.5f));
    // Fire of its own, unless the two bombs that set it off lend it theirs.
    fx.PF_BombBigEffect =
        Effect("BombBigEffect", AllAfter(kBigBlastLead, Hued(Blast(2.6f), {kFlameOrange, kFlameGold})),
               Layers{Gather(14, 1.8f, kBigBlastLead + 0.05f), Flash(2.4f, kBigBlastLead + 0.1f)} +
                   AllAfter(kBigBlastLead, BlastCore(2.6f)));
    // All parts are layers here, so a tint would reach the core too.
    fx.PF_BigBrustEffect =
        Effect("BigBrustEffect", Layers{Puffs(7, 2.6f, 1.3f, kSoot)} + Blast(2.8f, kFire) + BlastCore(2.8f));
    // The swells and the gathering run for the same charge as the lanes, so their peak and the
    // blow fall together.
    fx.PF_Bomb_LineBrustEffect =
        Effect("Bomb_LineBrustEffect", Layers{Shade(5, kBombLineCharge)} + Lanes() +
                                           Layers{Swell("rays", 3, kBombLineCharge, 80, kFire),
                                                  Swell("sigil", 2.3f, kBombLineCharge, -150, kGold),
                                                  Gather(56, 2.2f, kBombLineCharge, kPaleGold),
                                                  Swell("flare", 1.8f, kBombLineCharge, 240)});
    fx.PF_RainbowBigBrustEffect =
        Effect("RainbowBigBrustEffect", RainbowBuildUp() + AllAfter(kRainbowCharge, RainbowBlast()));
    fx.PF_SmokeEffect =
        Effect("SmokeEffect", {Wave(3, 0.45f, kPaleGold), Puffs(12, 1.1f, 0.8f, Color::Hex(0xC8B4F0, 0.6f)),
                               Stars(9, 1.4f, kGold)});
}

// Two mirrored halves that start from the same point: the sign of `heading` flips the second axis
// of the scale. The beam starts hidden, and its renderers get no picture here; the choice of
// pictures is in the effect's m_ListLineSpr.
TwinLineEffect::Beam AddBeam(SceneObject& object, std::string name, float degrees) {
    // The beam stretches its halves thirtyfold. Squeezed by this much, their heads keep pace with the bursts.
    constexpr float kSqueeze = 0.135f;
    constexpr float kBreadth = 1.4f;
    SceneObject* beam = object.CreateChild(std::move(name));
    beam->SetLocalRotation(degrees);
    beam->SetActive(false);
    const auto addHalf = [beam](std::string half, float heading) {
        SceneObject* child = beam->CreateChild(std::move(half));
        child->SetLocalScale({kBreadth, heading * kSqueeze});
        auto* renderer = child->AddComponent<SpriteRenderer>();
        renderer->m_SortingOrder = kSortingOrder + 1;
        return renderer;
    };
    return {beam, addHalf("Alpha", -1), addHalf("Beta", 1)};
}

// The halves run along the vertical before they are turned, so 90 degrees gives the row, 0 the
// column and 45 either way the diagonals. The list holds one beam picture for each colour, with
// colour 1 at index 0.
void BuildTwinLine(SceneObject& object) {
    auto* effect = object.AddComponent<TwinLineEffect>();
    effect->LineX = AddBeam(object, "LineX", 90);
    effect->LineY = AddBeam(object, "LineY", 0);
    effect->LineCL = AddBeam(object, "LineCL", 45);
    effect->LineCR = AddBeam(object, "LineCR", -45);
    effect->m_ListLineSpr = InAllColours({"beam_{}"});
}

void BuildLightning(SceneObject& object) {
    // The two ends never have their full alpha at once, so the line makes up for it.
    constexpr float kBrightness = 2.2f;
    // Keeps the shape and its line as a pair, since RainbowEffect needs both for each bolt.
    const auto addBolt = [&object](float width, float chaos) {
        SceneObject* bolt = object.CreateChild("Bolt");
        auto* line = bolt->AddComponent<LineRenderer>();
        line->m_Sprite = Picture("bolt");
        line->m_Width = width;
        line->m_Color.a = kBrightness;
        line->m_Additive = true;
        line->m_SortingOrder = kLightningOrder;
        auto* shape = bolt->AddComponent<LightningBolt>();
        shape->m_Chaos = chaos;
        return RainbowEffect::Bolt{shape, line};
    };

    auto* effect = object.AddComponent<RainbowEffect>();
    // A broad, calmer bolt and a thin one with more chaos, which do not run quite alike and so
    // look like one flickering discharge.
    effect->m_Bolts = {addBolt(0.3f, 0.1f), addBolt(0.13f, 0.17f)};
    effect->m_Point = object.CreateChild("Point");
    Add(*effect->m_Point, Endless(Over(0.3f, Sparks(7, 0.5f, kFrost))));
}

void BuildSign(SceneObject& object) {
    auto* glow = object.AddComponent<SpriteRenderer>();
    glow->m_Additive = true;
    object.AddComponent<SignEffect>()->m_Sr = glow;
}

void AddAbilityEffects(EffectManager& fx) {
    fx.PF_TwinLineEffect = MakeTemplate("TwinLineEffect", BuildTwinLine);
    fx.PF_CashThunder = MakeTemplate("CashThunder", BuildLightning);
    fx.PF_SignEffect = MakeTemplate("SignEffect", BuildSign);
    // The shimmer is made for the longest flight, so that no butterfly outflies its sparkles.
    fx.PF_ButterflyEffect =
        Effect("ButterflyEffect", {Wave(1.2f, 0.4f), Shimmer(kLongestButterflyFlight, kWhite)});

    // The halo comes first and the rune second, and the layers below take them by position. The
    // ring and glow pictures that those layers name only hold the place.
    const Sheet runes = ByColour({"halo_{}", "rune_{}"});
    Layer smallRune = Wave(1.1f, 0.6f);
    smallRune.spin = 160;
    fx.PF_NormalRunes_1 = Effect("NormalRunes_1", runes, {Wave(0.9f, 0.3f), smallRune});
    fx.PF_NormalRunes = Effect(
        "NormalRunes", runes,
        {Swell("glow", 0.95f, kRuneTime, 0, kWhite.WithAlpha(0.6f)), Swell("glow", 1.12f, kRuneTime, -200)});
}

// The scale is set on the child, so the caller can animate `object` without touching it. The order
// puts props above the other effects and above the beams. The renderer is returned for callers
// that fade or turn the picture.
SpriteRenderer* AddProp(SceneObject& object, std::string_view picture) {
    auto* prop = object.CreateChild(std::string(picture), kOverTheField)
                     ->AddComponent<SpriteRenderer>(Picture(picture));
    prop->Object()->SetLocalScale(kPropScale);
    prop->m_SortingOrder = kSortingOrder + 2;
    return prop;
}

void BuildHammer(SceneObject& object) {
    constexpr float kLife = 0.6f;
    SceneObject* body = object.CreateChild("Body");
    SpriteRenderer* hammer = AddProp(*body, "hammer");
    // The booster's own picture, turned and moved so that its face lies on the body's origin.
    hammer->Object()->SetLocalRotation(54);
    hammer->Object()->Translate({0.17f, 0.5f, 0});
    // The body is what moves, so the hammer turns and squashes around its face. It swings from -25
    // to 4 degrees by 0.1 s, is flattest at 0.14 s, just after the hit, and rests at 0.2 s. Then
    // it lifts away, and fades from 0.42 s on.
    object.AddComponent<Animator>()
        ->AddState("Strike", kLife)
        .Position(body, {{0.2f, {0, 0}}, {kLife, {0.25f, 0.6f}, Ease::OutCubic}})
        .Rotation(body, {{0, -25}, {kHammerFall, 4}, {0.2f, 0}, {kLife, -35, Ease::OutCubic}})
        .Stretch(body, {{0.08f, {1, 1.15f}}, {0.14f, {1.15f, 0.8f}}, {0.28f, {1, 1}, Ease::OutBack}})
        .Alpha(hammer, {{0.42f, 1}, {kLife, 0}});
    object.AddComponent<AnimatorRestore>();
}

/// Shafts of light that rain down the hammer's column.
void BuildHammerSun(SceneObject& object) {
    // The heading of 270 points straight down. The box is about one cell wide and four cells high,
    // so the streaks stay in a single column.
    Layer shafts = Over(0.15f, Sparks(12, 3, kPaleGold.WithAlpha(0.6f)));
    shafts.angle = 270;
    shafts.box = {0.7f, 3};
    shafts.stretch = {1.5f, 0.5f};
    Add(*object.CreateChild("Shafts", kOverTheField), SelfStarting(shafts));
    object.AddComponent<Moving>()->Speed = -1;
    object.AddComponent<DelayPooling>(0.8f);
}

void BuildRocket(SceneObject& object) {
    SceneObject& tail = *AddProp(object, "rocket")->Object();
    // Each layer is taken as a copy because the elements of a braced list are constant. All three
    // get the same narrow fan of 14 degrees around 180, out of the rocket's back, and no gravity,
    // so that the exhaust does not sink.
    for (Layer exhaust :
         {Puffs(10, 1.6f, 0.42f, kDust), Flames(10, 0.9f, 0.34f, kFire), Sparks(8, 1.8f, kGold)}) {
        exhaust.angle = {173, 187};
        exhaust.radius = 0.35f;
        exhaust.gravity = Vec2(0);
        Add(tail, Endless(Over(0.3f, exhaust)));
    }
    object.AddComponent<DelayPooling>(0.9f);
}

void AddBoosterEffects(EffectManager& fx) {
    fx.PF_CashItemEffect =
        Effect("CashItemEffect", {Rays(2.6f, 0.6f, kGold), Wave(2.4f, 0.45f, kPaleGold), Flash(2, 0.3f),
                                  Sparks(12, 1.3f, kPaleGold), Stars(10, 1.2f, kGold)});
    fx.PF_CashItem1 = MakeTemplate("CashItem1", BuildHammer);
    fx.PF_CashItem1_Sun = MakeTemplate("CashItem1_Sun", BuildHammerSun);
    fx.PF_CashItem2 = MakeTemplate("CashItem2", BuildRocket);
}

}  // namespace

// The functions fill different fields of the same manager, so their order does not matter.
void BuildEffectManager(SceneObject& managers) {
    EffectManager& fx = *managers.AddComponent<EffectManager>();
    AddPieceEffects(fx);
    AddPanelEffects(fx);
    AddBlasts(fx);
    AddAbilityEffects(fx);
    AddBoosterEffects(fx);
}

// Four births over 1.8 s, repeated, make about one sparkle every 0.45 s. The positive gravity lets
// them rise.
ParticleSettings TreeGlitter() {
    Layer layer = Over(1.8f, Twinkles(4, 0.05f, kPaleGold));
    layer.box = {0.5f, 0.42f};
    layer.gravity = {0, 0.4f};
    layer.size = {0.14f, 0.24f};
    return Endless(layer);
}

// Births come at 14 in 0.4 s, or 35 a second, dense enough for a trail behind something that
// moves. Each particle shows one of the two pictures.
ParticleSettings GhostWisp() {
    Layer layer = Over(0.4f, Showing({Picture("glow"), Picture("flare")}, Twinkles(14, 0.2f, kViolet)));
    layer.gravity = {0, 2.5f};
    layer.size = {0.35f, 0.7f};
    return Endless(layer);
}

// The fan of 80 degrees around 270 blows downward, from a line half a unit wide.
ParticleSettings CreatorPuff() {
    Layer layer = Twinkles(7, 0.4f, kFrost);
    layer.box = {0.5f, 0};
    layer.angle = {230, 310};
    return layer;
}

// The box is nearly flat and a little narrower than a cell; without gravity the sparks do not
// drift to one side.
ParticleSettings WarpSparks() {
    Layer layer = Over(0.2f, Twinkles(8, 0.16f, kFrost));
    layer.box = {0.6f, 0.05f};
    layer.gravity = Vec2(0);
    return layer;
}

void BuildButterflyTrail(SceneObject& trail) {
    // Only the copies are seen.
    trail.AddComponent<SpriteRenderer>(Picture("flare"))->SetEnabled(false);
    // Starts disabled like the glint, so it leaves no copies until it is switched on.
    auto* component = trail.AddComponent<Trail2D::SpriteTrail>();
    component->SetEnabled(false);

    // A copy every 0.02 s that lives for 0.55 s means that about 27 are alive at once. They shrink
    // from 1.2 to 0.2 all the while, but begin to fade only after 0.4 of their life.
    Trail2D::TrailProperties& look = component->m_Properties;
    look.emitDelay = 0.02f;
    look.lifeTime = 0.55f;
    look.overrideColor = look.overrideScale = look.overrideRenderer = true;
    look.alphaCurve = {{0.4f, 1}, {1, 0}};
    look.scaleType = Trail2D::ScaleType::Curve;
    look.scaleCurveX = look.scaleCurveY = {{0, 1.2f}, {1, 0.2f}};
    look.material = Trail2D::Material::Additive;
    look.sortingOrder = kTrailOrder;
}
