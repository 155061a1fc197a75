// The path runs left to right in even rows and back in odd ones, so places are given for an even row and
// mirrored.

#include <fmt/format.h>

#include "data/GameTypes.h"
#include "engine/widgets/UIButton.h"
#include "scenes/Kit.h"
#include "scenes/WorldMapScreen.h"
#include "ui/StageItem.h"
#include "ui/WorldAnimations.h"

using namespace Kit;

namespace {

constexpr const char* kAtlas = "Map";
constexpr int kRowsPerRegion = 6;
constexpr int kRegionCount = 6;
// Rows count from 0, so this is the row that holds the last stage, full or not. With four buttons
// to a row, 9 stages would give (9 - 1) / 4 = 2, the third row.
constexpr int kLastRow = (kStageCount - 1) / StageItemLien::ItemCount;
/// Rows of bare ground before the first row and after the last.
constexpr int kMarginRows = 3;

// Sorting orders. Everything of the map's atlas comes before the interface's, which starts at 0.
constexpr int kGroundOrder = -40;
constexpr int kPathOrder = -30;
constexpr int kSceneryOrder = -20;
constexpr int kButtonOrder = -10;

constexpr Vec2 kButtonPlaces[StageItemLien::ItemCount] = {{-216, 30}, {-72, 2}, {72, 10}, {216, -24}};
constexpr Vec2 kStarPlaces[kMaxStars] = {{-32, -42}, {0, -50}, {32, -42}};
/// On the first button after a bend, where upright it would hide the stars of the stage above.
constexpr float kMarkerLean = 46;
constexpr Vec2 kLandmarkAt{-258, -88};
constexpr Vec2 kPlantAt{-120, -92};
/// Only wide screens show these.
constexpr Vec2 kVergePlaces[] = {{385, -60}, {-390, 20}};
// How far a plant's foot lies below the centre of its picture, before scaling.
constexpr float kPropFoot = 60;

enum class Landmark { Prop, Door, Islet };
// Indexed by the row's place within its region: the third row has the door, the fifth the islet,
// and the other four a prop.
constexpr Landmark kLandmarks[kRowsPerRegion] = {Landmark::Prop, Landmark::Prop,  Landmark::Door,
                                                 Landmark::Prop, Landmark::Islet, Landmark::Prop};

UISprite* MapPicture(SceneObject* parent, std::string_view sprite, int order, Vec2 at = Vec2(0)) {
    auto* picture = Node(parent, std::string(sprite), at)->AddComponent<UISprite>(kAtlas, sprite);
    picture->m_SortingOrder = order;
    return picture;
}

// Margin rows lie outside 0 to kLastRow, so the clamp gives them the region of the nearest real
// row. Regions repeat after 36 rows: row 13 gives 13 / 6 = 2, and row 36 gives 6 % 6 = 0.
int RegionOf(int row) {
    return std::clamp(row, 0, kLastRow) / kRowsPerRegion % kRegionCount;
}

// The first row of a region has a picture of its own for the change of ground, except row 0, which
// has no region before it. Row 12 gives "ground_2_in" and row 13 "ground_2_1". Margin rows never
// count as entering, and since -1 % 2 is -1 in C++, the test against 0 still makes row -1 an odd
// one.
std::string GroundName(int row) {
    const bool entersRegion = row > 0 && row <= kLastRow && row % kRowsPerRegion == 0;
    return fmt::format("ground_{}_{}", RegionOf(row), entersRegion ? "in" : row % 2 == 0 ? "0" : "1");
}

StageItem* BuildStageButton(SceneObject* row) {
    constexpr float kStarSide = 38, kBoxSide = 74;
    constexpr Vec2 kBoxAt{54, 66};
    const Button button = BareButton(row, "Stage", {}, Vec2(112), {}, "");
    auto* item = button.object->AddComponent<StageItem>();
    // Bound only now, because the handler belongs to the StageItem that sits on the button's own
    // object.
    button.button->m_OnClick = Bind(item, &StageItem::OnStageStartButtonClick);

    MapPicture(button.face, "stage_open", kButtonOrder);
    item->m_Highlight = MapPicture(button.face, "stage_current", kButtonOrder)->Object();
    item->m_Cover = MapPicture(button.face, "stage_locked", kButtonOrder)->Object();
    item->m_StageNum = Label(button.face, "", {0, 7}, Outlined(36, {72, 50}));

    item->m_star = Node(button.face, "Stars");
    // Empty stars stay in place as a backing. Only the filled ones, made second at the same
    // places, go into m_Stars to be switched one by one.
    for (Vec2 place : kStarPlaces) Icon(item->m_star, "star_small_empty", place, kStarSide);
    for (Vec2 place : kStarPlaces)
        item->m_Stars.push_back(Icon(item->m_star, "star_small", place, kStarSide)->Object());

    item->m_GoldBoxOpen = Icon(button.object, "goldbox_open", kBoxAt, kBoxSide)->Object();
    item->m_GoldBoxClosed = Icon(button.object, "goldbox_closed", kBoxAt, kBoxSide)->Object();
    Pulse(item->m_GoldBoxClosed, 1.1f);
    return item;
}

// The door opens in two steps on one timeline. Until 0.6 s the disc and its runes fade out; from
// then to 1.8 s each leaf slides 22 outwards and narrows to 0.3 of its width. The leaves' first
// key is at kFadeTime, so they wait for the fade.
SceneObject* BuildRuneDoor(SceneObject* parent) {
    constexpr int kRuneCount = 6;
    constexpr float kFadeTime = 0.6f, kOpenTime = 1.8f, kLeafSlide = 22;
    SceneObject* root = Node(parent, "RuneDoor", kLandmarkAt + Vec2(10, -6));
    root->SetLocalScale(0.7f);
    auto* door = root->AddComponent<DoorOpen>();
    door->m_anim = root->AddComponent<Animator>();
    AnimationState& opening = door->m_anim->AddState("Open", kOpenTime);

    MapPicture(root, "door_glow", kSceneryOrder);
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject* leaf =
            MapPicture(root, side < 0 ? "door_leaf_left" : "door_leaf_right", kSceneryOrder)->Object();
        opening.Position(leaf, {{kFadeTime, {0, 0}}, {kOpenTime, {side * kLeafSlide, 0}, Ease::InOutSine}})
            .Stretch(leaf, {{kFadeTime, {1, 1}}, {kOpenTime, {0.3f, 1}, Ease::InOutSine}});
    }
    MapPicture(root, "door_arch", kSceneryOrder);
    UISprite* disc = MapPicture(root, "door_disc", kSceneryOrder);
    door->m_RuneObj = disc->Object();
    opening.Alpha(disc, {{0, 1}, {kFadeTime, 0}});
    for (int i = 0; i < kRuneCount; ++i) {
        door->m_Runes.push_back(MapPicture(disc->Object(), fmt::format("door_rune_{}", i), kSceneryOrder));
        // Each rune has a fade of its own, on the same keys as the disc's, so that they vanish
        // together.
        opening.Alpha(door->m_Runes.back(), {{0, 1}, {kFadeTime, 0}});
    }
    return root;
}

