/*
 * Registers a template for each kind of piece with the ItemManager, along with the speeds at which
 * pieces fall, and adds the AbilityManager. A row in AddGems or AddStagePieces names the component
 * class, the type, the sprites and the scores; Add turns it into a builder for MakeTemplate. The
 * builder sets up what the kinds have in common, then calls the row's Dress function, if there is
 * one, for extra parts and changed flags. The Dress functions leave pointers to those parts in the
 * piece, which drives them later.
 */
#include "scenes/PieceTemplates.h"

#include <fmt/format.h>

#include "abilities/AbilityManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SpriteAnimation.h"
#include "engine/motion/Tweener.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/UILabel.h"
#include "pieces/ItemAni.h"
#include "pieces/ItemManager.h"
#include "pieces/items/ButterFlyItem.h"
#include "pieces/items/GhostItem.h"
#include "pieces/items/JellyBearItem.h"
#include "pieces/items/JellyMon.h"
#include "pieces/items/NormalItem.h"
#include "pieces/items/RainbowItem.h"
#include "pieces/items/SpecialItems.h"
#include "pieces/items/StageItems.h"
#include "pieces/items/TimeBombItem.h"
#include "scenes/BoardKit.h"
#include "scenes/EffectKit.h"
#include "scenes/EffectTemplates.h"
#include "trails/SpriteTrail.h"

using namespace BoardKit;

