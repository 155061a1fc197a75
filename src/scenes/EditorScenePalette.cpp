// The editor's palette: which entries there are, and how they are laid out.

#include <fmt/format.h>

#include "editor/CompManager.h"
#include "editor/EditorManager.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/UIPanel.h"
#include "scenes/EditorSceneKit.h"
#include "scenes/PanelTemplates.h"

using namespace Kit;

namespace EditorKit {
namespace {

// Six columns of 60 give the palette a width of 360. BuildPalette derives both row and column of a
// group from this number.
constexpr int kGroupsInRow = 6;
// kPitch is the distance between neighbouring tiles and also the side of the area that takes
// clicks. The visible tile is 56 wide, which leaves a gap of 4 between tiles.
constexpr float kPitch = 60, kTile = 56, kIconSide = 48, kHeadingHeight = 28;
constexpr float kWidth = kGroupsInRow * kPitch;
/// A panel of variants ends above this, measured from the top of the palette.
constexpr float kLowestVariant = -840;
constexpr Color kTileColor = Color::Hex(0x6f63c4, 0.3f);

constexpr float kCell = EditorManager::CellWidth;
/// The pair numbers that new warps are offered with. The wheel reaches any other.
constexpr int kWarpPairs = 7;

// What the palette needs to offer one thing to paint. EntryOf fills the first three fields by
// position, so their order must stay. The centre and size say where the picture lies on a cell,
// measured from the middle of the cell; they do not affect the tile in the palette.
struct Entry {
    std::function<Comp*(SceneObject&)> add;
    std::string caption;
    std::string sprite;
    std::string badge = {};
    std::string atlas = "Board";
    Color tint = kWhite;
    Vec2 centre{0};
    Vec2 size{kCell};
};
using Group = std::vector<Entry>;

// The arguments are captured by value because the function is kept in the entry and runs later,
// when AddExtension builds the tile. Their types are deduced from the call, so they must fit a
// constructor of T as they are.
template <class T, class... Args>
Entry EntryOf(std::string caption, std::string sprite, Args... args) {
    return {[=](SceneObject& object) { return object.AddComponent<T>(args...); }, std::move(caption),
            std::move(sprite)};
}

// Pads the number to two digits: "item" and 3 give "item_03".
std::string Numbered(std::string_view sprite, int number) {
    return fmt::format("{}_{:02}", sprite, number);
}

Group Placed(Group group, Vec2 centre, Vec2 size) {
    for (Entry& entry : group) {
        entry.centre = centre;
        entry.size = size;
    }
    return group;
}

// Changes the first entry alone, the one that the toggle shows; the variants keep their own atlas
// and tint. The group must not be empty.
Group FromInterface(Group group, Color tint) {
    group.front().atlas = "Interface";
    group.front().tint = tint;
    return group;
}

// Pieces

Entry Piece(ItemType type, std::string sprite, ColorType color = ColorType::None) {
    // The colour is named in the caption only if there is one. The random colour borrows the
    // picture of a real one, so a question mark sets it apart.
    std::string caption(NameOf(type));
    if (color != ColorType::None) caption += fmt::format(", {}", NameOf(color));
    Entry entry = EntryOf<ItemComp>(caption, std::move(sprite), type, color);
    if (color == ColorType::Rnd) entry.badge = "?";
    // Small enough to show what lies under it.
    entry.size = Vec2(62);
    return entry;
}

/// The random colour comes first, in the picture of `sample`.
Group Colored(ItemType type, std::string_view sprite, ColorType sample) {
    // Counts through the colours by number, so the values of ColorType from 1 to MaxColor must be
    // the real colours, in the order of the numbered sprites. The group has MaxColor + 1 entries.
    Group group = {Piece(type, Numbered(sprite, static_cast<int>(sample)), ColorType::Rnd)};
    for (int color = 1; color <= MatchDefine::MaxColor; ++color)
        group.push_back(Piece(type, Numbered(sprite, color), static_cast<ColorType>(color)));
    return group;
}

// The order of the groups here is their order in the palette, and the first entry of each is the
// face of its toggle.
std::vector<Group> Pieces() {
    using enum ItemType;
    // Most cells hold a plain piece of a random colour, so it is only a quiet bead.
    Group plain = FromInterface(Colored(Normal, "item", ColorType::RED), Color::Hex(0xc9c0ff, 0.5f));
    // Touches the random entry only. The coloured variants behind it keep their numbered pictures,
    // at the size of 62 that Piece gives them.
    plain.front().sprite = "dot";
    plain.front().badge.clear();
    plain.front().size = Vec2(30);

    Group food;
    // Ends at the first type that is no food, so the dishes must follow one another in ItemType.
    // The sprite number comes from the entries already collected: the first dish gets
    // "item_food_01", the second "item_food_02".
    for (ItemType dish = Misson_Food1; IsFood(dish); dish = Extensions::Next(dish))
        food.push_back(Piece(dish, Numbered("item_food", static_cast<int>(food.size()) + 1)));

    return {plain,
            Colored(Line_X, "item_line_x", ColorType::RED),
            Colored(Line_Y, "item_line_y", ColorType::GREEN),
            Colored(Line_C, "item_line_c", ColorType::ORANGE),
            Colored(Bomb, "item_bomb", ColorType::BLUE),
            Colored(Butterfly, "item_butterfly", ColorType::PURPLE),
            {Piece(Rainbow, "item_rainbow")},
            {Piece(Ghost, "item_ghost")},
            Colored(JellyMon, "item_jellymon", ColorType::GREEN),
            Colored(Chameleon, "item_chameleon", ColorType::BLUE),
            Colored(Mystery, "item_mystery", ColorType::PURPLE),
            {Piece(BonusCross, "item_bonus_cross"), Piece(BonusBomb, "item_bonus_bomb")},
            {Piece(Donut, "item_donut")},
            {Piece(Spiral, "item_spiral")},
            Colored(JellyBear, "item_bear", ColorType::ORANGE),
            Colored(TimeBomb, "item_timebomb", ColorType::RED),
            Colored(ItemType::Key, "item_key", ColorType::YELLOW),
            food};
}

// Panels

using enum PanelType;

// The defence holds whatever number the panel type needs: a count of layers here, a colour in
// Colored, a shape in Floors. The detail goes into the caption after a comma, and without one the
// caption is the bare name of the type.
Entry Layer(PanelType type, std::string sprite, int defence = 1, std::string_view detail = {}) {
    const std::string caption = fmt::format("{}{}{}", NameOf(type), detail.empty() ? "" : ", ", detail);
    return EntryOf<PanelComp>(caption, std::move(sprite), type, defence);
}

// One entry for each strength from 1 to mostLayers, and as many numbered sprites must exist. The
// weakest comes first and so stands for the group.
Group Layered(PanelType type, std::string_view sprite, int mostLayers) {
    Group group;
    for (int layers = 1; layers <= mostLayers; ++layers) {
        group.push_back(Layer(type, Numbered(sprite, layers), layers, fmt::format("defence {}", layers)));
        group.back().badge = std::to_string(layers);
    }
    return group;
}

// Panels have no colour argument of their own here, so the number of the colour is passed as the
// defence. The random one has its own picture, ending in "_rnd".
Group Colored(PanelType type, const std::string& sprite) {
    Group group = {Layer(type, sprite + "_rnd", static_cast<int>(ColorType::Rnd), NameOf(ColorType::Rnd))};
    for (int color = 1; color <= MatchDefine::MaxColor; ++color)
        group.push_back(Layer(type, Numbered(sprite, color), color, NameOf(static_cast<ColorType>(color))));
    return group;
}

std::vector<Group> Floors() {
    Group steles;
    for (const auto& [shape, name] : kMembers<SteleType>) {
        // The value of the shape serves twice, as the defence of the panel and as the number of
        // its sprite, so renumbering SteleType would change both.
        const int defence = static_cast<int>(shape);
        steles.push_back(Layer(Stele, Numbered("panel_Stele", defence), defence, name));
        steles.back().badge = fmt::format("{}x{}", SteleSize(shape).x, SteleSize(shape).y);
    }
    return {{Layer(Default_Full, "panel_floor_01", -1, "the floor")},
            FromInterface({Layer(Default_Empty, "icon_close", -1, "a hole")}, kPale),
            {Layer(Creator_Empty, "panel_creator_empty", -1)},
            Layered(Wafer_floor, "panel_wafer", 3),
            {Layer(Jam, "panel_jam")},
            {Layer(MagicColor, "panel_magic_color")},
            steles,
            Layered(Stele_Hide, "panel_stele_hide", 3)};
}

std::vector<Group> Blockers() {
    constexpr int kCakeLayers = 3;
    // The number in these sprite names is fixed at 03, so a change of kCakeLayers needs other
    // pictures too.
    const Group cake = {
        Layer(Cake_A, "panel_cake_a_03", kCakeLayers), Layer(Cake_B, "panel_cake_b_03", kCakeLayers),
        Layer(Cake_C, "panel_cake_c_03", kCakeLayers), Layer(Cake_D, "panel_cake_d_03", kCakeLayers)};
    // The first quarter shows the whole tree; a jewel tells that another is there.
    Group tree = Placed({Layer(JewelTree_A, "panel_jewel_tree"), Layer(JewelTree_B, "panel_jewel_02"),
                         Layer(JewelTree_C, "panel_jewel_03"), Layer(JewelTree_D, "panel_jewel_04")},
                        {}, Vec2(30));
    // Moves the picture half a cell right and down and makes it two cells wide, so that it covers
    // the cell of the first quarter, the one to its right and the two below. The other three keep
    // the small size of 30 at the middle of their cells.
    tree.front().centre = Vec2(kCell, -kCell) / 2.0f;
    tree.front().size = Vec2(2 * kCell);

    return {Layered(Bread_Block, "panel_bread", 5),
            Layered(Fixed_Block, "panel_fixed", 3),
            Layered(IceCream_Block, "panel_icecream", 3),
            {Layer(IceCream_Creator, "panel_icecream_creator")},
            Colored(Cracker, "panel_cracker"),
            Colored(Ring, "panel_ring"),
            Layered(S_Tree, "panel_s_tree", 3),
            cake,
            tree,
            Layered(Lolly_Cage, "panel_lolly_cage", 2),
            Layered(Ice_Cage, "panel_ice_cage", 3),
            Layered(Bottle_Cage, "panel_bottle", 3)};
}

// All pairs share one picture, so the badge and the caption are what tells them apart. The pair
// number goes in as a third argument, after a defence of 1.
Group Paired(PanelType warp, const std::string& sprite) {
    Group group;
    for (int pair = 1; pair <= kWarpPairs; ++pair) {
        group.push_back(
            EntryOf<PanelComp>(fmt::format("{}, pair {}", NameOf(warp), pair), sprite, warp, 1, pair));
        group.back().badge = std::to_string(pair);
    }
    return group;
}

std::vector<Group> Features() {
    // Markers are strips as wide as the cell. Those at the bottom lie 30 below its middle, where
    // pieces leave, and the warp exit lies 30 above it.
    constexpr Vec2 kMarker{kCell, 36}, kAtTop{0, 30}, kAtBottom{0, -30};
    Group creators;
    for (const auto& [type, sprite] : kCreatorSprites) creators.push_back(Layer(type, std::string(sprite)));
    return {{Layer(ConveyerBelt, "panel_belt_straight")},
            creators,
            Placed(Paired(Warp_In, "panel_warp_in"), kAtBottom, kMarker),
            Placed(Paired(Warp_Out, "panel_warp_out"), kAtTop, kMarker),
            Placed({Layer(FoodArrive, "panel_food_exit")}, kAtBottom, kMarker),
            Placed({Layer(JellyBearStart, "panel_bear_start")}, kAtBottom, kMarker)};
}

// Each direction becomes a group of its own, so all of them are in view without opening a column
// of variants.
std::vector<Group> Marks() {
    std::vector<Group> groups;
    for (const DropMark& mark : kDropMarks) {
        groups.push_back({EntryOf<DropComp>(mark.caption, mark.sprite, mark.direction)});
        // EntryOf leaves the atlas at "Board", but the flag of the drop list comes from
        // "Interface".
        groups.back().front().atlas = mark.atlas;
    }
    Entry focus = EntryOf<EtcComp>("Focus: highlighted at the start", "fx_ring", EtcType::Focus);
    focus.tint = kGold;
    groups.push_back({focus});
    return groups;
}

// Layout

struct Tile {
    SceneObject* object;
    UISprite* image;
    UILabel* badge;
};

// Used both for toggles and for variants. The tile returned has the button but no Comp yet;
// AddExtension adds that for variants, and a toggle stays without one.
Tile AddTile(SceneObject* parent, std::string name, Vec2 at, const Entry& entry) {
    SceneObject* tile = Node(parent, std::move(name), at);
    // As large as the pitch and not as the visible tile, so clicks in the gap between two tiles
    // still reach one of them.
    tile->AddComponent<Collider>(Vec2(kPitch));
    tile->AddComponent<CompButton>();
    Patch(tile, {}, Vec2(kTile), kTileColor);
    UISprite* image = Icon(tile, entry.sprite, {}, kIconSide, entry.atlas);
    image->m_Color = entry.tint;
    image->m_SortingOrder = 2;
    return {tile, image,
            Label(tile, entry.badge, {0, -17}, Outlined(16, {kTile - 8, 0}).Aligned(TextAlign::Right))};
}

/// A column beside the toggle, from its height downward as far as there is room.
SceneObject* AddExtension(SceneObject* parent, Vec2 togglePlace, const Group& group) {
    const float height = kPitch * static_cast<float>(group.size());
    // Measured from the toggle. The column normally starts level with the toggle's upper edge, at
    // 30, and is raised only if it would end below kLowestVariant. With 7 entries (height 420) and
    // a toggle at -700, the top is -840 + 420 + 700 = 280, so the column ends at 280 - 420 = -140,
    // which is -840 on the palette. With a toggle at -200 the sum is -220 and 30 wins.
    const float top = std::max(kPitch / 2, kLowestVariant + height - togglePlace.y);
    SceneObject* extension = parent->CreateChild("Extension", {kPitch + 8, top - height / 2, -1});
    extension->AddComponent<UIPanel>(1);
    Picture(extension, "plate", {}, Vec2(kPitch, height) + 24.0f);

    // The middle of the topmost tile. For 7 entries the tiles run from 180 down to -180 in steps
    // of 60.
    Vec2 at(0, (height - kPitch) / 2);
    for (const Entry& entry : group) {
        const Tile tile = AddTile(extension, entry.caption, at, entry);
        // Creates the component on the tile first; its picture, caption, badge and place are the
        // same for every kind and are filled in afterwards.
        Comp* comp = entry.add(*tile.object);
        comp->m_Image = tile.image;
        comp->m_Caption = entry.caption;
        comp->m_Badge = entry.badge;
        comp->m_PlaceOnCell = Rect::Around(entry.centre, entry.size);
        at.y -= kPitch;
    }
    return extension;
}

/// The kind of the entry, as it is stored.
std::string_view KindName(const Comp& entry) {
    // Tries one kind after another and takes what is left for an EtcComp without checking. A new
    // kind of Comp needs its own test above that last line.
    if (const auto* piece = dynamic_cast<const ItemComp*>(&entry)) return NameOf(piece->m_ItemType);
    if (const auto* panel = dynamic_cast<const PanelComp*>(&entry)) return NameOf(panel->m_PanelType);
    if (const auto* drop = dynamic_cast<const DropComp*>(&entry)) return NameOf(drop->m_DropDir);
    return NameOf(static_cast<const EtcComp&>(entry).m_EtcType);
}

/// Named by the kind of its first entry.
void AddGroup(SceneObject* parent, Vec2 at, const Group& group) {
    // A provisional name: the kind can be read only from a component, and these exist once
    // AddExtension has run. The group must have at least one entry, since its first one is the
    // face of the toggle.
    SceneObject* object = Node(parent, "Group", at);
    auto* manager = object->AddComponent<CompManager>();
    const Tile toggle = AddTile(object, "Toggle", {}, group.front());
    manager->m_ToggleImage = toggle.image;
    manager->m_ToggleBadge = toggle.badge;
    manager->m_Toggle = Node(toggle.object, "Selected");
    // Gold of the full 60 with a plate of 54 on top leaves a frame 3 wide. The gold has to be
    // added first.
    Patch(manager->m_Toggle, {}, Vec2(kPitch), kGold);
    Patch(manager->m_Toggle, {}, Vec2(kPitch - 6), Color::Hex(0x5646b8));
    manager->m_Extension = AddExtension(object, at, group);
    object->SetName(std::string(KindName(*manager->m_Extension->GetComponentInChildren<Comp>())));

    // Asked only now that the extension is in place. A group without variants gets no arrow.
    if (!manager->HasVariants()) return;
    // 56 / 2 - 7 puts the arrow at 21 right and 21 up, in the upper right corner of the tile.
    UISprite* more = Icon(toggle.object, "icon_right", Vec2(kTile / 2 - 7), 16);
    more->m_Color = kGold;
    more->m_SortingOrder = 3;
}

}  // namespace

void BuildPalette(SceneObject* plate, float height, EditorManager& editor) {
    // At the foot of the plate, with room above them for another row of groups.
    constexpr float kHintHeight = 50, kCaptionHeight = 46, kFootMargin = 12, kGap = 6;
    // Heights count downward from the top edge of the plate, so the foot is at -height. For a
    // height of 900 the middle of the hint is at 12 + 25 - 900 = -863, and that of the caption 54
    // higher, at -809.
    const float hintY = kFootMargin + kHintHeight / 2 - height;
    const float captionY = hintY + (kHintHeight + kCaptionHeight) / 2 + kGap;

    const std::pair<const char*, std::vector<Group>> sections[] = {
        {"Pieces", Pieces()},
        {"Floors", Floors()},
        {"Blockers and cages", Blockers()},
        {"Belts, creators and markers", Features()},
        {"Drop directions and focus", Marks()}};
    // Runs down the plate as the sections are laid out, and stands at the lower edge of what has
    // been placed. The 18 groups of pieces fill three rows, which takes it from -12 to -12 - 28 -
    // 180 = -220, where the next heading starts.
    float y = -12;
    for (const auto& [title, groups] : sections) {
        Heading(plate, title, {0, y - kHeadingHeight / 2 - 2}, kWidth - 6);
        y -= kHeadingHeight;
        for (size_t i = 0; i < groups.size(); ++i) {
            const auto column = static_cast<float>(i % kGroupsInRow);
            // Room for a row is taken when its first group comes, so a full last row adds no empty
            // one after it.
            if (column == 0) y -= kPitch;
            // The columns are centred on the plate: the first lies at 30 - 180 = -150, the sixth
            // at 150. As y is already the lower edge of the row, half a pitch is added back.
            AddGroup(plate, {(column + 0.5f) * kPitch - kWidth / 2, y + kPitch / 2}, groups[i]);
        }
    }

    Picture(plate, "pill", {0, captionY}, {kWidth, kCaptionHeight});
    UILabel* selected = Label(plate, "", {0, captionY},
                              OnDark(20, {kWidth - 40, kCaptionHeight - 10}, TextAlign::Centre, kWhite));
    // A null entry means that nothing is selected and empties the caption. The handler holds a
    // plain pointer to the label, which must live as long as the subscription.
    editor.SelectionChanged.Subscribe(
        selected, [selected](Comp* entry) { selected->SetText(entry ? entry->m_Caption : ""); });
    Label(plate, "Left button paints, right button deletes.\nRight-click a group for its variants.",
          {0, hintY}, OnDark(16, {kWidth, kHintHeight}));
}

}  // namespace EditorKit
