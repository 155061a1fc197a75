// The stage editor with a coach, who looks at the scene but touches nothing. Each time the editor opens, it
// prints where its controls are, in window pixels, one to a line as "X Y /PATH": the names of the control and
// of the objects above it, such as "/Editor/Interface/Root/Editor/Palette/Warp_In/Toggle". The cells come as
// "X Y cell COLUMN ROW", and the line "ready" ends the list. Controls that are hidden, such as the variants
// of a group, are listed where they show.

#include <iostream>

#include "desktop/Program.h"
#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Collider.h"
#include "scenes/EditorScene.h"

namespace {

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : "";
}

class Coach final : public Component {
public:
    void Update() override {
        const EditorManager* editor = EditorManager::Instance;
        // Null while a stage is tried.
        if (!editor) m_HasTold = false;
        if (!editor || m_HasTold || !editor->GetEBoard(0)) return;
        m_HasTold = true;
        m_Camera = Engine::Current().Root()->GetComponentInChildren<Camera>();
        Tell(*m_Camera->Object());
        for (int index = 0; index < MatchDefine::CellCount; ++index) {
            const EBoard& cell = *editor->GetEBoard(index);
            std::cout << Pixel(cell.Object()->Position()) << " cell " << cell.X << ' ' << cell.Y << '\n';
        }
        std::cout << "ready" << std::endl;
    }

private:
    std::string Pixel(Vec3 world) const {
        const Vec2 point = m_Camera->WorldToScreen(world);
        return fmt::format("{:.0f} {:.0f}", point.x, Screen::Size().y - point.y);
    }

    void Tell(const SceneObject& object) const {
        if (const Collider* collider = object.GetRoles().collider; collider && !object.GetComponent<EBoard>())
            std::cout << Pixel(object.WorldTransform().Apply(collider->m_Centre)) << ' ' << PathOf(object)
                      << '\n';
        for (const SceneObject* child : object.Children()) Tell(*child);
    }

    bool m_HasTold = false;
    const Camera* m_Camera = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    constexpr int kLastStage = 9999;
    EditorOptions options{.folder = "."};
    const auto start = [&options](Engine& engine, const Settings& settings, const ServiceClients& clients) {
        RegisterEditorScenes(engine, settings, clients, options);
        engine.LoadScene(kEditorScene);
        engine.PersistentRoot()->AddComponent<Coach>();
    };
    return RunProgram(
        {.title = "Kelvari stage editor",
         .description = "The stage editor, with a coach who tells where its controls are.",
         .shape = kEditorShape,
         .options = {{"--stage", "The stage to edit (default 1)", &options.stage, 1, kLastStage}},
         .folderOptions = {{"--stage-dir", "Holds the folders of the data sets", &options.folder}},
         .dataSubfolder = "editor",
         .start = start},
        argc, argv);
}
