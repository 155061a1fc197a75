/*
 * Loads stages and weight tables from zipped resources and writes the editor's stage files. Stage
 * text comes from a replaceable source or from the packaged archive, then has to pass parsing and
 * a check for playability before a caller receives it. Failures travel upward as an empty result
 * with a text in `reason`; LoadStage prints that text, while the weight tables fall back to
 * defaults.
 */
#include "data/DataManager.h"

#include <fmt/format.h>

#include "data/Parsing.h"
#include "engine/scene/Engine.h"

namespace {

// Shared by all callers in the process; while it is empty, StageText reads the packaged archives.
DataManager::StageSource s_StageSource;

std::optional<std::string> StageText(int stage, std::string* reason) {
    if (!s_StageSource) {
        return DataManager::UnZipResource(fmt::format("Data/Stage/{}", stage),
                                          Settings::Current().resources.stagePassword, reason);
    }
    auto text = s_StageSource(stage);
    // A source returns no explanation of its own, so one is supplied here for LoadStage to print.
    return text ? text : Refuse(reason, "the record can't be read");
}

template <class Table>
Table LoadWeights(std::string_view name) {
    auto loaded = DataManager::LoadFromResourceZip<Table>(fmt::format("Data/Stage/Item/{}", name));
    if (!loaded) Util::Debug::Log(fmt::format("{}.txt not exist", name));
    Table table = std::move(loaded).value_or(Table());
    // Runs on the default table too, so callers get computed totals whether or not the load
    // succeeded.
    table.InitTotal();
    return table;
}

}  // namespace

std::optional<std::string> DataManager::UnZipResource(std::string_view path, std::string_view password,
                                                      std::string* reason) {
    const auto archive = CurrentDevice().resources.Read(fmt::format("{}.zip", path));
    return archive ? ZipManager::UnZipText(*archive, password, reason)
                   : Refuse(reason, "the resource is missing");
}

std::unique_ptr<Stage> DataManager::ParseStage(std::string_view text, std::string* reason) {
    std::optional<Stage> stage = Deserialize<Stage>(text, reason);
    if (!stage) return nullptr;
    // Text can parse as a Stage and still be unplayable, so this second gate comes before the
    // record is moved to the heap.
    if (auto fault = FindStageFault(*stage)) {
        Refuse(reason, std::move(*fault));
        return nullptr;
    }
    return std::make_unique<Stage>(std::move(*stage));
}

std::unique_ptr<Stage> DataManager::LoadStage(int stage, int /*set*/) {
    std::string reason;
    const auto text = StageText(stage, &reason);
    std::unique_ptr<Stage> record = text ? ParseStage(*text, &reason) : nullptr;
    if (!record) fmt::print(stderr, "Stage {} can't be played: {}\n", stage, reason);
    return record;
}

void DataManager::SetStageSource(StageSource source) {
    s_StageSource = std::move(source);
}

std::string DataManager::StagePath(int stage, int set, std::string_view root) {
    // Set 1 and stage 12 under the default root give "Assets/Data/Stage/B/12.txt"; the slash is
    // added only when the root doesn't end in one.
    return fmt::format("{}{}{:c}/{}.txt", root, root.ends_with('/') ? "" : "/", 'A' + set, stage);
}

bool DataManager::SaveStage(int stage, const Stage& record, int set, std::string_view root) {
    return JFileMgr::File_Create_String(StagePath(stage, set, root), SerializeDraft(record) + '\n');
}

MysteryData DataManager::LoadMysteryData(int /*set*/) {
    return LoadWeights<MysteryData>("MysteryData");
}

S_TreeData DataManager::LoadSTreeData(int /*set*/) {
    return LoadWeights<S_TreeData>("S_TreeData");
}
