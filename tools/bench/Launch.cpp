/*
 * Measures the game as a real process by having the benchmark launch its own executable.
 * RealProcess calls RunGame, which starts a shell command with kAsGame; in the new process
 * RunAsGame runs the game with a Tour, which quits after the given steps and prints two numbers
 * when destroyed. RunGame reads them from the pipe, so the print in OnDestroy and the fscanf must
 * agree in order and form.
 */
#include "bench/Launch.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "bench/HeavyScenes.h"
#include "bench/Measure.h"
#include "desktop/Program.h"
#include "engine/Owned.h"
#include "frame/GameManager.h"
#include "match/MatchManager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStepsIntoStage = 6 * Time::kStepsPerSecond, kStepsOnScreen = 3 * Time::kStepsPerSecond;
constexpr int kScreens = 8;

/// Goes to and fro between the map and stages with other backdrops, far faster than a player. It is destroyed
/// after the last frame has been presented.
class Tour final : public Component {
public:
    explicit Tour(int steps) : m_Steps(steps) {}

    void Update() override {
        // A window waits for each frame; off the screen they would pile up in memory.
        glFinish();
        if (Time::Frame() >= m_Steps) Engine::Current().Quit();
        // Leaves the first six seconds of steps alone, then acts once every three seconds' worth,
        // by turns leaving a stage and entering one.
        if (Time::Frame() < kStepsIntoStage || Time::Frame() % kStepsOnScreen != 0) return;
        if (GameManager::Instance->GetGameState() == GAMESTATE::ThreeMatch)
            return MatchManager::Instance->EndGame();
        GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
        // Moves on by an eighth of the stages, so that visits lie far apart.
        GameManager::Instance->GameStart(m_Stage += kStageCount / kScreens);
    }
    void OnDestroy() override {
        glFinish();
        fmt::print("{} {}\n", PeakResidentMegabytes(), ThreadMilliseconds());
        std::fflush(stdout);
    }

private:
    int m_Steps;
    int m_Stage = 1;
};

struct Run {
    double milliseconds = 0, peakMegabytes = 0, busyMilliseconds = 0;
};

/// A fresh install, which goes from the logo into the first stage.
Run RunGame(int steps) {
    // The process number keeps benchmarks that run at the same time apart. The folder is removed
    // after each run, so the next launch finds no saved data.
    const fs::path folder = fs::temp_directory_path() / fmt::format("kelvari-bench-{}", getpid());
    JFileMgr::File_Create_String(folder / "offline.json", R"({"clock": {"host": ""}})");
    // The shell expands the path from the environment inside quotes, so spaces in it do no harm.
    setenv("KELVARI_BENCH", folder.c_str(), 1);
    // The executable is named by this process's number, because "self" would mean whichever
    // process opens the path, not the benchmark.
    const std::string command = fmt::format(
        R"(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null /proc/{}/exe {} --steps {} --window 640x1136 )"
        R"(--settings "$KELVARI_BENCH/offline.json" --data-dir "$KELVARI_BENCH")",
        getpid(), kAsGame, steps);

    Run run;
    const double start = WallMilliseconds();
    Owned<std::FILE*, pclose> game(popen(command.c_str(), "r"));
    const bool hasRun =
        game && std::fscanf(game.get(), "%lf %lf", &run.peakMegabytes, &run.busyMilliseconds) == 2;
    // Taken once the numbers have arrived, before pclose waits for the process to exit.
    run.milliseconds = WallMilliseconds() - start;
    // Waits for the game to end before its folder is removed. Require comes last, since it would
    // exit without removing it.
    game.reset();
    fs::remove_all(folder);
    if (!hasRun) Require("the game doesn't run");
    return run;
}

void RealProcess(benchmark::State& state) {
    constexpr int kLaunches = 5;
    while (state.KeepRunning()) {
        std::vector<double> launches(kLaunches);
        for (double& launch : launches) launch = RunGame(1).milliseconds;
        // Comes to 6 + 8 * 3 = 30 seconds of steps. If the game's thread works for 3 s of a run
        // that lasts 30 s, awake_percent is 10.
        const Run run = RunGame(kStepsIntoStage + kScreens * kStepsOnScreen);
        state.counters = {{"first_frame_ms", Percentile(launches, 50)},
                          {"resident_MB", run.peakMegabytes},
                          {"awake_percent", 100 * run.busyMilliseconds / run.milliseconds}};
    }
    state.SetLabel("aim: first frame <= 500 ms, < 300 MB");
}

FIGURES(RealProcess);

}  // namespace

int RunAsGame(int argc, char** argv) {
    int steps = 1;
    // Captures `steps` by reference, because its value from the command line is filled in only
    // after the lambda is made.
    const auto start = [&steps](Engine& engine, const Settings& settings, const ServiceClients& clients) {
        RegisterScenes(engine, settings, clients, {.askConsent = false});
        engine.LoadScene(kLogoScene);
        engine.PersistentRoot()->AddComponent<Tour>(steps);
    };
    return RunProgram({.options = {{"--steps", "When to quit", &steps, 1, INT_MAX}}, .start = start}, argc,
                      argv);
}
