#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Stage.h"
#include "editor/SpawnToggles.h"
#include "editor/TextInfo.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

class Comp;
class EBoard;

/// The root of the stage editor. It keeps the record of one stage, which its cells change; the file changes
/// only on SaveStage and PlayGame.
class EditorManager final : public Component {
public:
    /// The last thing that the author was told.
    struct Status {
        enum class Tone { Plain, Success, Failure };

        Tone tone = Tone::Plain;
        std::string text;
    };

    static inline EditorManager* Instance = nullptr;
    static constexpr float CellWidth = 80, CellHight = 80;

    TemplatePtr EBoard_Prefab;
    /// The parent of the cells, at the centre of the first.
    SceneObject* EditorField = nullptr;
    SpawnToggles m_SpawnToggles;
    /// Holds a folder for each data set.
    std::string m_Folder;
    int m_Set = 0;
    int m_Stage = 1;
    /// The scene that tries the saved file.
    std::string m_PlayScene;

    Event<Comp*> SelectionChanged;
    Event<const EditorManager&> TextInfoChanged;
    Event<const Status&> StatusChanged;

    Stage CSD;
    /// How many cells hold each kind, in the order first met: the pieces but the plain ones, and the panels
    /// but the floor.
    std::vector<TextInfoLine> Dic_TextInfo_Item, Dic_TextInfo_Panel;

    Comp* SelectComp() const { return m_SelectComp; }
    void SetSelectComp(Comp* entry);
    /// Null outside the grid.
    EBoard* GetEBoard(int index) const;
    const Status& GetStatus() const { return m_Status; }

    /// Blanks the record, and leaves the file as it is.
    void NewStage();
    /// Also saves a stage that can't be played yet.
    bool SaveStage();
    void PlayGame();
    /// Makes the spawn toggles show the columns, or else the rows.
    void SwitchSpawnView(bool toColumns);
    void CellChanged();
    void SpawnToggleChanged();

    void Awake() override { Publish(Instance); }
    void Start() override;

private:
    void CreateCells();
    void LoadStage();
    void Show(Stage record);
    /// Counts the cells afresh.
    void TextInfoUpdate();
    void SetTextInfo(ItemType kind);
    void SetTextInfo(PanelType kind);
    void Tell(Status::Tone tone, std::string text);
    std::string Path() const;
    /// The path within the folder.
    std::string FileName() const;

    std::vector<EBoard*> m_ListEBoard;
    Comp* m_SelectComp = nullptr;
    Status m_Status;
    /// Why the file could not be opened. Such a file is never written over.
    std::optional<std::string> m_FileFault;
    /// The members of the opened file that a stage doesn't have, which every save leaves out.
    std::vector<std::string> m_Ignored;
};
