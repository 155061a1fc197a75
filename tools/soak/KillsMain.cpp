// kelvari-kills: kills the game again and again, and compares the store that is left with what was committed.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "autoplay/Driver.h"
#include "autoplay/Tool.h"
#include "autoplay/Workers.h"
#include "desktop/SqliteStorage.h"
#include "engine/Owned.h"
#include "engine/scene/Random.h"
#include "soak/Victim.h"

namespace fs = std::filesystem;

namespace {

/// One data folder lives through this many, from a fresh install on.
constexpr int kKillsPerInstall = 5;
// A journal line with its newline must be shorter than this, because fgets keeps one byte for the
// closing zero.
constexpr int kLongestLine = 4096;

using Values = std::map<std::string, std::string>;

/// What the store would hold after each commit that a game began.
struct History {
    // The first state is what the folder held before the game started, so state n belongs to the
    // nth commit of this run.
    std::vector<Values> states;
    /// Every key that was ever mentioned.
    Values latest;
    /// The index of the newest state whose commit had returned.
    size_t committed = 0;

    /// To its end.
    void Read(std::FILE* journal) {
        for (char text[kLongestLine]; std::fgets(text, sizeof text, journal);) {
            const std::string_view line = text;
            // The changes come before this marker, so the copy taken here already holds them.
            if (line == kCommitBegins) states.push_back(latest);
            const size_t blank = line.find(' ');
            // Commits follow one another, so the one that has just returned is the newest begun.
            if (line == kCommitDone) committed = states.size() - 1;
            // The kill may cut off the last line, and without its newline it is dropped. For "gold
            // 50" the blank is at 4 and the size with newline 8, so the value is the 2 characters
            // from 5 on. Later blanks belong to the value.
            if (blank != line.npos && line.ends_with('\n'))
                latest[std::string(line, 0, blank)] = line.substr(blank + 1, line.size() - blank - 2);
        }
    }
};

// The files inside are changed along with the folder, since a store must neither write to its file
// nor make a new one beside it.
void SetWritable(const fs::path& folder, bool writable) {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const auto& file : fs::directory_iterator(folder))
        fs::permissions(file, fs::perms::owner_write, change);
}

/// False when the game ended by itself.
bool RunAndKill(const fs::path& store, Disk disk, RandomStream& random, History& history) {
    int ends[2];
    if (pipe(ends) != 0) return false;
    // Drawn before the fork, so that the parent's stream moves on and the next game gets another
    // seed.
    const uint64_t seed = random.Next();
    // Text still in a buffer would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    const pid_t game = fork();
    if (game == 0) {
        close(ends[0]);
        PlayUntilKilled(store, disk, seed, fdopen(ends[1], "w"));
    }
    // The parent's own writing end must go, or the journal would never come to its end after the
    // game has died.
    close(ends[1]);
    const Owned<std::FILE*, std::fclose> journal(fdopen(ends[0], "r"));
    if (game < 0) return false;

    // Read to the end before waiting. The other way round, a game that had filled the pipe would
    // block in writing while the parent waits for it.
    history.Read(journal.get());

    int status = 0;
    waitpid(game, &status, 0);
    // A failed check leaves by an exit code and a failed timer by an abort, so neither is taken
    // for the kill.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// `stored` is what the folder holds, before and after.
Fault KillOnce(const fs::path& folder, Disk disk, RandomStream& random, Values& stored) {
    const fs::path store = folder / "prefs.sqlite";
    // State 0 and the latest values both start as the stored ones, and commit 0 counts as
    // returned.
    History history{{stored}, stored};
    SetWritable(folder, disk != Disk::readonly);
    const bool wasKilled = RunAndKill(store, disk, random, history);
    // Comes before the fault is returned and the store is reopened, as both the recovery and the
    // removal of the folder need to write.
    SetWritable(folder, true);
    if (!wasKilled) return "the game ended by itself";

    const SqliteStorage reopened(store);
    if (fs::exists(folder / "prefs.sqlite.damaged-1")) return "the store doesn't open";
    stored.clear();
    // Compares the keys that the journal or an earlier start has mentioned. A key that the store
    // lacks stays out of the map, and so differs from a state that has it.
    for (const auto& [key, value] : history.latest) {
        if (const auto found = reopened.Get(key)) stored[key] = *found;
    }

    std::span<const Values> allowed = history.states;
    // Asked first over all states, so a mixture of two commits is told apart from a whole but
    // wrong one.
    if (std::ranges::count(allowed, stored) == 0) return "the store holds part of a commit";
    // With room on the disk a returned commit must last. After three states with commit 1 returned
    // and 2 begun, states 1 and 2 pass and 0 is a loss.
    if (disk == Disk::roomy) allowed = allowed.subspan(history.committed);
    // Nothing can be written, so the state from before the start must remain. A full disk keeps
    // the whole list, since any of its commits may have failed.
    if (disk == Disk::readonly) allowed = allowed.first(1);
    return std::ranges::count(allowed, stored) > 0 ? Fault() : "the store holds another commit than the last";
}

Fault KillInstall(uint64_t seed, int kills, Disk disk) {
    // mkdtemp writes the real name over the X's, so the string can't be constant.
    std::string folder = fs::temp_directory_path() / "kelvari-kills-XXXXXX";
    if (!mkdtemp(folder.data())) return "no folder can be made";
    // mkdtemp opens the folder to its owner alone. On a read-only disk a game run by root commits
    // as another user, who must still get in and read.
    fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    RandomStream random(seed);
    Values stored;
    Fault fault;
    // Trouble comes at every other start, so that there is progress to lose and a recovery to make.
    for (int kill = 0; kill < kills && !fault; ++kill)
        fault = KillOnce(folder, kill % 2 == 1 ? disk : Disk::roomy, random, stored);
    // On a fault the folder stays for a look at the store. It is removed when all went well.
    if (fault) return fmt::format("{} (kept in {})", *fault, folder);
    fs::remove_all(folder);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 200, jobs = 1;
    uint64_t seed = 1;
    std::string disk = "roomy";
    CLI::App app(
        "Kills the game while it buys, wins and loads from the cloud, and checks the store that is left.",
        "kelvari-kills");
    app.add_option("--kills", kills, "How often (default 200)")->check(CLI::PositiveNumber);
    app.add_option("--disk", disk, "The data folder at every other start")
        ->check(CLI::IsMember({"roomy", "full", "readonly"}));
    app.add_option("--seed", seed, "Of the first install");
    AddJobsOption(app, jobs);
    if (const std::optional<int> exitCode = StartTool(app, argc, argv)) return *exitCode;

    int faults = 0;
    const auto killInstall = [&](int64_t install) {
        // The last install takes what is left: 12 kills make 3 installs with 5, 5 and 2.
        const int left = kills - static_cast<int>(install) * kKillsPerInstall;
        // The option check lets through the three listed names alone, so the lookup is used
        // without asking whether it found one.
        return KillInstall(seed + install, std::min(left, kKillsPerInstall), *FromName<Disk>(disk))
            .value_or("");
    };
    // Rounds up without floating point. It needs at least one kill, which the option check
    // demands.
    RunInWorkers((kills - 1) / kKillsPerInstall + 1, jobs, killInstall,
                 [&](int64_t install, const std::optional<std::string>& answer) {
                     if (answer == "") return;
                     ++faults;
                     // Install 3 from seed 1 is printed as --seed 4, where it is the first
                     // install.
                     fmt::print("--seed {}: {}\n", seed + install, answer.value_or("the check crashed"));
                 });
    fmt::print("kills: {} with a {} disk, {} faults\n", kills, disk, faults);
    return faults > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
