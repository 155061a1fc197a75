/*
 * Loads the table into a map when the storage is built; from then on Get and Set touch only the
 * map, and Commit writes the changed keys in one transaction. Reading has a read-only connection
 * of its own, closed before a writing one is opened. Its result decides the rest: a damaged file
 * makes way for a new one, while another failure to read stops all writing for this run. Keys
 * whose write failed stay marked until a later Commit succeeds.
 */
#include "desktop/SqliteStorage.h"

#include <sqlite3.h>

#include <functional>
#include <utility>

#include "desktop/Complain.h"
#include "engine/Owned.h"

namespace fs = std::filesystem;

namespace {

using Statement = Owned<sqlite3_stmt*, sqlite3_finalize>;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";

/// SQLITE_ERROR: a database, but with some other table of that name.
bool MeansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

// An empty file counts as none. One whose size can't be found out counts as content, so it is
// treated as unreadable and not as new.
bool HasContent(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory
                 : size > 0;
}

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

std::string UriOf(const fs::path& file, std::string_view parameters) {
    std::string uri = "file:";
    // Every byte is escaped, "a" as %61, so a "?", "#" or "%" in the path can't be taken for part
    // of the URI's syntax.
    for (const char character : file.string()) uri += fmt::format("%{:02X}", static_cast<uint8_t>(character));
    return uri.append("?").append(parameters);
}

std::string TextAt(sqlite3_stmt* row, int column) {
    // Going by the length keeps a value with a zero byte whole. SQLite gives null for an empty
    // value, which becomes an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : "";
}

}  // namespace

