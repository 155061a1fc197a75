/*
 * Drives the real editor scene through the mouse, the keys and the buttons, as an author would, on
 * a scratch folder. The constructor registers the scenes with that folder, writes the stage's file
 * if it is given a text, and then opens the scene. Tests act through strokes and clicks, and read
 * the result from the editor's record in memory or, through Saved, from the file.
 */
#pragma once

#include "editor/CompManager.h"
#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "scenes/EditorScene.h"
#include "support/AppSession.h"
#include "support/Shell.h"

/// An author at the real editor scene, on a folder of stages of its own.
class EditorSession : public AppSession {
public:
    // Made after the base session, so the scenes can be registered with its path no earlier than
    // in the constructor's body.
    ScratchFolder folder;

    /// Opens the stage, whose file holds this text, or doesn't exist.
    explicit EditorSession(const std::optional<std::string>& text = {}, int stage = 1)
        : AppSession({.size = kEditorShape}), m_Stage(stage) {
        RegisterEditorScenes(GetEngine(), settings, services.clients,
                             {.folder = folder.Path(), .stage = stage});
        // Comes before Reopen, as the scene reads the file when it opens.
        if (text) Write(*text);
        Reopen();
    }

    // Loading is followed by a step so that the new scene is there when this returns. Edits that
    // were not saved are not carried over.
    void Reopen() {
        GetEngine().LoadScene(kEditorScene);
        Step();
    }

    std::string Path() const { return folder / fmt::format("A/{}.txt", m_Stage); }
    void Write(const std::string& text) const { EXPECT_TRUE(JFileMgr::File_Create_String(Path(), text)); }
    std::optional<std::string> FileText() const { return JFileMgr::File_Read_String(Path()); }
    /// Saves, and reads the file as the game does.
    Stage Saved() {
        // Clicks the real button, so the file changes as a side effect. If the file is missing or
        // doesn't parse, value() throws and the test fails.
        Click(Find("Save"));
        return DataManager::Deserialize<Stage>(FileText().value()).value();
    }

    // Looked up at each call, so no pointer to an editor is held across Reopen.
    static EditorManager& Editor() { return *EditorManager::Instance; }
    static Stage& Record() { return Editor().CSD; }
    static const std::string& Status() { return Editor().GetStatus().text; }
    static bool ShowsFailure() { return Editor().GetStatus().tone == EditorManager::Status::Tone::Failure; }
    static Vec2 PointOf(int cell) { return ScreenPoint(Editor().GetEBoard(cell)->Object()); }

    static void Select(Comp* entry) {
        EXPECT_NE(entry, nullptr);
        Editor().SetSelectComp(entry);
    }
    static void Select(PanelType type, int defence = 1) { Select(CompManager::GetPanelComp(type, defence)); }

    /// One drag through the cells.
    void Stroke(const std::vector<int>& cells, PointerButton button = PointerButton::Left) {
        // The list must not be empty. The first cell gets both the press and a move, so a stroke
        // of one cell is a press, a move on the spot and a release.
        Press(PointOf(cells.front()), button);
        for (int cell : cells) Move(PointOf(cell));
        Release();
    }
    void Paint(int cell) { Stroke({cell}); }
    void Erase(int cell) { Stroke({cell}, PointerButton::Right); }

    /// Such as "Default_Full Jam / Normal".
    static std::string Describe(int cell) {
        std::string text;
        // The panels come in the order of the cell's list, with the base first; a blank cell reads
        // "Default_Full / Normal".
        for (const PanelData& panel : Record().panels[cell].listinfo)
            text.append(NameOf(panel.paneltype)) += ' ';
        return text.append("/ ").append(NameOf(Record().items[cell]));
    }

private:
    int m_Stage;
};
