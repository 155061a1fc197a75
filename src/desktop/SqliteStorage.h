#pragma once

#include <filesystem>
#include <set>
#include <unordered_map>

#include "engine/device/Device.h"

/// The player's values in an SQLite file, read once and kept in memory. The game goes on whatever happens to
/// the file: a damaged one is moved aside, and writes that fail are reported once and tried again.
class SqliteStorage final : public Storage {
public:
    /// The commits that pass before a failed write is tried again.
    static constexpr int kRetryInterval = 60;

    explicit SqliteStorage(std::filesystem::path file);
    ~SqliteStorage() override;

    std::optional<std::string> Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
    void Commit() override;
    void RequestSync() override { m_WantsSync = true; }

private:
    class Database;

    void Load();
    int ReadWithoutWriting();
    bool MoveAside() const;
    int Write();

    std::filesystem::path m_File;
    /// Null until there is something to write, and after a failure.
    std::unique_ptr<Database> m_Database;
    std::unordered_map<std::string, std::string> m_Values;
    std::set<std::string> m_Unwritten;
    /// The file may hold progress that could not be read, so it is not written to.
    bool m_IsOffLimits = false;
    bool m_WantsSync = false;
    bool m_IsFailing = false;
    int m_CommitsToSkip = 0;
};
