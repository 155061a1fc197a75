/*
 * Puts the preference storage through kills, damaged files, a full disk and a read-only folder,
 * and checks who holds a data folder. Put and Stored open a storage of their own for each call, so
 * a value passes from one to the other through the file and not through memory. Crashes are played
 * in a forked child that kills itself, after which the parent opens the file and looks at what is
 * left.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "data/TextFiles.h"
#include "desktop/DataFolder.h"
#include "desktop/SqliteStorage.h"
#include "support/Shell.h"

namespace fs = std::filesystem;

namespace {

class Store : public testing::Test {
protected:
    // The storage is a temporary that closes at the end of the statement. No Commit is called, so
    // closing has to write the value.
    void Put(const std::string& key, const std::string& value) const { SqliteStorage(file).Set(key, value); }
    std::string Stored(const std::string& key) const {
        return SqliteStorage(file).Get(key).value_or("absent");
    }

    /// Runs in another process, which is then killed, unless `play` returns false.
    static void PlayAndBeKilled(const std::function<bool()>& play) {
        const pid_t child = fork();
        // SIGKILL runs no destructors and no exit handlers, as in a real crash. On failure `_exit`
        // ends the child without running the test program's own clean-up, and the parent sees an
        // exit instead of a signal. Expectations that fail inside the child would not reach the
        // parent, hence the bool.
        if (child == 0) play() ? raise(SIGKILL) : (_exit(1), 0);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    }

    void CommitAndBeKilled(const std::string& gold) const {
        // Lives outside the lambda, so that it is still open when the child is killed. A storage
        // local to the lambda would close on return and could write "uncommitted" after all.
        std::optional<SqliteStorage> storage;
        PlayAndBeKilled([&] {
            storage.emplace(file).Set("gold", gold);
            storage->Commit();
            storage->Set("gold", "uncommitted");
            return true;
        });
    }

    static long LinesIn(const std::string& text) { return std::ranges::count(text, '\n'); }

    ScratchFolder folder;
    // The name holds characters with a meaning in a URI, so a path put into one without escaping
    // would lead to another file.
    std::string file = folder / "prefs?%20#.sqlite";
};

TEST_F(Store, AnyBytesComeBackAsTheyWere) {
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after 24 of the 26 bytes.
    const std::string odd("'); DROP TABLE prefs; --\0\xff", 26);
    Put(odd, odd);
    Put("empty", "");
    EXPECT_EQ(Stored(odd), odd);
    EXPECT_EQ(Stored("empty"), "");
    EXPECT_EQ(Stored("other"), "absent");
}

TEST_F(Store, AKillKeepsWhatWasCommittedAndNothingElse) {
    for (const char* gold : {"100", "200"}) {
        CommitAndBeKilled(gold);
        EXPECT_EQ(Stored("gold"), gold);
    }
}

TEST_F(Store, ADamagedFileIsMovedAsideUntouchedAndNeverOverAnother) {
    for (int key = 0; key < 50; ++key) Put(std::to_string(key), std::string(300, 'x'));
    const std::string sound = JFileMgr::File_Read_String(file).value();
    // No database at all, a file cut in half, and one whose bytes 4096 to 8191 are overwritten
    // while its start and its length stay as they were. The 50 values of 300 bytes make the file
    // long enough for that.
    const std::string damages[] = {std::string(5000, 'x'), sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(4096, 4096, 4096, '\x55')};
    testing::internal::CaptureStderr();
    for (const std::string& damaged : damages) {
        std::ofstream(file, std::ios::binary) << damaged;
        Put("gold", "5");
        EXPECT_EQ(Stored("gold"), "5");
        EXPECT_EQ(Stored("0"), "absent");
    }
    // One line for each damaged file: the storages opened after the move have nothing more to
    // report.
    EXPECT_EQ(LinesIn(testing::internal::GetCapturedStderr()), 3);
    // The numbers count up, so a later file does not replace an earlier one. Comparing inside
    // EXPECT_TRUE keeps the raw bytes out of a failure's message.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(JFileMgr::File_Read_String(fmt::format("{}.damaged-{}", file, i + 1)) == damages[i]) << i;
}

TEST_F(Store, AWriteToAFullDiskIsReportedOnceKeptInMemoryAndTriedAgainAsAWhole) {
    Put("gold", "100");
    SqliteStorage storage(file);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit is lowered. With the hard limit left alone, the process may raise it
    // again afterwards.
    const rlimit full{40'000, roomy.rlim_max};
    // By default this signal ends the process on a write beyond the limit; ignored, it lets the
    // write fail with an error that the storage can handle.
    std::signal(SIGXFSZ, SIG_IGN);

    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &full);
    storage.Set("gold", "0");
    storage.Set("purchase", std::string(100'000, 'x'));
    for (int step = 0; step < 3 * SqliteStorage::kRetryInterval; ++step) storage.Commit();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(LinesIn(testing::internal::GetCapturedStderr()), 1);
    EXPECT_EQ(storage.Get("gold"), "0");
    // The new gold is small enough to fit by itself, but it must not reach the file without the
    // purchase set along with it.
    EXPECT_EQ(Stored("gold"), "100");

    // Nothing is set again here: the values kept in memory have to be written by a retry within
    // one interval.
    for (int step = 0; step < SqliteStorage::kRetryInterval; ++step) storage.Commit();
    EXPECT_EQ(Stored("gold"), "0");
    EXPECT_EQ(Stored("purchase").size(), 100'000u);
}

TEST_F(Store, AReadOnlyFolderIsReadWithOrWithoutTheLogOfAKilledGame) {
    const auto playsReadOnly = [this](const std::string& gold) {
        constexpr uid_t kNobody = 65534;
        // Root may write whatever the file modes say, so the child gives up its rights first. The
        // parent keeps its own, which it needs to restore the modes.
        if (geteuid() == 0 && setuid(kNobody) != 0) return false;
        SqliteStorage storage(file);
        const bool hasRead = storage.Get("gold") == gold;
        storage.Set("gold", "new");
        storage.Commit();
        return hasRead && storage.Get("gold") == "new";
    };
    const auto setMode = [this](const char* mode) {
        RunShell(fmt::format("chmod -R {} {}", mode, folder.Path()));
    };

    Put("gold", "100");
    for (const std::string gold : {"100", "200"}) {
        // Takes write permission from everyone; the capital X keeps folders open to enter.
        setMode("a=rX");
        PlayAndBeKilled([&] { return playsReadOnly(gold); });
        setMode("u+w");
        EXPECT_EQ(Stored("gold"), gold);
        // Leaves the files of a killed game behind for the second round, which therefore expects
        // 200.
        CommitAndBeKilled("200");
    }
}

TEST_F(Store, AFolderIsClaimedByOneAtATimeWithoutAFile) {
    const std::string path = folder / "new/data";
    {
        const DataFolder first(path);
        EXPECT_FALSE(first.IsUsedByAnother());
        // Both objects live in this process, so a claim has to tell holders apart and not just
        // processes.
        EXPECT_TRUE(DataFolder(path).IsUsedByAnother());
        EXPECT_TRUE(fs::is_empty(path));
    }
    EXPECT_FALSE(DataFolder(path).IsUsedByAnother());
}

}  // namespace
