/*
 * Builds the stage editor's scene and registers it beside the game's scenes. BuildEditorScene
 * creates the EditorManager, gives it the options, and then lays out the palette, grid, spawn
 * lines, summary, buttons and status line around it. Widgets that the manager works with are
 * stored in its fields; in the other direction, toggles and buttons call its methods, and the
 * summary and status labels subscribe to its events. The manager must therefore exist before any
 * of these parts are built.
 */
#include "scenes/EditorScene.h"

#include <fmt/format.h>

#include "editor/DropEBoard.h"
#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UIToggle.h"
#include "scenes/BoardKit.h"
#include "scenes/EditorSceneKit.h"
#include "scenes/PanelTemplates.h"
#include "scenes/Scenes.h"

using namespace Kit;
using namespace EditorKit;

SceneObject* EditorKit::Plate(SceneObject* parent, std::string name, Vec2 top, Vec2 size) {
    SceneObject* plate = Node(parent, std::move(name), top);
    // The node marks the middle of the plate's top edge, so the picture's centre goes half the
    // height down. Whatever is placed on a plate counts its y downwards from that edge, in
    // negative numbers.
    Picture(plate, "plate", {0, -size.y / 2}, size);
    return plate;
}

UISprite* EditorKit::Patch(SceneObject* parent, Vec2 at, Vec2 size, Color color) {
    UISprite* patch = Picture(parent, "white", at, size);
    patch->m_Color = color;
    return patch;
}

Look EditorKit::OnDark(float size, Vec2 box, TextAlign align, Color color) {
    return {{.size = size, .box = box, .align = align}, color};
}

UILabel* EditorKit::Heading(SceneObject* parent, std::string text, Vec2 at, float width) {
    return Label(parent, std::move(text), at, OnDark(20, {width, 30}, TextAlign::Left, kGold));
}

