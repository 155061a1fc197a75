/*
 * Opens one stage, shows it in a grid of cells and writes it back on request. The cells keep a
 * pointer to the record CSD and change it in place, then report through CellChanged, which counts
 * anew and says that the changes aren't saved. The spawn toggles work otherwise: their values
 * reach CSD only when a save or a switch of view collects them. A file that can't be opened sets
 * m_FileFault, which stops each later save and outranks messages that aren't failures.
 */
#include "editor/EditorManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>

#include "data/DataManager.h"
#include "editor/CompManager.h"
#include "editor/DropEBoard.h"
#include "editor/EBoard.h"
#include "engine/scene/Engine.h"

namespace {

using enum EditorManager::Status::Tone;

constexpr const char* kUnsaved = "Changes not saved yet";
/// Of the members that a file holds in vain; the rest are counted.
constexpr size_t kMostNamed = 4;

std::string Listed(const std::vector<std::string>& names) {
    // Six names give four and "and 2 more"; four or fewer are listed in full.
    const size_t named = std::min(names.size(), kMostNamed);
    std::string text = fmt::format("{}", fmt::join(names.begin(), names.begin() + named, ", "));
    if (named < names.size()) text += fmt::format(" and {} more", names.size() - named);
    return text;
}

Stage BlankStage() {
    Stage stage;
    stage.panels.fill({{{PanelType::Default_Full, -1}}});
    stage.colors.fill(ColorType::Rnd);
    stage.defaultSpawnLine.fill(true);
    std::fill_n(stage.appearColor.begin(), MatchDefine::AppearColorMin, true);
    return stage;
}

bool HasOwnGravity(const Stage& stage) {
    return std::ranges::any_of(stage.DropDirs, [](const std::vector<DROP_DIR>& directions) {
        // True for a cell with a direction other than U: {U, L} has one U among two entries. An
        // empty list compares 0 with 0 and doesn't count.
        return std::ranges::count(directions, DROP_DIR::U) != std::ssize(directions);
    });
}

}  // namespace

void EditorManager::Start() {
    // The cells come first, because loading fills them and selecting switches their arrows.
    CreateCells();
    LoadStage();
    SetSelectComp(Object()->GetComponentInChildren<CompManager>()->ShowComp);
}

void EditorManager::CreateCells() {
    for (int index = 0; index < MatchDefine::CellCount; ++index) {
        auto* cell = EditorField->Instantiate(*EBoard_Prefab)->GetComponent<EBoard>();
        cell->INDEX = index;
        cell->X = index % MatchDefine::MaxX;
        cell->Y = index / MatchDefine::MaxX;
        cell->Object()->SetLocalPosition(Vec3(cell->X, -cell->Y, 0) * Vec3(CellWidth, CellHight, 0));
        // Cells are added in the order of INDEX, row by row, so GetEBoard can use INDEX as the
        // position in this list.
        m_ListEBoard.push_back(cell);
    }
}

EBoard* EditorManager::GetEBoard(int index) const {
    return index >= 0 && index < std::ssize(m_ListEBoard) ? m_ListEBoard[index] : nullptr;
}

void EditorManager::SetSelectComp(Comp* entry) {
    m_SelectComp = entry;
    const bool showsDirections = entry && entry->m_CompType == CompType::Drop;
    for (EBoard* cell : m_ListEBoard) cell->Drop_EBoard->Object()->SetActive(showsDirections);
    SelectionChanged.Raise(entry);
}

