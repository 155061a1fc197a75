#include "scenes/PanelTemplates.h"

#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SpriteAnimation.h"
#include "engine/widgets/Collider.h"
#include "pieces/PanelManager.h"
#include "pieces/UIMask.h"
#include "pieces/panels/BottleCagePanel.h"
#include "pieces/panels/CakePanel.h"
#include "pieces/panels/ConveyerBeltPanel.h"
#include "pieces/panels/FlowPanels.h"
#include "pieces/panels/JewelTreePanel.h"
#include "pieces/panels/LayeredPanels.h"
#include "pieces/panels/RingPanel.h"
#include "pieces/panels/SimplePanels.h"
#include "pieces/panels/StelePanel.h"
#include "scenes/BoardKit.h"
#include "scenes/EffectTemplates.h"

using namespace BoardKit;

namespace {

// What the kinds allow

/// Fills its cell, and goes with hits on it or beside it.
constexpr PanelFlags kBlock{
    .ItemExist = false, .ItemDrop = false, .ItemMatch = false, .ItemSwitch = false, .ItemBrust = false};
/// Lies under a free piece, and goes with the bursts of its own cell.
constexpr PanelFlags kFloor{.ArountBrust = false};
constexpr PanelFlags kLollyCage{
    .ItemDrop = false, .ItemSwitch = false, .ItemBrust = false, .ArountBrust = false};
constexpr PanelFlags kIceCage{.ItemDrop = false, .ItemMatch = false, .ItemSwitch = false, .ItemBrust = false};

/// The same, but bursts don't hit it.
constexpr PanelFlags Unhit(PanelFlags flags) {
    flags.PanelBrust = flags.ArountBrust = false;
    return flags;
}

/// The same, but it never goes.
constexpr PanelFlags Lasting(PanelFlags flags) {
    flags.PanelDestroy = false;
    flags.TogetherMission = flags.ItemExist;
    return flags;
}

constexpr PanelFlags kWall = Lasting(Unhit(kBlock));
/// Changes nothing for the piece, and shields nothing.
constexpr PanelFlags kMarking = Lasting(Unhit(kFloor));

// Places and depths

/// From the top left cell of a block of four to its middle.
constexpr Vec3 kBlockCentre{kCell / 2, -kCell / 2, 0};
constexpr Vec3 kInFront{0, 0, -0.001f}, kBehind{0, 0, 0.001f};
/// A panel's box for presses lies behind the piece, which gets them first.
constexpr Vec3 kBehindPieces{0, 0, 1};

/// A hole's mask lies half of this in front of the pieces: before any that falls or is swapped, behind the
/// cages.
constexpr float kHoleMaskDepth = 1;
/// Puts a belt's masks between the pieces at rest and those in transit.
constexpr float kBeltMaskDepth = 0.07f;
/// The same for a warp entrance's, from the depth of its cell: the piece that goes in sinks behind it.
constexpr float kWarpInMaskZ = 0.003f;
/// A piece comes out of a warp from in front of the pieces at rest. The exit's mask stands just in front of
/// them and of their own parts, at their sorting order, so that it is drawn after them and before that
/// piece; its quad reaches in front of where the piece starts.
constexpr float kWarpOutMaskZ = -0.002f, kWarpOutMaskDepth = 0.03f;
constexpr int kPieceOrder = 0;

// Looks. Each adds what its kind has beyond the first picture.

void DressFloor(DefaultPanel& floor, SpriteRenderer& picture) {
    picture.m_SortingOrder = kFloorOrder;
    floor.Object()->AddComponent<Collider>(Vec2(kCell));
}

void DressHole(MaskedPanel& hole, SpriteRenderer& picture) {
    hole.m_Mask = AddMask(*hole.Object(), kHoleMaskDepth);
    picture.SetEnabled(picture.m_Sprite != nullptr);
}

void DressIceCreamSource(IceCreamCreatorPanel& source, SpriteRenderer& swirl) {
    AddPicture(*source.Object(), Art("panel_icecream_creator_base"), kBehind)->m_SortingOrder =
        swirl.m_SortingOrder;
}

void DressSmallTree(S_TreePanel& tree, SpriteRenderer& picture) {
    tree.m_particle = picture.Object()->CreateChild("Glitter", kInFront);
    tree.m_particle->AddComponent<ParticleSystem>(TreeGlitter());
}

void DressCakeCorner(CakePanel& cake, SpriteRenderer& /*picture*/) {
    cake.m_moonSpr = AddPicture(*cake.Object(), Art("panel_cake_glow"), kBlockCentre + kInFront);
    cake.m_moonSpr->m_Additive = true;
}

void DressJewelTree(JewelTreePanel& tree, SpriteRenderer& picture) {
    constexpr Vec2 kSlots[] = {{-0.37f, 0.10f}, {-0.14f, 0.40f}, {0.20f, 0.36f}, {0.38f, 0.04f}};
    picture.Object()->SetLocalPosition(kBlockCentre);
    for (const Sprite* jewel : Numbered("panel_jewel", std::size(kSlots))) {
        const Vec3 slot(kSlots[tree.m_ListJewel.size()], 0);
        tree.m_ListJewel.push_back(AddPicture(*picture.Object(), jewel, slot + kInFront));
    }
}

/// A hood on a grate, drawn for a downward flow.
void DressCreator(CreatorPanel& creator, SpriteRenderer& hood) {
    SceneObject& object = *hood.Object();
    object.SetLocalPosition({0, -0.15f, 0});
    AddPicture(*creator.Object(), Art("panel_creator_empty"), kBehind);
    AddMask(*creator.Object(), 0, {-kCell / 2, -kCell / 2, 0.2f});

    creator.SpriteAnim = AddAnimation(*AddPicture(object, Art("creator_handle_0"), kInFront), 20);
    creator.SpriteAnim->SetFrames(Frames("creator_handle"));
    creator.m_Effect = object.CreateChild("Puff", {0, -0.2f, 0})->AddComponent<ParticleSystem>(CreatorPuff());
}

void DressFoodExit(FoodArvPanel& exit, SpriteRenderer& picture) {
    // A little inside its cell: at the side of a full-width field the screen ends with the outline.
    picture.Object()->SetLocalPosition({0, 0.05f, 0});
    exit.spriteAnim = AddAnimation(*AddPicture(*picture.Object(), Art("food_arrow_0"), kInFront), 14);
    exit.spriteAnim->SetFrames(Frames("food_arrow"));
}

/// The mouth is drawn for a downward flow, on the edge between its cell and the masked one.
void DressWarp(WarpPanel& warp, PanelType type, float maskBottom, float maskZ, float maskDepth) {
    const float panelZ = static_cast<float>(type) / 100 - 0.5f;
    warp.m_mask = AddMask(*warp.Object(), maskDepth, {-kCell / 2, maskBottom, maskZ - panelZ});
    warp.Particle =
        warp.Object()->CreateChild("Sparks", kInFront)->AddComponent<ParticleSystem>(WarpSparks());
}

void DressWarpIn(WarpInPanel& warp, SpriteRenderer& /*picture*/) {
    DressWarp(warp, PanelType::Warp_In, -kCell, kWarpInMaskZ, 0);
}

void DressWarpOut(WarpOutPanel& warp, SpriteRenderer& /*picture*/) {
    DressWarp(warp, PanelType::Warp_Out, 0, kWarpOutMaskZ, kWarpOutMaskDepth);
    warp.m_mask->Object()->GetComponent<MeshRenderer>()->m_SortingOrder = kPieceOrder;
}

Animator* AddBeltArrows(SceneObject& belt, std::string_view name) {
    constexpr float kLap = 0.25f;
    SpriteRenderer* arrows = AddPicture(belt, nullptr, kInFront);
    arrows->m_SortingOrder = kUnderlayOrder;
    auto* animator = arrows->Object()->AddComponent<Animator>();
    animator->AddState("ConveyerBelt1", kLap).Frames(arrows, Frames(name)).Loop();
    return animator;
}

void DressBelt(ConveyerBeltPanel& belt, SpriteRenderer& /*picture*/) {
    SceneObject& object = *belt.Object();
    belt.m_moveAnimator1 = AddBeltArrows(object, "belt_straight");
    belt.m_moveAnimator2 = AddBeltArrows(object, "belt_corner");
    belt.m_Mask = AddMask(object, kBeltMaskDepth)->Object();
    belt.m_Particle = object.CreateChild("End");
    // Forward of the masks of holes and edges, which would cut it in half.
    AddPicture(*belt.m_Particle, Art("belt_end"), {0, 0, -0.5f});
}

SpriteList ByColor(const std::string& name) {
    return Numbered(name, MatchDefine::MaxColor);
}

struct Kind {
    PanelType type;
    PanelFlags flags;
    SpriteList sprites = {};
    int score = 0;
};

template <class T, class Dressed = T>
void Add(PanelManager& registry, Kind kind, void (*dress)(Dressed&, SpriteRenderer&) = nullptr) {
    const auto build = [kind, dress](SceneObject& object) {
        T* panel = object.AddComponent<T>();
        static_cast<PanelFlags&>(*panel) = kind.flags;
        panel->List_Sprite = kind.sprites;
        panel->DestoryScore = kind.score;

        SpriteRenderer* picture = AddPicture(object, kind.sprites.empty() ? nullptr : kind.sprites.front());
        if (static_cast<int>(kind.type) > 0) picture->m_SortingOrder = kUnderlayOrder;
        if (kind.flags.PanelBrust) object.AddComponent<Collider>(Vec2(kCell))->m_Centre = kBehindPieces;
        if (dress) dress(*panel, *picture);
    };
    registry.List_Panel.push_back({kind.type, MakeTemplate(std::string(NameOf(kind.type)), build)});
}

using enum PanelType;

void AddGround(PanelManager& registry) {
    Add<DefaultPanel>(registry, {Default_Full, kMarking, Numbered("panel_floor", 2)}, DressFloor);
    Add<EmptyPanel>(registry, {Default_Empty, kWall}, DressHole);
    Add<CreatorEmptyPanel>(registry, {Creator_Empty, kWall, {Art("panel_creator_empty")}}, DressHole);
    Add<WaferPanel>(registry, {Wafer_floor, kFloor, Numbered("panel_wafer", 3), 100});
    Add<SteleHidePanel>(registry, {Stele_Hide, kFloor, Numbered("panel_stele_hide", 3), 100});
    Add<StelePanel>(registry, {Stele, Unhit(kFloor), Numbered("panel_Stele", 5), 1000});
    Add<JamPanel>(registry, {Jam, kMarking, {Art("panel_jam")}});
    Add<MagicColorPanel>(registry, {MagicColor, kMarking, {Art("panel_magic_color")}});
    Add<ConveyerBeltPanel>(registry,
                           {ConveyerBelt, kMarking, {Art("panel_belt_straight"), Art("panel_belt_corner")}},
                           DressBelt);
}

void AddBlockers(PanelManager& registry) {
    Add<FixedPanel>(registry, {Fixed_Block, kWall, Numbered("panel_fixed", 3)});
    Add<BreadPanel>(registry, {Bread_Block, kBlock, Numbered("panel_bread", 5), 60});
    Add<IceCreamPanel>(registry, {IceCream_Block, kBlock, Numbered("panel_icecream", 3), 60});
    Add<IceCreamCreatorPanel>(registry, {IceCream_Creator, kWall, {Art("panel_icecream_creator")}},
                              DressIceCreamSource);
    Add<S_TreePanel>(registry, {S_Tree, kBlock, Numbered("panel_s_tree", 3), 60}, DressSmallTree);
    Add<CrackerPanel>(registry, {Cracker, kBlock, ByColor("panel_cracker"), 100});
    Add<RingPanel>(registry, {Ring, Unhit(kBlock), ByColor("panel_ring"), 200});

    Add<LollyCagePanel>(registry, {Lolly_Cage, kLollyCage, Numbered("panel_lolly_cage", 2), 60});
    Add<IceCagePanel>(registry, {Ice_Cage, kIceCage, Numbered("panel_ice_cage", 3), 60});
    Add<BottleCagePanel>(registry, {Bottle_Cage, Unhit(kIceCage), Numbered("panel_bottle", 3), 100});

    Add<CakePanel>(registry, {Cake_A, kBlock, Numbered("panel_cake_a", 3), 100}, DressCakeCorner);
    Add<CakePanel>(registry, {Cake_B, kBlock, Numbered("panel_cake_b", 3), 100});
    Add<CakePanel>(registry, {Cake_C, kBlock, Numbered("panel_cake_c", 3), 100});
    Add<CakePanel>(registry, {Cake_D, kBlock, Numbered("panel_cake_d", 3), 100});
    // Only the first is ever placed; the other three cells share it.
    for (PanelType part : {JewelTree_A, JewelTree_B, JewelTree_C, JewelTree_D}) {
        Add<JewelTreePanel>(registry, {part, Lasting(kBlock), {Art("panel_jewel_tree")}}, DressJewelTree);
    }
}

void AddFlow(PanelManager& registry) {
    for (const auto& [type, sprite] : kCreatorSprites) {
        Add<CreatorPanel>(registry, {type, kWall, {Art(sprite)}}, DressCreator);
    }

    Add<WarpInPanel>(registry, {Warp_In, kMarking, {Art("panel_warp_in")}}, DressWarpIn);
    Add<WarpOutPanel>(registry, {Warp_Out, kMarking, {Art("panel_warp_out")}}, DressWarpOut);
    Add<FoodArvPanel>(registry, {FoodArrive, kMarking, {Art("panel_food_exit")}}, DressFoodExit);
    Add<Panel>(registry, {JellyBearStart, kMarking, {Art("panel_bear_start")}});
}

}  // namespace

void BuildPanelManager(SceneObject& managers) {
    PanelManager& registry = *managers.CreateChild("Panels")->AddComponent<PanelManager>();
    AddGround(registry);
    AddBlockers(registry);
    AddFlow(registry);
}
