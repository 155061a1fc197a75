// Across all packaged stages: the speed of whole games, the time that a start takes, and memory.

#include "autoplay/Autoplay.h"
#include "autoplay/Players.h"
#include "bench/HeavyScenes.h"
#include "bench/Measure.h"
#include "desktop/OffscreenCanvas.h"
#include "frame/GameManager.h"
#include "match/MatchManager.h"

namespace {

/// Each game includes building its scene, and the greedy player's thinking.
void HeadlessGames(benchmark::State& state) {
    double frames = 0;
    // The clock starts before the loop, so loading the stage records counts towards the speed as
    // well.
    const double start = ThreadMilliseconds();
    while (state.KeepRunning()) {
        for (int stage = 1; stage <= kStageCount; ++stage) {
            std::string reason;
            const std::unique_ptr<Stage> record = LoadPackagedStage(stage, &reason);
            if (!record) Require(fmt::format("stage {}: {}", stage, reason));
            frames += static_cast<double>(PlayGame(*record, {.stage = stage}).frames);
        }
    }
    // The clock gives milliseconds: 200,000 frames in 10,000 ms make 20,000 a second.
    state.counters["frames_a_second"] = 1000 * frames / (ThreadMilliseconds() - start);
    state.SetLabel("aim: >= 20k");
}

/// From each start to its first picture: by the clock, and the work of the game's own thread.
struct StartTimes {
    std::vector<double> wall, busy;
};

/// Starts each stage in turn and makes a few moves.
StartTimes PassThroughStages(Sitting& sitting, OffscreenCanvas& canvas) {
    constexpr int kMoves = 3;
    RandomStream random;
    StartTimes times;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // The span runs from GameStart through the wait for the stage's index and one more step to
        // the finished drawing. The moves below come after both readings and don't count.
        const double start = WallMilliseconds(), busyStart = ThreadMilliseconds();
        GameManager::Instance->GameStart(stage);
        const bool starts =
            sitting.driver.StepUntil([stage] { return MatchManager::Instance->m_StageIndex == stage; });
        if (!starts) Require(fmt::format("stage {} doesn't start", stage));
        sitting.engine.Step();
        canvas.Draw(sitting.engine.BuildDrawList());
        times.wall.push_back(WallMilliseconds() - start);
        times.busy.push_back(ThreadMilliseconds() - busyStart);

        Require(sitting.driver.BeginPlay());
        Require(sitting.driver.Settle());
        // Stops early once the match no longer takes input, for instance because a move ended the
        // stage.
        for (int moves = 0; moves < kMoves && MatchManager::Instance->AcceptsInput(); ++moves) {
            // Relies on there being a move whenever input is accepted; value() throws otherwise.
            sitting.driver.Make(ChooseGreedyMove(random).value());
            Require(sitting.driver.Settle());
        }
        // The list of played sounds would otherwise grow from stage to stage and show up as growth
        // in memory.
        sitting.device.audio.played.clear();
    }
    return times;
}

// Both passes share one engine and canvas. The first visits every stage and gives the start times;
// the second repeats the visits only to show whether memory still grows, so its times are dropped.
void TwoPasses(benchmark::State& state) {
    while (state.KeepRunning()) {
        Sitting sitting(1);
        OffscreenCanvas canvas(sitting.device.display.Size(), sitting.device.resources);
        // A first drawing before any clock runs, so that stage 1 doesn't bear the cost of the
        // canvas's first use.
        canvas.Draw(sitting.engine.BuildDrawList());
        const StartTimes starts = PassThroughStages(sitting, canvas);
        // Covers the whole process, so memory still held from benchmarks run earlier is included.
        // The growth is the difference from this reading.
        const double resident = ResidentMegabytes();
        PassThroughStages(sitting, canvas);
        state.counters = {{"start_median_ms", Percentile(starts.wall, 50)},
                          {"start_worst_ms", Percentile(starts.wall, 100)},
                          {"start_worst_cpu_ms", Percentile(starts.busy, 100)},
                          {"resident_MB", resident},
                          {"growth_MB", ResidentMegabytes() - resident}};
    }
    state.SetLabel("aim: start <= 50 ms, < 300 MB, no growth");
}

FIGURES(HeadlessGames);
FIGURES(TwoPasses);

}  // namespace