void EditorManager::LoadStage() {
    std::error_code error;
    // Only a file that is surely absent gives a blank stage. If the check itself fails, the code
    // goes on to read, so that an existing file isn't taken for a new one.
    if (!std::filesystem::exists(Path(), error) && !error) return NewStage();

    std::string reason = "it can't be read";
    m_Ignored.clear();
    const std::optional<std::string> text = JFileMgr::File_Read_String(Path());
    const std::optional<Stage> record =
        text ? DataManager::ParseDraft(*text, &reason, &m_Ignored) : std::nullopt;
    // A failed file still shows a default record, since the cells need one to point to.
    Show(record.value_or(Stage()));
    if (record && m_Ignored.empty()) return Tell(Plain, fmt::format("Opened {}", FileName()));
    if (record) {
        return Tell(Failure, fmt::format("Opened {}, but a stage has no {}: saving leaves {} out", FileName(),
                                         Listed(m_Ignored), m_Ignored.size() == 1 ? "it" : "them"));
    }
    // Stays set from here on: even NewStage doesn't lift it, so the file can't be overwritten in
    // this session.
    m_FileFault =
        fmt::format("{} is left as it is: {}. Mend or remove it, and start again.", FileName(), reason);
    Tell(Failure, *m_FileFault);
}

void EditorManager::NewStage() {
    m_Ignored.clear();
    Show(BlankStage());
    Tell(Plain, "A blank stage, not saved yet");
}

void EditorManager::Show(Stage record) {
    CSD = std::move(record);
    // Cells look up their directions by INDEX, so a shorter list is filled up with U and a longer
    // one is cut.
    CSD.DropDirs.resize(MatchDefine::CellCount, {DROP_DIR::U});
    for (EBoard* cell : m_ListEBoard) cell->Load(CSD);
    m_SpawnToggles.ToggleBoxLoad(CSD);
    TextInfoUpdate();
}

bool EditorManager::SaveStage() {
    // A click in the scene's first step comes before Start has opened the stage.
    if (m_ListEBoard.empty()) return false;
    if (m_FileFault) {
        Tell(Failure, "Not saved. " + *m_FileFault);
        return false;
    }
    // The toggles on show may hold changes that CSD doesn't have yet, so they are collected before
    // the file is written.
    m_SpawnToggles.ToggleBoxSave(CSD);
    // Derived at each save from the directions, so it can't disagree with them.
    CSD.isUseGravity = HasOwnGravity(CSD);
    if (!DataManager::SaveStage(m_Stage, CSD, m_Set, m_Folder)) {
        Tell(Failure, fmt::format("Saving failed: {} can't be written", Path()));
        return false;
    }
    if (m_Ignored.empty()) {
        Tell(Success, fmt::format("Saved {}", FileName()));
    } else {
        // The file was written and the result is still true; the Failure tone only draws attention
        // to what was left out.
        Tell(Failure,
             fmt::format("Saved {} without {}, which a stage doesn't have", FileName(), Listed(m_Ignored)));
    }
    return true;
}

void EditorManager::PlayGame() {
    // A stage that can't be saved isn't played, and one with a fault is saved but doesn't start
    // the scene.
    if (!SaveStage()) return;
    if (const auto fault = FindStageFault(CSD))
        return Tell(Failure, "Saved, but it can't be played: " + *fault);
    Engine::Current().LoadScene(m_PlayScene);
}

void EditorManager::SwitchSpawnView(bool toColumns) {
    // Must come before ToggleOn changes, or the values on show would be written into the lines of
    // the other view.
    m_SpawnToggles.ToggleBoxSave(CSD);
    m_SpawnToggles.ToggleOn = toColumns;
    m_SpawnToggles.ToggleBoxLoad(CSD);
}

void EditorManager::CellChanged() {
    TextInfoUpdate();
    Tell(Plain, kUnsaved);
}

void EditorManager::SpawnToggleChanged() {
    m_SpawnToggles.RefreshMasters();
    Tell(Plain, kUnsaved);
}

void EditorManager::Tell(Status::Tone tone, std::string text) {
    // While the file has a fault, news such as "not saved yet" gives way to it; another Failure
    // may still show.
    const bool isFaultMoreUrgent = m_FileFault && tone != Failure;
    m_Status = isFaultMoreUrgent ? Status{Failure, *m_FileFault} : Status{tone, std::move(text)};
    StatusChanged.Raise(m_Status);
}

std::string EditorManager::Path() const {
    return DataManager::StagePath(m_Stage, m_Set, m_Folder);
}

std::string EditorManager::FileName() const {
    return DataManager::StagePath(m_Stage, m_Set, "").substr(1);
}
