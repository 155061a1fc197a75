/*
 * Plays the game in a child process until a timer kills it in or near a commit. JournalledStorage
 * wraps the real store and tells the parent what a commit is about to write and when it has
 * returned. Over it, Victim buys, wins and loads from the cloud in random order, while checks read
 * the progress back from the store after commits. A check that fails leaves by _exit, which the
 * parent can tell from the kill.
 */
#include "soak/Victim.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "autoplay/Controls.h"
#include "autoplay/StageLayout.h"
#include "autoplay/Traveller.h"
#include "data/TableDataManager.h"
#include "desktop/SqliteStorage.h"
#include "engine/scene/Random.h"
#include "frame/GameManager.h"
#include "headless/HeadlessDevice.h"
#include "headless/ScriptedServices.h"
#include "match/MatchManager.h"
#include "services/GPGS_Manager.h"
#include "windows/ItemBuyWindow.h"
#include "windows/WindowManager.h"

namespace {

constexpr int kMostBytesOnFullDisk = 50'000;
constexpr int kPocketMoney = 1000;
constexpr int kMostCommits = 24;

/// Commits take up little of the time, so the kill is aimed at one, or soon after it. The kernel's timer is
/// punctual even on a busy machine, where another process would come too late.
void SetKillTimer(RandomStream& random) {
    // The exponent is drawn evenly, so short delays are as well covered as long ones: from 10
    // microseconds up to about 3.2 milliseconds. That stays far below the full second that tv_nsec
    // can't hold.
    constexpr float kShortestNanoseconds = 1e4f, kDecades = 2.5f;
    sigevent kill{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec delay{
        .it_value = {.tv_nsec =
                         std::lround(kShortestNanoseconds * std::pow(10.0f, random.Range(0.0f, kDecades)))}};
    timer_t timer{};
    // Without a timer the game would play on for ever, so it stops here. The parent sees the abort
    // as a game that ended by itself.
    if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0)
        std::abort();
}

/// The real store, which tells the journal what it is about to write.
class JournalledStorage final : public Storage {
public:
    /// Runs after each commit that had something to write.
    Action onCommitted;
    /// And this just before.
    Action onCommitting;

    JournalledStorage(const std::filesystem::path& file, Disk disk, std::FILE* journal)
        : m_Store(file), m_Disk(disk), m_Journal(journal) {}

    std::optional<std::string> Get(const std::string& key) const override { return m_Store.Get(key); }
    void Set(const std::string& key, const std::string& value) override {
        // Noted before the store is changed, as the old value is needed to see a difference. A key
        // set twice gives two lines, and the later one counts.
        if (m_Store.Get(key) != value) m_Changes += fmt::format("{} {}\n", key, value);
        m_Store.Set(key, value);
    }
    void RequestSync() override { m_Store.RequestSync(); }

    void Commit() override {
        // With nothing to write, the commit still goes through, but it makes no state in the
        // journal and doesn't count towards the kill.
        if (m_Changes.empty()) return CommitWithoutPrivilege();
        // The changes go out before the commit starts, so the parent knows the new state even if
        // the kill hits in the middle. The exchange empties the list for the next commit.
        Tell(std::exchange(m_Changes, {}).append(kCommitBegins));
        // Called without asking, so it must be set before the first commit with changes.
        // PlayUntilKilled does so before the game starts.
        onCommitting();
        CommitWithoutPrivilege();
        // Sent after the commit has returned. A kill between the two leaves the parent with a
        // commit that may or may not have lasted, and it accepts both.
        Tell(kCommitDone);
        if (onCommitted) onCommitted();
    }

private:
    void Tell(std::string_view lines) {
        fmt::print(m_Journal, "{}", lines);
        // SIGKILL leaves no time to empty a buffer, so every message is pushed into the pipe at
        // once.
        std::fflush(m_Journal);
    }

    /// No folder is read-only for root.
    void CommitWithoutPrivilege() {
        constexpr uid_t kNobody = 65534;
        // The effective user changes and the real one stays root, which is what allows the way
        // back. For another user, or another kind of disk, the chain stops before anything is
        // changed.
        const bool hasStoodDown = m_Disk == Disk::readonly && geteuid() == 0 && seteuid(kNobody) == 0;
        m_Store.Commit();
        // Going on as the wrong user would spoil all that follows, so a failed return ends the
        // process.
        if (hasStoodDown && seteuid(0) != 0) std::abort();
    }