/// The parts of a row that change with its number.
class RowScenery {
public:
    // Makes every part that a row could need once, so that Dress only has to switch and rename
    // them. The sprite names given here are placeholders until the first Dress. The ground hangs
    // from the row itself and not from m_Mirrored, so it is never flipped.
    explicit RowScenery(SceneObject* row) : m_Ground(MapPicture(row, "ground_0_0", kGroundOrder)) {
        for (UISprite*& margin : m_Margins) margin = MapPicture(row, "ground_0_0", kGroundOrder);
        m_Mirrored = Node(row, "Scenery");
        m_Path = MapPicture(m_Mirrored, "path", kPathOrder);
        m_Landmark = MapPicture(m_Mirrored, "prop_0_0", kSceneryOrder, kLandmarkAt);
        m_Door = BuildRuneDoor(m_Mirrored);
        for (size_t i = 0; i < m_Verges.size(); ++i) {
            m_Verges[i] = MapPicture(m_Mirrored, "prop_0_0", kSceneryOrder, kVergePlaces[i]);
        }

        m_Islet = MapPicture(m_Mirrored, "islet_0", kSceneryOrder, kLandmarkAt + Vec2(4, 8));
        auto* bob = m_Islet->Object()->AddComponent<Dounce>();
        bob->MoveMultiply = 2;
        bob->RepeatTime = 1.4f;

        constexpr float kPlantScale = 0.55f;
        // Rocking turns the node that it sits on, so the plant hangs from a node at its foot and
        // swings about that. The node is lowered by 60 * 0.55 = 33 and the picture raised by 60
        // inside the scale, which puts its centre back at kPlantAt.
        SceneObject* foot = Node(m_Mirrored, "Plant", kPlantAt - Vec2(0, kPropFoot * kPlantScale));
        foot->SetLocalScale(kPlantScale);
        m_Plant = MapPicture(foot, "prop_0_3", kSceneryOrder, {0, kPropFoot});
        m_Sway = foot->AddComponent<Rocking>();
        m_Sway->RotateZ_Max = 4;
        m_Sway->RotateZ_Min = -4;
    }