namespace {

constexpr float kCell = EditorManager::CellWidth;
/// The palette on the left and the controls on the right, as the middle of the right one's top edge.
constexpr Vec2 kSideTop{592, 438};
// The inside leaves a margin of 20 at either side of the plate.
constexpr float kSideWidth = 396, kSideInside = 356;

// The grid

/// Sorting orders within a cell. Pictures may reach into their neighbours, so each has its own.
enum CellOrder { kFloor = 1, kStele, kGoalFloor, kBlocker, kPiece, kCage, kMarker, kFocus };

UISprite* CellImage(SceneObject* parent, int order, std::string_view sprite = {}) {
    UISprite* image = Icon(parent, sprite, {}, kCell, "Board");
    image->m_SortingOrder = order;
    return image;
}

DropEBoard* BuildDropOverlay(SceneObject* cell) {
    SceneObject* object = Node(cell, "Drop");
    auto* overlay = object->AddComponent<DropEBoard>();
    // The dark patch and the marks lie above the cell's text, with the marks one order higher, so
    // the overlay covers the whole cell.
    Patch(object, {}, Vec2(kCell - 2), kNight.WithAlpha(0.55f))->m_SortingOrder = kAboveText;
    for (const DropMark& mark : kDropMarks) {
        UISprite* image = Icon(object, mark.sprite, mark.placeOnCell, 38, mark.atlas);
        image->m_SortingOrder = kAboveText + 1;
        // Mark gives a pointer to the member for this direction, so the table fills the overlay's
        // fields without a case for each.
        overlay->*DropEBoard::Mark(mark.direction) = image->Object();
    }
    return overlay;
}

void BuildCell(SceneObject& object) {
    auto* cell = object.AddComponent<EBoard>();
    object.AddComponent<Collider>(Vec2(kCell));
    // Two units short of the cell, which leaves a thin gap between the patches of neighbours.
    Patch(&object, {}, Vec2(kCell - 2), kBlack.WithAlpha(0.5f));
    cell->Ground_Img = Patch(&object, {}, Vec2(kCell), Color::Hex(0x8d86e8));

    cell->DPanel_Img = CellImage(&object, kFloor);
    cell->SPanel_Img = CellImage(&object, kStele);
    cell->MPanel_Img = CellImage(&object, kGoalFloor);
    cell->BPanel_Img = CellImage(&object, kBlocker);
    cell->FPanel_Img = CellImage(&object, kCage);
    cell->WPanel_Img = CellImage(&object, kMarker);
    cell->Item_Img = CellImage(&object, kPiece);
    cell->Etc_Img = CellImage(&object, kFocus);
    // The image is moved to the side inside a node of its own. Turning that node swings the belt's
    // end round the middle of the cell, where turning the image would only spin it in place.
    cell->BPanel_Img_Sub = CellImage(Node(&object, "BeltEnd"), kMarker, "belt_end");
    cell->BPanel_Img_Sub->Object()->SetLocalPosition({-30, 0, 0});

    cell->Item_Text = Label(&object, "", {24, -22}, Outlined(20, {}));
    cell->SPanel_Text = Label(&object, "", {-22, 26}, Outlined(17, {34, 0}).Colored(Color::Hex(0x8ff0ff)));
    cell->WPanel_Text = Label(&object, "", {}, Outlined(30, {60, 0}).Colored(kGold));
    cell->Drop_EBoard = BuildDropOverlay(&object);

    cell->D_Panel1 = BoardKit::Art("panel_floor_01");
    cell->D_Panel2 = BoardKit::Art("panel_floor_02");
    cell->ConveyerBelt1 = BoardKit::Art("panel_belt_straight");
    cell->ConveyerBelt2 = BoardKit::Art("panel_belt_corner");
}

void BuildGrid(SceneObject* canvas, EditorManager& editor) {
    constexpr float kTop = 384, kRulerRoom = 36, kRim = 14;
    // Room for the ruler on one side, the cells, and a rim on the other. The plate is square, and
    // MaxX serves for the rows as well.
    constexpr float kSide = kRulerRoom + MatchDefine::MaxX * kCell + kRim;
    constexpr float kToFirstCell = kRulerRoom + kCell / 2, kToRuler = kCell / 2 + 15;
    SceneObject* plate = Plate(canvas, "Grid", {0, kTop}, Vec2(kSide));
    // The field's origin is the centre of the first cell, at the upper left. From the plate's top
    // middle that is half a side left, then the ruler and half a cell in, and as much down.
    editor.EditorField = Node(plate, "EditorField", {kToFirstCell - kSide / 2, -kToFirstCell});
    editor.EBoard_Prefab = MakeTemplate("EBoard", BuildCell);
    for (int line = 0; line < MatchDefine::MaxX; ++line) {
        const float along = kCell * static_cast<float>(line);
        // Two labels for each number: a column's above the first row, and a row's to the left of
        // the first column. Rows grow downwards, hence the minus.
        for (const Vec2 at : {Vec2(along, kToRuler), Vec2(-kToRuler, -along)})
            Label(editor.EditorField, std::to_string(line), at, OnDark(16, {}));
    }
}

// The controls

UIToggle* AddToggle(SceneObject* parent, std::string name, Vec2 at, float side, Color color) {
    SceneObject* object = Node(parent, std::move(name), at);
    object->AddComponent<Collider>(Vec2(side));
    Patch(object, {}, Vec2(side - 4), color);
    auto* toggle = object->AddComponent<UIToggle>();
    toggle->m_Mark = Icon(object, "tick", {}, side - 4)->Object();
    return toggle;
}

void BuildSpawnSwitch(SceneObject* plate, EditorManager& editor) {
    constexpr Vec2 kSize{96, 40};
    // Puts the switch's right edge on the inner margin: x is (356 - 96) / 2 = 130, and its right
    // edge 178, half of 356.
    SceneObject* object = Node(plate, "ToggleSwitch", {(kSideInside - kSize.x) / 2, -36});
    object->AddComponent<Collider>(kSize);
    Picture(object, "button_blue", {}, kSize);
    UILabel* text = Label(object, "", {0, 2}, Outlined(22, kSize));
    text->Object()->SetName("XroY");
    editor.m_SpawnToggles.ToggleSwitchText = text;
    auto* toggle = object->AddComponent<UIToggle>();
    // Set before the callback is attached, so the starting state can't reach the editor while the
    // scene is still being built.
    toggle->SetOn(true);
    toggle->m_OnChange = [&editor](bool toColumns) { editor.SwitchSpawnView(toColumns); };
}

void BuildSpawnLines(SceneObject* plate, EditorManager& editor) {
    constexpr float kPitch = 31, kRowPitch = 35, kIconX = -162, kFirstX = -124, kMasterX = 163, kRulerY = -72;
    // By TOGGLE_TYPE.
    constexpr const char* kSprites[] = {"item_01",           "item_food_01",     "item_spiral",
                                        "item_donut",        "item_timebomb_01", "item_mystery_05",
                                        "item_chameleon_04", "item_key_02"};
    constexpr const char* kRowNames[] = {"DefaultDropSpawn",   "FoodDropSpawn",     "SpiralDropSpawn",
                                         "DonutDropSpawn",     "TimeBombDropSpawn", "MysterytDropSpawn",
                                         "ChameleonDropSpawn", "KeyDropSpawn"};
    Heading(plate, "Spawn lines", {0, -34}, kSideInside);
    BuildSpawnSwitch(plate, editor);
    const auto xOf = [](int line) { return kFirstX + kPitch * static_cast<float>(line); };
    for (int i = 0; i < MatchDefine::MaxX; ++i)
        Label(plate, std::to_string(i), {xOf(i), kRulerY}, OnDark(15, {}));
    Label(plate, "all", {kMasterX, kRulerY}, OnDark(15, {}));

    SceneObject* masters = Node(plate, "AllCheckGroups");
    float y = kRulerY + 6;
    // The kind's position indexes the sprites, the row names and the master toggles alike. A new
    // TOGGLE_TYPE needs an entry in both arrays above, in the same place, or the lookups read the
    // wrong row or run past the end.
    for (const auto& [kind, name] : kMembers<TOGGLE_TYPE>) {
        // Lowers y before using it, so the first row is at -66 - 35 = -101 and the eighth at -346.
        // The master toggle below uses the same y.
        SceneObject* row = Node(plate, kRowNames[PositionOf(kind)], {0, y -= kRowPitch});
        Icon(row, kSprites[PositionOf(kind)], {kIconX, 0}, 33, "Board")->m_SortingOrder = kPiece;
        SpawnToggles& toggles = editor.m_SpawnToggles;
        for (int i = 0; i < MatchDefine::MaxX; ++i) {
            UIToggle* toggle = AddToggle(row, std::to_string(i), {xOf(i), 0}, kPitch, kPale.WithAlpha(0.2f));
            // The toggle's new state isn't passed on; the editor is only told that something
            // changed.
            toggle->m_OnChange = [&editor](bool) { editor.SpawnToggleChanged(); };
            toggles.ListOf(kind)[i] = toggle;
        }
        // A reference to the slot, so that the assignment below stores the toggle in the editor's
        // list.
        UIToggle*& master = toggles.m_AllCheckToggles[PositionOf(kind)];
        // The masters hang on a node at the plate's origin and not on the row, so they need the
        // row's y themselves.
        master = AddToggle(masters, std::string(name), {kMasterX, y}, kPitch, kPale.WithAlpha(0.4f));
        // Takes a copy of the kind, which the callback needs long after this loop has ended. The
        // master is applied first, and the editor hears of the change afterwards.
        master->m_OnChange = [&editor, which = kind](bool) {
            editor.m_SpawnToggles.clickAllCheckToggle(which);
            editor.SpawnToggleChanged();
        };
    }
}

// The summary

constexpr size_t kTextInfoRowsThatFit = 12;
constexpr float kTextInfoTop = -56, kTextInfoRowPitch = 26, kTextInfoCountWidth = 40;
/// A name and a count for each line.
using TextInfoLabels = std::vector<std::pair<UILabel*, UILabel*>>;

/// One column while the lines fit, then two, which shrink as they fill.
void DrawTextInfo(const EditorManager& editor, const TextInfoLabels& labels) {
    std::vector<TextInfoLine> lines = editor.Dic_TextInfo_Item;
    lines.insert(lines.end(), editor.Dic_TextInfo_Panel.begin(), editor.Dic_TextInfo_Panel.end());
    // At least twelve rows, and more once two columns of twelve are full: 20 lines keep 12 rows,
    // while 30 take 15.
    const size_t rows = std::max(kTextInfoRowsThatFit, (lines.size() + 1) / 2);
    // Keeps the column's height at 26 * 12 = 312 whatever the number of rows: 15 rows get a pitch
    // of 20.8.
    const float pitch = kTextInfoRowPitch * kTextInfoRowsThatFit / static_cast<float>(rows);
    const float width = lines.size() > rows ? kSideInside / 2 - 8 : kSideInside;
    // Goes over the labels and not the lines, so that those left from a longer summary are
    // blanked.
    for (size_t i = 0; i < labels.size(); ++i) {
        const auto [name, count] = labels[i];
        name->SetText(i < lines.size() ? lines[i].name : "");
        count->SetText(i < lines.size() ? std::to_string(lines[i].count) : "");
        name->m_Style.size = count->m_Style.size = pitch * 0.7f;
        name->m_Style.box.x = width - kTextInfoCountWidth;
        count->m_Style.box.x = width;

        // One column is centred at 0. Two are 170 wide each and centred at -93 and 93, the first
        // taking the lines below `rows`.
        const Vec3 at((kSideInside - width) / (i < rows ? -2.0f : 2.0f),
                      kTextInfoTop - pitch * (static_cast<float>(i % rows) + 0.5f), 0);
        // The name's box is 40 narrower than the column. Moving it 20 to the left keeps its left
        // edge in line and leaves the right end to the count.
        name->Object()->SetLocalPosition(at - Vec3(kTextInfoCountWidth / 2, 0, 0));
        count->Object()->SetLocalPosition(at);
    }
}

void BuildTextInfo(SceneObject* plate, EditorManager& editor) {
    // A pair of labels for every member of both enums, made once. DrawTextInfo then only changes
    // them and never creates any.
    constexpr size_t kMostLines = kMembers<ItemType>.size() + kMembers<PanelType>.size();
    Heading(plate, "On this stage", {0, -32}, kSideInside);
    TextInfoLabels labels;
    while (labels.size() < kMostLines) {
        labels.emplace_back(Label(plate, "", {}, OnDark(0, {}, TextAlign::Left, kWhite)),
                            Label(plate, "", {}, OnDark(0, {}, TextAlign::Right, kGold)));
    }
    // The callback keeps its own copy of the label pointers, since the vector here ends with this
    // function.
    editor.TextInfoChanged.Subscribe(labels.front().first,
                                     [labels](const EditorManager& counts) { DrawTextInfo(counts, labels); });
}

void BuildButtons(SceneObject* canvas, EditorManager& editor) {
    constexpr Vec2 kSize{128, 84};
    const std::tuple<const char*, Tone, Action> buttons[] = {
        {"New", Tone::Red, Bind(&editor, &EditorManager::NewStage)},
        {"Save", Tone::Blue, Bind(&editor, &EditorManager::SaveStage)},
        {"Play", Tone::Green, Bind(&editor, &EditorManager::PlayGame)}};
    // Lines the first button up with the plate's left edge: 592 - 134 = 458. Steps of 134 put the
    // others at 592 and 726, and the last ends at the plate's right edge, 790. The lower edge
    // comes to -438, level with the palette's.
    Vec2 at(kSideTop.x - (kSideWidth - kSize.x) / 2, kSize.y / 2 - kSideTop.y);
    for (const auto& [name, tone, action] : buttons) {
        TextButton(canvas, name, at, action, {.tone = tone, .size = kSize, .sound = ""}).label->SetText(name);
        at.x += (kSideWidth - kSize.x) / 2;
    }
}

void BuildStatus(SceneObject* canvas, EditorManager& editor) {
    // By Status::Tone.
    static constexpr Color kColors[] = {kPale, Color::Hex(0x9dffb0), Color::Hex(0xffa3a3)};
    // Tall enough for two lines, which a long list of members that a stage doesn't have takes.
    constexpr Vec2 kAt{0, -419}, kSize{770, 56};
    Picture(canvas, "pill", kAt, kSize);
    UILabel* label = Label(canvas, "", kAt, OnDark(20, kSize - Vec2(44, 10)).Wrapped());
    // The tone is used as an index into kColors, so that array must keep the enum's order and
    // length.
    editor.StatusChanged.Subscribe(label, [label](const EditorManager::Status& status) {
        label->SetText(status.text);
        label->m_Color = kColors[static_cast<int>(status.tone)];
    });
}

void BuildEditorScene(SceneObject& root, const EditorOptions& options) {
    CurrentDevice().display.Confine(std::nullopt);
    BuildPanelManager(*root.CreateChild("Managers"));

    SceneObject* interface = root.CreateChild("Interface");
    interface->AddComponent<Camera>();
    SceneObject* uiRoot = interface->CreateChild("Root");
    uiRoot->AddComponent<UIRoot>();
    // The screen in interface units: the height always comes to kReferenceHeight, and the width
    // follows the screen's shape.
    const Vec2 screen = Screen::Size() * UIRoot::kReferenceHeight / Screen::Size().y;

    auto* land = Node(uiRoot, "Land")->AddComponent<UISprite>("Backdrop", "backdrop_0");
    // The larger ratio makes the backdrop cover the screen, cutting off what sticks out.
    land->m_Size *= std::max(screen.x / land->m_Size.x, screen.y / land->m_Size.y);
    land->m_Color = Color::Hex(0x8a84b0);

    SceneObject* canvas = Node(uiRoot, "Editor");
    // The smaller ratio, in contrast, fits the whole editor in and leaves room at the sides or
    // above and below.
    canvas->SetLocalScale(std::min(screen.x / kEditorShape.x, screen.y / kEditorShape.y));
    EditorManager& editor = *canvas->AddComponent<EditorManager>();
    // The options go in before the parts are built, since the builders receive this editor.
    editor.m_Folder = options.folder;
    editor.m_Stage = options.stage;
    editor.m_Set = options.set;
    editor.m_PlayScene = kPlayScene;

    // Set 0 shows as A, 1 as B and so on.
    Label(canvas, fmt::format("Stage {}, set {:c}", options.stage, 'A' + options.set), {0, 416},
          Outlined(34, {}));
    constexpr float kPaletteHeight = 2 * kSideTop.y;
    BuildPalette(Plate(canvas, "Palette", {-kSideTop.x, kSideTop.y}, {kSideWidth, kPaletteHeight}),
                 kPaletteHeight, editor);
    BuildGrid(canvas, editor);
    // The plate ends at 438 - 382 = 56, and the summary starts at 46, which leaves a gap of 10.
    // The summary in turn ends at -344, 10 above the buttons.
    BuildSpawnLines(Plate(canvas, "CheckGroups", kSideTop, {kSideWidth, 382}), editor);
    BuildTextInfo(Plate(canvas, "TextInfo", kSideTop - Vec2(0, 392), {kSideWidth, 390}), editor);
    BuildButtons(canvas, editor);
    BuildStatus(canvas, editor);
}

}  // namespace

void RegisterEditorScenes(Engine& engine, const Settings& settings, const ServiceClients& clients,
                          const EditorOptions& options) {
    // The game's scenes are registered with the edited stage as their start, read from its file,
    // and with the editor as the scene that follows it. A trial game thus plays what was last
    // saved there and comes back here.
    RegisterScenes(
        engine, settings, clients,
        {.isPlayFromEditor = true,
         .useTutorial = false,
         .askConsent = false,
         .startStage = options.stage,
         .stageSource = StageFromFile(DataManager::StagePath(options.stage, options.set, options.folder)),
         .sceneAfterStage = kEditorScene});
    // Copies the options, so the scene can be built at any later time, after the caller's own are
    // gone.
    engine.RegisterScene(kEditorScene, [options](SceneObject& root) { BuildEditorScene(root, options); });
}