    SqliteStorage m_Store;
    Disk m_Disk;
    std::FILE* m_Journal;
    std::string m_Changes;
};

void Require(bool holds, std::string_view fault) {
    if (holds) return;
    fmt::print(stderr, "{}\n", fault);
    // Leaves at once, without destructors that might still touch the store.
    _exit(EXIT_FAILURE);
}

GameData StoredProgress() {
    // A fresh object, filled from the store, so that the checks see what was written and not what
    // the running game has in memory.
    GameData stored;
    stored.LoadData_PlayerPrefs(false);
    return stored;
}

void CheckStoredResults() {
    const GameData stored = StoredProgress();
    int stars = 0;
    // Goes one stage past the last cleared one. With 3 cleared, stages 1 to 3 need stars, stage 4
    // must have none, and the sum must equal the stored total.
    for (int stage = 1; stage <= stored.CurrentStage + 1; ++stage) {
        const int best = GameData::SSD_GetData(stage).BestStartCnt;
        Require((best > 0) == (stage <= stored.CurrentStage), "the stars and the open stage disagree");
        stars += best;
    }
    Require(stars == stored.MyStar, "the stars and their sum disagree");
}

Stage QuickStage() {
    Stage stage = PlainStage();
    // Few moves and a goal of one piece keep a game short, so that wins and their commits come
    // often.
    stage.limit_Move = 3;
    AddGoal(stage, MissionKind::Red, 1);
    return stage;
}

class Victim {
public:
    Victim(JournalledStorage& storage, uint64_t seed)
        : m_Storage(storage),
          m_Engine({m_Device.display, m_Device.audio, storage, m_Device.resources, m_Device.clock,
                    m_Device.system},
                   seed),
          m_Random(~seed) {
        m_Services.gameServices.isAuthenticated = true;
        // The saved game obeys the same rules as the checks: 3, 1 and 2 stars for three stages
        // make the sum of 6.
        m_Services.gameServices.savedGames[GPGS_Manager::kSavedGameName]
            .data = DataManager::Serialize(GameData{
            .BestStartData = "312", .MyGold = 777, .MyStar = 6, .MyItemCnt = {7, 8, 9}, .CurrentStage = 3});
        RegisterScenes(m_Engine, *Driver::ProgramSettings(), m_Services.clients,
                       {.stageSource = StageFromRecord(QuickStage())});
        m_Engine.LoadScene(kPlayScene);
    }

    [[noreturn]] void Play() {
        Travel(StageAwaitingMove);
        // Asked at every start, so also after a kill, when the language has to come back from the
        // store.
        Require(TableDataManager::Instance->CurrentLanguage() == TableDataManager::Language::EN,
                "the language is lost");
        // There is no way out of this loop but the kill or a failed check.
        for (constexpr std::array kDeeds = {&Victim::Buy, &Victim::Win, &Victim::LoadFromCloud};;) {
            // Looks at the store before a new deed, and on the first round at what the last kill
            // left. From then on the same check also follows every commit that wrote something.
            CheckStoredResults();
            m_Storage.onCommitted = CheckStoredResults;
            (this->*m_Random.Pick(kDeeds))();
            Travel(StageAwaitingMove);
        }
    }

private:
    void Travel(const std::function<bool()>& goal) {
        const Fault fault = TravelUntil(m_Driver, m_Random, goal);
        Require(!fault, fault.value_or(""));
    }

    void Buy() {
        // Makes sure of some gold before buying, however much earlier purchases have used up.
        Progress().AddGold(kPocketMoney);
        auto* window = WindowManager::instance->Open<ItemBuyWindow>(WindowIds::item_buy_window);
        window->SetItem(static_cast<CashItem>(m_Random.Range(0, kCashItemCount)));
        Require(m_Driver.StepUntil([] { return ReachOf("Buy").has_value(); }), "nothing can be bought");

        // Taken after the gold was added and before the tap, so the purchase is the difference to
        // look for.
        const GameData before = Progress();
        m_Storage.onCommitted = [&before] {
            const GameData stored = StoredProgress();
            // Gold and items must both be old or both be new. One changed without the other means
            // that a commit fell between them.
            Require((stored.MyGold == before.MyGold) == (stored.MyItemCnt == before.MyItemCnt),
                    "a purchase is half stored");
        };
        m_Driver.Tap(*ReachOf("Buy"));
        // Waits for the store and not for the game's memory, so a purchase that is never committed
        // shows up here.
        Require(m_Driver.StepUntil([&] { return StoredProgress().MyItemCnt != before.MyItemCnt; }),
                "a purchase is not stored");
        // The check above holds a reference to a local copy, so it must be replaced before this
        // method returns.
        m_Storage.onCommitted = CheckStoredResults;
    }

    void Win() {
        Travel([] { return WindowManager::instance->IsActive(WindowIds::game_result_window); });
    }

    void LoadFromCloud() {
        // The running match is ended before the saved progress replaces the one it was started
        // with.
        MatchManager::Instance->EndGame();
        GPGS_Manager::Instance->OpenSavedGame(GPGS_Manager::kSavedGameName, GPGS_Manager::SaveGameType::Load);
        // The load is over when the loading screen has gone. Play then travels back to a stage.
        Require(m_Driver.StepUntil([] { return !Loading::Instance->m_isShow; }), "the load doesn't end");
    }

    JournalledStorage& m_Storage;
    HeadlessDevice m_Device;
    ScriptedServices m_Services;
    // Members are made in this order: the engine needs the device and the services before it, and
    // the driver needs the engine.
    Engine m_Engine;
    Driver m_Driver{m_Engine};
    RandomStream m_Random;
};

}  // namespace

void PlayUntilKilled(const std::filesystem::path& store, Disk disk, uint64_t seed, std::FILE* journal) {
    RandomStream random(seed);
    if (disk == Disk::full) {
        // Otherwise the first write past the limit would end the process. Ignored, the signal lets
        // the write fail with an error that the store has to deal with.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t bytes = random.Range(0, kMostBytesOnFullDisk);
        const rlimit limit{bytes, bytes};
        // Set before the store is opened, so it holds for every file the store writes, recovery at
        // the start included.
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    JournalledStorage storage(store, disk, journal);
    // Counts down over commits that write something. Starting from 3, the third one arms the
    // timer, and after that the count is below zero, so it is armed once.
    storage.onCommitting = [&random, left = random.Range(1, kMostCommits)]() mutable {
        if (--left == 0) SetKillTimer(random);
    };
    Victim(storage, random.Next()).Play();
}