    // Rows are dressed again for other numbers, so each property that depends on the number is set
    // here in both directions, on as well as off.
    void Dress(int row) const {
        m_Ground->SetSpriteName(GroundName(row));
        // The first row carries the margin above it and the last row the one below. For row 0 the
        // steps are -1, -2, -3, which give positive y, or upwards; for the last row they are 1, 2,
        // 3. Rows in between hide their margins.
        const int outward = row == 0 ? -1 : row == kLastRow ? 1 : 0;
        for (int i = 0; i < kMarginRows; ++i) {
            const int step = outward * (i + 1);
            m_Margins[i]->Object()->SetActive(outward != 0);
            m_Margins[i]->Object()->SetLocalPosition({0, -kMapRowPitch * static_cast<float>(step), 0});
            m_Margins[i]->SetSpriteName(GroundName(row + step));
        }

        m_Mirrored->SetLocalScale({row % 2 == 0 ? 1 : -1, 1});
        m_Path->SetSpriteName(row == kLastRow ? "path_end" : "path");

        const auto prop = [row](int kind) { return fmt::format("prop_{}_{}", RegionOf(row), kind); };
        // Two rows further on, which is the next row running the same way, this grows by one, so
        // the prop kinds alternate. Row 1 gives 1: landmark kind 1, first verge kind 0, second
        // verge kind 3. The first verge always differs from the landmark.
        const int variety = (row + 1) / 2;
        const Landmark landmark = kLandmarks[row % kRowsPerRegion];
        m_Door->SetActive(landmark == Landmark::Door);
        m_Islet->Object()->SetActive(landmark == Landmark::Islet);
        m_Islet->SetSpriteName(fmt::format("islet_{}", RegionOf(row) % 3));
        m_Landmark->Object()->SetActive(landmark == Landmark::Prop);
        m_Landmark->SetSpriteName(prop(variety % 2));
        m_Verges[0]->SetSpriteName(prop((variety + 1) % 2));
        m_Verges[1]->SetSpriteName(prop(2 + variety % 2));

        // Every third row, starting with row 1, has a still plant of kind 2; the others have kind
        // 3, which rocks.
        const bool sways = row % 3 != 1;
        m_Plant->SetSpriteName(prop(sways ? 3 : 2));
        m_Sway->SetEnabled(sways);
        // The row may have been in mid-swing under its former number. Without this a still plant
        // could keep moving, or stay tilted.
        m_Sway->Object()->KillTweens();
        m_Sway->Object()->SetLocalRotation(0);
    }

private:
    UISprite* m_Ground;
    std::array<UISprite*, kMarginRows> m_Margins{};
    // Parent of all the scenery that is flipped in odd rows.
    SceneObject* m_Mirrored;
    UISprite* m_Path;
    UISprite* m_Landmark;
    SceneObject* m_Door;
    UISprite* m_Islet;
    std::array<UISprite*, std::size(kVergePlaces)> m_Verges{};
    UISprite* m_Plant;
    Rocking* m_Sway;
};

}  // namespace

StageItemLien* BuildMapRow(SceneObject* list) {
    SceneObject* object = Node(list, "Row");
    auto* line = object->AddComponent<StageItemLien>();
    const RowScenery scenery(object);
    for (int i = 0; i < StageItemLien::ItemCount; ++i) line->Items.push_back(BuildStageButton(object));

    // The scenery is captured by value, which is enough because it holds only pointers to nodes of
    // this row. The function is stored in the line that it refers to, so both pointers serve as
    // long as the row lives.
    line->m_Dress = [scenery, line](int row) {
        scenery.Dress(row);
        line->Items.front()->m_MarkerLean = row == 0 ? 0 : row % 2 == 0 ? -kMarkerLean : kMarkerLean;
        for (int i = 0; i < StageItemLien::ItemCount; ++i) {
            const Vec2 place = kButtonPlaces[i];
            // The buttons are moved instead of being put under the mirrored node, which would turn
            // their numbers back to front. The first button is at x = -216 in an even row and at
            // 216 in an odd one.
            line->Items[i]->Object()->SetLocalPosition({row % 2 == 0 ? place.x : -place.x, place.y, 0});
        }
    };
    return line;
}
