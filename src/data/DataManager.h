#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/Settings.h"
#include "data/Stage.h"
#include "data/TextFiles.h"

/// Turns records into JSON text and back. The records are Stage, ConveyerBeltInfo, MysteryData, S_TreeData,
/// StageSaveData and GameData.
class DataManager {
public:
    /// Gives the JSON text of a stage, or nothing when it has none.
    using StageSource = std::function<std::optional<std::string>(int stage)>;

    static constexpr std::string_view Path_Stage = "Assets/Data/Stage/";

    template <class T>
    static std::string Serialize(const T& record);
    /// Nothing, and a reason, when the text is no such record. Members that are missing or null keep their
    /// defaults, and so do a stage's row spawn lines when they are empty: every row stays open. A Stage is
    /// not checked for being playable; see ParseStage. A record that has FindFault must pass it.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text, std::string* reason = nullptr);

    /// Sets the members that the text holds in an existing record. After a failure some of them may be set.
    template <class T>
    static bool ReadInto(T& record, std::string_view text, std::string* reason);

    /// A stage that can be played, or null and the reason.
    static std::unique_ptr<Stage> ParseStage(std::string_view text, std::string* reason = nullptr);
    /// Reads the record afresh. When it can't be played: null, and the reason on standard error.
    static std::unique_ptr<Stage> LoadStage(int stage, int set = 0);
    /// Makes LoadStage read from there instead of the packaged stages; an empty source goes back to them.
    static void SetStageSource(StageSource source);
    /// The editor's file for a stage: set 0 is folder A under `root`.
    static std::string StagePath(int stage, int set, std::string_view root = Path_Stage);
    /// A stage as the editor opens it, which may be unplayable, read as the game reads it. `ignored` receives
    /// the members that the record doesn't have, by their paths, such as "limit_move" or
    /// "panels[3].listinfo[0].defense".
    static std::optional<Stage> ParseDraft(std::string_view text, std::string* reason = nullptr,
                                           std::vector<std::string>* ignored = nullptr);
    /// A stage as the editor saves it: without `isUseGravity` its row spawn lines are null, and so is an
    /// empty `addData`.
    static std::string SerializeDraft(const Stage& record);
    static bool SaveStage(int stage, const Stage& record, int set, std::string_view root = Path_Stage);

    /// With their totals computed. A table that can't be read has all-zero rows.
    static MysteryData LoadMysteryData(int set = 0);
    static S_TreeData LoadSTreeData(int set = 0);

    /// The text in the packaged archive of that name, such as "Table/Text".
    static std::optional<std::string> UnZipResource(std::string_view path, std::string_view password,
                                                    std::string* reason = nullptr);
    template <class T>
    static std::optional<T> LoadFromResourceZip(std::string_view path, std::string* reason = nullptr) {
        const auto text = UnZipResource(path, Settings::Current().resources.stagePassword, reason);
        return text ? Deserialize<T>(*text, reason) : std::nullopt;
    }

    template <class T>
    static std::optional<T> LoadFromPlayerPrefs(std::string_view key) {
        constexpr std::string_view kAbsent = "-1";
        const std::string text = SecurityPlayerPrefs::GetString(key, kAbsent);
        if (text == kAbsent) return std::nullopt;
        std::string reason;
        std::optional<T> record = Deserialize<T>(text, &reason);
        if (!record) Util::Debug::LogError("error Load Data " + std::string(key) + reason);
        return record;
    }
    template <class T>
    static void SaveToPlayerPrefs(std::string_view key, const T& record) {
        SecurityPlayerPrefs::SetString(key, Serialize(record));
    }
    template <class T>
    static bool SaveToFile(std::string path, const T& record) {
        return JFileMgr::File_Create_String(std::move(path), Serialize(record) + '\n');
    }
};