/// A connection that remembers its first failure and does nothing after it. Closing it rolls back what is
/// open.
class SqliteStorage::Database {
public:
    Database(const fs::path& file, std::string_view parameters) {
        sqlite3* handle = nullptr;
        m_Result = sqlite3_open_v2(UriOf(file, parameters).c_str(), &handle,
                                   SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite can hand out a handle even when opening fails, and that one has to be closed too.
        m_Handle.reset(handle);
    }

    int Result() const { return m_Result; }

    /// Runs one statement with these texts for its parameters.
    void Run(const char* sql, std::initializer_list<std::string_view> texts = {},
             const std::function<void(sqlite3_stmt* row)>& onRow = {}) {
        sqlite3_stmt* prepared = nullptr;
        if (m_Result == SQLITE_OK) m_Result = sqlite3_prepare_v2(m_Handle.get(), sql, -1, &prepared, nullptr);
        // After an earlier failure this holds null, which sqlite3_finalize accepts.
        const Statement statement(prepared);
        if (m_Result != SQLITE_OK) return;

        // SQLite counts parameters from 1. SQLITE_STATIC makes no copy, so the texts must last
        // until the statement is finalized, at the end of this call.
        int parameter = 0;
        for (const std::string_view text : texts)
            sqlite3_bind_text64(prepared, ++parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        while ((m_Result = sqlite3_step(prepared)) == SQLITE_ROW) {
            if (onRow) onRow(prepared);
        }
        // SQLITE_DONE is the normal end. Anything else stays in m_Result and turns later calls
        // into nothing.
        if (m_Result == SQLITE_DONE) m_Result = SQLITE_OK;
    }

private:
    Owned<sqlite3*, sqlite3_close> m_Handle;
    int m_Result;
};

SqliteStorage::SqliteStorage(fs::path file) : m_File(std::move(file)) {
    if (HasContent(m_File)) Load();
}

SqliteStorage::~SqliteStorage() {
    // The last chance to save must not be spent on waiting for the next retry.
    m_CommitsToSkip = 0;
    Commit();
}

void SqliteStorage::Load() {
    const int result = ReadWithoutWriting();
    if (result == SQLITE_OK) return;
    // The reading may have stopped halfway, and part of the values must not pass for the whole.
    m_Values.clear();
    // After the move the file is free, and the first write creates a new one. Otherwise values
    // still work, but last only as long as this object.
    if (MeansDamage(result) && MoveAside()) return;
    m_IsOffLimits = true;
    Complain("can't read {} ({}); it is left as it is, and this game is not saved", m_File.string(),
             sqlite3_errstr(result));
}

/// Works in a read-only folder and on a full disk, and leaves a damaged file as it was found.
int SqliteStorage::ReadWithoutWriting() {
    // A log left by a killed game holds commits. Without locks, its index is kept in memory instead of a
    // file.
    const bool hasLog = HasContent(WithSuffix(m_File, "-wal"));
    Database database(m_File, hasLog ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1");
    // Must come before the first read: a log opened in normal mode would get its index file.
    database.Run("PRAGMA locking_mode = EXCLUSIVE");

    bool isSound = true, hasTable = false;
    database.Run("PRAGMA integrity_check(1)", {},
                 [&](sqlite3_stmt* row) { isSound = TextAt(row, 0) == "ok"; });
    database.Run("SELECT 1 FROM sqlite_schema WHERE name = 'prefs'", {},
                 [&](sqlite3_stmt*) { hasTable = true; });
    // A database without the table is sound and simply has no values yet; Write creates the table.
    if (hasTable) {
        database.Run("SELECT key, value FROM prefs", {},
                     [this](sqlite3_stmt* row) { m_Values[TextAt(row, 0)] = TextAt(row, 1); });
    }
    // The check reports damage as a row of text while the statement itself succeeds, so it has to
    // be turned into an error code here.
    return isSound ? database.Result() : SQLITE_CORRUPT;
}

bool SqliteStorage::MoveAside() const {
    std::error_code error;
    fs::path aside;
    // Takes the first free number, so earlier damaged files are kept: with prefs.sqlite.damaged-1
    // there, this one becomes prefs.sqlite.damaged-2.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = WithSuffix(m_File, fmt::format(".damaged-{}", number));

    fs::rename(m_File, aside, error);
    if (error) return false;
    // The log and its index go along, or SQLite would find them beside the new file. Either may
    // not exist, so errors don't count.
    for (const char* suffix : {"-wal", "-shm"})
        fs::rename(WithSuffix(m_File, suffix), WithSuffix(aside, suffix), error);
    Complain("{} is damaged and was moved to {}; starting afresh", m_File.string(),
             aside.filename().string());
    return true;
}

std::optional<std::string> SqliteStorage::Get(const std::string& key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? std::nullopt : std::optional(found->second);
}

void SqliteStorage::Set(const std::string& key, const std::string& value) {
    const auto [entry, isNew] = m_Values.try_emplace(key, value);
    // Setting the value a key already has causes no write.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    m_Unwritten.insert(key);
}

void SqliteStorage::Commit() {
    if (m_IsOffLimits || (m_Unwritten.empty() && !m_WantsSync)) return;
    // After a failure this starts at 60: the next 59 commits return here and the 60th tries again.
    if (m_CommitsToSkip > 0 && --m_CommitsToSkip > 0) return;

    const int result = Write();
    if (result == SQLITE_OK) {
        m_Unwritten.clear();
        m_WantsSync = m_IsFailing = false;
        return;
    }
    // Closing drops the unfinished transaction and the remembered failure, so the next try starts
    // with a new connection. m_Unwritten is kept for it.
    m_Database.reset();
    m_CommitsToSkip = kRetryInterval;
    if (!std::exchange(m_IsFailing, true))
        Complain("can't write {} ({}); the game goes on and keeps trying", m_File.string(),
                 sqlite3_errstr(result));
}

int SqliteStorage::Write() {
    if (!m_Database) {
        m_Database = std::make_unique<Database>(m_File, "mode=rwc");
        m_Database->Run("PRAGMA journal_mode = WAL");
        // With a log, NORMAL doesn't wait for the disk at each commit. A power cut can cost the
        // latest commits, but doesn't damage the file.
        m_Database->Run("PRAGMA synchronous = NORMAL");
        m_Database->Run(kCreateTable);
    }
    // No result is checked in between, because the connection does nothing after its first
    // failure. If one REPLACE fails, COMMIT is not run either, so the keys are written together or
    // not at all.
    m_Database->Run("BEGIN IMMEDIATE");
    for (const std::string& key : m_Unwritten)
        m_Database->Run("REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, m_Values[key]});
    m_Database->Run("COMMIT");
    // A checkpoint puts the log on the disk, with every commit since the last one.
    if (m_WantsSync) m_Database->Run("PRAGMA wal_checkpoint(PASSIVE)");
    return m_Database->Result();
}
