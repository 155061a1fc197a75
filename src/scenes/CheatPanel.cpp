/*
 * Builds the developers' panel as a tree of widgets and wires its keys to a Cheat component. The
 * digit keys type into one NumberField, and two of the commands read their stage number from it
 * when pressed. The rest call the Cheat component directly.
 */
#include "scenes/CheatPanel.h"

#include "engine/widgets/Collider.h"
#include "engine/widgets/UIAnchor.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UIPanel.h"
#include "scenes/Kit.h"
#include "ui/Cheat.h"
#include "ui/widgets/NumberField.h"

using namespace Kit;

namespace {

/// The panel is for developers, and speaks English only.
void KeyButton(SceneObject* grid, const std::string& caption, Vec2 size, Tone tone, Action onClick) {
    // The caption is both the object's name and its text, set directly instead of through a
    // TextId. The position stays at zero because the grid lays out its children.
    TextButton(grid, caption, {}, std::move(onClick), {.tone = tone, .size = size}).label->SetText(caption);
}

SceneObject* Grid(SceneObject* panel, float y, Vec2 cell, int columns) {
    SceneObject* grid = Node(panel, "Keys", {0, y});
    grid->AddComponent<UIGrid>(cell, columns);
    return grid;
}

}  // namespace

void BuildCheatPanel(SceneObject& uiRoot) {
    constexpr int kDepth = 7;
    constexpr Vec2 kSize{520, 680}, kDigit{92, 88}, kCommand{230, 88};
    SceneObject* root = uiRoot.CreateChild("Cheat", {0, 0, -10});
    root->AddComponent<UIPanel>(kDepth);
    auto* cheat = root->AddComponent<Cheat>();

    cheat->button = RoundButton(Anchored(root, "Edge", UIAnchor::kRight, {-42, -280}), "ShowCheats", {},
                                "icon_speed", Bind(cheat, &Cheat::ShowCheatUI), Tone::Grey, 80)
                        .object;
    SceneObject* panel = cheat->m_Panel = Picture(root, "plate", {-22, 0}, kSize)->Object();
    // Covers the whole plate, so that presses between the keys land on the panel and not on what
    // lies beneath.
    panel->AddComponent<Collider>(kSize);

    Label(panel, "Stage", {-160, 276}, Outlined(34, {130, 50}).Colored(kGold));
    SceneObject* well = Picture(panel, "well", {20, 276}, {200, 76})->Object();
    // The field sits on the label's own object, inside the well.
    auto* field = Label(well, "", {}, OnCream(44, {170, 64}))->Object()->AddComponent<NumberField>();
    RoundButton(panel, "Erase", {184, 276}, "icon_left", Bind(field, &NumberField::Erase), Tone::Red, 80);

    // Ten keys in five columns make two rows, each cell 2 units larger than its key.
    SceneObject* digits = Grid(panel, 138, kDigit + Vec2(2), 5);
    for (const char digit : std::string_view("1234567890")) {
        KeyButton(digits, std::string(1, digit), kDigit, Tone::Grey, Bind(field, &NumberField::Type, digit));
    }

    SceneObject* commands = Grid(panel, -138, kCommand + Vec2(6, 2), 2);
    // Captures the pointers by value, as the locals are gone by the time of a press. The text is
    // read then, not now.
    KeyButton(commands, "Start", kCommand, Tone::Green, [=] { cheat->StartStage(field->Text()); });
    KeyButton(commands, "Unlock", kCommand, Tone::Green, [=] { cheat->SetStage(field->Text()); });
    KeyButton(commands, "Previous", kCommand, Tone::Blue, Bind(cheat, &Cheat::PreviousStage));
    KeyButton(commands, "Next", kCommand, Tone::Blue, Bind(cheat, &Cheat::NextStage));
    KeyButton(commands, "Speed", kCommand, Tone::Blue, Bind(cheat, &Cheat::SpeedUpDown));
    KeyButton(commands, "Refresh map", kCommand, Tone::Blue, Bind(cheat, &Cheat::StageItemSet));
    KeyButton(commands, "Boom", kCommand, Tone::Red, Bind(cheat, &Cheat::Boom));
    // Calls the same method as the button at the edge.
    KeyButton(commands, "Hide", kCommand, Tone::Grey, Bind(cheat, &Cheat::ShowCheatUI));
}