namespace {

/// Parts of one piece stay closer in depth than the masks of warps and belts tell pieces apart.
constexpr Vec3 kInFront{0, 0, -0.001f}, kBehind{0, 0, 0.001f};

/// One sprite for each colour, of each name in turn.
SpriteList ByColor(std::initializer_list<std::string_view> names) {
    SpriteList sprites;
    for (std::string_view name : names) {
        // Each name takes a block of MaxColor sprites, so a colour of the second name stands
        // MaxColor places after the same colour of the first. The order of the names is therefore
        // part of the data.
        for (const Sprite* sprite : Numbered(name, MatchDefine::MaxColor)) sprites.push_back(sprite);
    }
    return sprites;
}

// Colour 1 is at index 0, and its frames are looked up under a name such as "bear_jump_01".
std::vector<SpriteList> FramesByColor(std::string_view name) {
    std::vector<SpriteList> frames;
    for (int color = 1; color <= MatchDefine::MaxColor; ++color) {
        frames.push_back(Frames(fmt::format("{}_{:02}", name, color)));
    }
    return frames;
}

template <class T, class Value>
T* AddWobble(SpriteRenderer& picture, Value from, Value to, float seconds) {
    T* wobble = picture.Object()->AddComponent<T>();
    wobble->m_From = from;
    wobble->m_To = to;
    wobble->m_Duration = seconds;
    // Starts switched off; the piece keeps the returned pointer to turn the motion on when it is
    // wanted.
    wobble->SetEnabled(false);
    return wobble;
}

// Each of these adds what its kind has beyond the picture.

void DressColorless(Item& piece, SpriteRenderer& /*picture*/) {
    piece.Match = false;
}

// Having no part in matches, it relies on bursts, and ArountBrust lets those beside it count too.
void DressCrumbly(Item& piece, SpriteRenderer& /*picture*/) {
    piece.Match = false;
    piece.ArountBrust = true;
}

void DressFood(Item& food, SpriteRenderer& /*picture*/) {
    food.Match = food.m_Brust = false;
}

void DressMystery(Item& mystery, SpriteRenderer& picture) {
    constexpr float kTwinkleTime = 1.6f;
    mystery.HaveNextItem = true;

    SceneObject& object = *picture.Object();
    auto* twinkle = object.AddComponent<ItemAni>();
    twinkle->m_openSprite = ByColor({"mystery_open"});
    twinkle->m_closeSprite = ByColor({"mystery_close"});
    // Both overlays begin without a sprite, since the colour isn't known yet; the two lists above
    // hold one for each colour.
    twinkle->m_open = AddPicture(object, nullptr, kInFront);
    twinkle->m_close = AddPicture(object, nullptr, kInFront);
    // A crossfade: the closed look gives way to the open one by 0.8 seconds and is back at 1.6.
    // Both curves end on the value they start with, so the loop has no jump.
    object.AddComponent<Animator>()
        ->AddState("Twinkle", kTwinkleTime)
        .Alpha(twinkle->m_open, {{0, 0}, {kTwinkleTime / 2, 1}, {kTwinkleTime, 0}})
        .Alpha(twinkle->m_close, {{0, 1}, {kTwinkleTime / 2, 0}, {kTwinkleTime, 1}})
        .Loop();
}

void DressRainbow(RainbowItem& rainbow, SpriteRenderer& orb) {
    rainbow.Match = false;
    // The frame lies 0.001 behind the orb and the rune 0.002, which fixes the order of the three.
    // A part much deeper would reach the warp entrance's mask, 0.003 from the depth of its cell.
    rainbow.m_rainbowFrame = AddPicture(*orb.Object(), Art("rainbow_frame"), kBehind);
    rainbow.m_rainbowRune = AddPicture(*orb.Object(), Art("rainbow_rune"), 2.0f * kBehind);
}

void DressButterfly(ButterFlyItem& butterfly, SpriteRenderer& picture) {
    butterfly.List_IdleFrameInfo = FramesByColor("butterfly_idle");
    // In flight it shows a frame at every step, so each picture is held, and the open wings longest.
    constexpr size_t kWingBeat[] = {0, 0, 0, 0, 1, 1, 2, 3, 3};
    for (const SpriteList& pictures : FramesByColor("butterfly_fly")) {
        // A list is added for each colour even if it stays empty, which keeps the index equal to
        // the colour's. The reference is good for this round only, as the next emplace_back may
        // move the lists.
        SpriteList& frames = butterfly.List_FlyFrameInfo.emplace_back();
        for (size_t picture : kWingBeat) {
            // Four pictures give nine frames, the first held for four of them. With only two
            // pictures the later steps are left out and six frames remain.
            if (picture < pictures.size()) frames.push_back(pictures[picture]);
        }
    }
    butterfly.SpriteAnim = AddAnimation(picture, static_cast<float>(butterfly.framesPerSecond));
    SceneObject* trail = picture.Object()->CreateChild("Trail", kBehind);
    BuildButterflyTrail(*trail);
    // The component exists only once BuildButterflyTrail has run.
    butterfly.SpriteTsrail = trail->GetComponent<Trail2D::SpriteTrail>();
}

void DressGhost(GhostItem& ghost, SpriteRenderer& picture) {
    constexpr int kWisps = 3;
    ghost.Match = false;
    ghost.m_ListIdleSprite = Frames("ghost_idle");
    ghost.m_listSprite = Frames("ghost_act");
    ghost.SpriteAnim = AddAnimation(picture, static_cast<float>(ghost.idleSpeedFrame));
    for (int i = 0; i < kWisps; ++i) {
        // Children of the piece and not of its picture, so they don't share the picture's own
        // motion.
        ghost.ParticleObjs.push_back(ghost.Object()->CreateChild("Wisp"));
        Fx::Add(*ghost.ParticleObjs.back(), GhostWisp());
    }
}

void DressBear(JellyBearItem& bear, SpriteRenderer& picture) {
    bear.List_FrameInfo = FramesByColor("bear_jump");
    bear.SpriteAnim = AddAnimation(picture, 12);
}

void DressTimeBomb(TimeBombItem& bomb, SpriteRenderer& picture) {
    SceneObject* counter = picture.Object()->CreateChild("Counter", Vec3(0, -0.04f, 0) + kInFront);
    // Label sizes are in sprite units, so the scale brings them down to the world's. As a child of
    // the picture, the number swells with it when the tween below runs.
    counter->SetLocalScale(SpriteRenderer::kWorldUnitsPerSpriteUnit);
    bomb.m_Text = counter->AddComponent<UILabel>(
        "", TextStyle{.size = 26, .box = {38, 0}, .outlineWidth = 3, .outlineColor = Color::Hex(0x1c1240)});
    bomb.m_TweenScale = AddWobble<TweenScale>(picture, Vec2(1), Vec2(1.16f), 0.35f);
}

void DressChameleon(ChameleonItem& chameleon, SpriteRenderer& picture) {
    chameleon.m_Runes = AddPicture(*picture.Object(), Art("chameleon_runes"), kInFront);
}

void DressJellyMon(JellyMon& monster, SpriteRenderer& picture) {
    monster.m_Brust = false;
    monster.List_FrameInfo = FramesByColor("jellymon_eat");
    monster.List_FullFrameInfo = FramesByColor("jellymon_full");
    monster.SpriteAnim = AddAnimation(picture, 12);
    // The two tweens change different properties of the picture, so they can run together: a tilt
    // of 6 degrees to either side and a hop of 0.04.
    monster.m_tweenRotation = AddWobble<TweenRotation>(picture, -6.0f, 6.0f, 0.5f);
    monster.m_tweenPosition = AddWobble<TweenPosition>(picture, Vec3(0), Vec3(0, 0.04f, 0), 0.25f);

    // The effects hang on the piece itself, so the tilt and the hop of the picture leave them in
    // place.
    SceneObject& object = *monster.Object();
    monster.TouchEffect =
        object.CreateChild("Glitter", kInFront)->AddComponent<ParticleSystem>(TreeGlitter());
    monster.TutorialEffect = object.CreateChild("Beacon", kBehind);
    monster.TutorialEffect->AddComponent<ParticleSystem>(Fx::Endless(Fx::Over(1, Fx::Wave(1.3f, 1))));
}

// Rows are filled in by position: {Line_X, sprites, 60, 120} gives 60 for the burst and 120 for
// making the piece.
struct Kind {
    ItemType type;
    SpriteList sprites;
    /// For its burst, and for making it.
    int score;
    int createScore = 0;
};

template <class T, class Dressed = T>
void Add(ItemManager& factory, Kind kind, void (*dress)(Dressed&, SpriteRenderer&) = nullptr) {
    // Dressed is taken from the dress function and may be a base of T: DressColorless accepts an
    // Item, so it serves BonusCrossItem and BonusBombItem alike. Both values are captured by copy,
    // so the builder doesn't depend on this call's arguments staying alive.
    const auto build = [kind, dress](SceneObject& object) {
        T* piece = object.AddComponent<T>();
        piece->List_KindSprite = kind.sprites;
        piece->DestoryScore = kind.score;
        piece->CreateScore = kind.createScore;
        object.AddComponent<Collider>(Vec2(kCell));
        // A row needs at least one sprite, because front() of an empty list is undefined.
        SpriteRenderer* picture = AddPicture(object, kind.sprites.front());
        // Comes last, so that it finds the picture ready and its flags override those the
        // component was made with.
        if (dress) dress(*piece, *picture);
    };
    factory.List_Item.push_back({kind.type, MakeTemplate(std::string(NameOf(kind.type)), build)});
}

using enum ItemType;

void AddGems(ItemManager& factory) {
    Add<NormalItem>(factory, {Normal, ByColor({"item"}), 20});
    Add<ButterFlyItem>(factory, {Butterfly, ByColor({"item_butterfly"}), 60, 80}, DressButterfly);
    Add<LineXItem>(factory, {Line_X, ByColor({"item_line_x"}), 60, 120});
    Add<LineYItem>(factory, {Line_Y, ByColor({"item_line_y"}), 60, 120});
    Add<LineCItem>(factory, {Line_C, ByColor({"item_line_c"}), 100, 200});
    Add<BombItem>(factory, {Bomb, ByColor({"item_bomb"}), 100, 200});
    Add<RainbowItem>(factory, {Rainbow, {Art("item_rainbow")}, 200, 300}, DressRainbow);
    Add<GhostItem>(factory, {Ghost, {Art("item_ghost")}, 200}, DressGhost);
    // With its cascade, a bonus piece is worth about what a skipped move is, so that skipping costs no stars.
    Add<BonusCrossItem>(factory, {BonusCross, {Art("item_bonus_cross")}, 20, 120}, DressColorless);
    Add<BonusBombItem>(factory, {BonusBomb, {Art("item_bonus_bomb")}, 20, 120}, DressColorless);
}

void AddStagePieces(ItemManager& factory) {
    Add<DonutItem>(factory, {Donut, {Art("item_donut")}, 60}, DressCrumbly);
    Add<SpiralItem>(factory, {Spiral, {Art("item_spiral")}, 60}, DressCrumbly);
    Add<JellyBearItem>(factory, {JellyBear, ByColor({"item_bear"}), 300}, DressBear);
    Add<TimeBombItem>(factory, {TimeBomb, ByColor({"item_timebomb"}), 200}, DressTimeBomb);
    Add<MysteryItem>(factory, {Mystery, ByColor({"item_mystery"}), 60}, DressMystery);
    Add<ChameleonItem>(factory, {Chameleon, ByColor({"item_chameleon", "chameleon_change"}), 60},
                       DressChameleon);
    Add<KeyItem>(factory, {Key, ByColor({"item_key"}), 100});
    // The `using enum` above makes plain JellyMon mean the enumerator, so the class needs its
    // leading colons.
    Add<::JellyMon>(factory,
                    {ItemType::JellyMon, ByColor({"item_jellymon", "jellymon_full", "jellymon_launch"}), 0},
                    DressJellyMon);

    // The six dishes take consecutive types, the third being Misson_Food1 + 2, so the food values
    // in ItemType have to stay together and in the order of the sprites.
    int food = static_cast<int>(Misson_Food1);
    for (const Sprite* dish : Numbered("item_food", 6)) {
        Add<FoodItem>(factory, {static_cast<ItemType>(food++), {dish}, 1000}, DressFood);
    }
}

}  // namespace

void BuildItemManager(SceneObject& managers) {
    ItemManager& factory = *managers.AddComponent<ItemManager>();
    // A piece clears its first cell in eight frames and each further one in four; new pieces catch up.
    factory.ExistStartSpeed = 4.5f;
    factory.ExistAccel = 0.25f;
    // Has to stay above ExistAccel, or new pieces would not gain on those already falling.
    factory.CreateAccel = 0.6f;
    factory.MaxSpeed = 17;
    AddGems(factory);
    AddStagePieces(factory);
}

void BuildAbilityManager(SceneObject& managers) {
    managers.AddComponent<AbilityManager>();
}
