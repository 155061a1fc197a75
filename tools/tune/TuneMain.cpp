/*
 * Parses the command line, then tunes or measures the chosen stages in worker processes. Both
 * modes go through ForEachStage, which parses a stage's file in a worker, runs the mode's work
 * there and brings back a small struct of numbers as bytes. Tuning rewrites the stage files from
 * the worker; measuring leaves them alone and can draw its results as a chart at the end. A stage
 * that fails is reported on stderr and turns the exit code into a failure.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstring>
#include <fstream>
#include <numeric>
#include <thread>

#include "autoplay/Workers.h"
#include "data/DataManager.h"
#include "tune/Tuner.h"

namespace {

struct Options {
    std::vector<int> stages;
    int seeds = 80;
    int jobs = static_cast<int>(std::thread::hardware_concurrency());
    bool measure = false;
    bool keepsMoves = false;
    std::string chart;
};

std::string PathOf(int stage) {
    return fmt::format("{}/{}.txt", KELVARI_STAGE_FOLDER, stage);
}

/// Runs `work` on each stage's record in the workers and hands its result to `take`. False when a stage gave
/// none.
template <class Result>
bool ForEachStage(const Options& options, const std::function<std::optional<Result>(Stage&, int)>& work,
                  const std::function<void(int, const Result&)>& take) {
    bool isComplete = true;
    // The answer is a string either way: a failure is its reason as plain text, a success is a
    // zero byte and then the bytes of the Result. So Result has to be trivially copyable, as
    // Tuning and Measurement are with nothing but ints; a string or pointer in it would not
    // survive the trip between processes.
    const auto task = [&](int64_t index) -> std::string {
        const int stage = options.stages[index];
        std::string reason = "the file can't be read";
        const auto text = JFileMgr::File_Read_String(PathOf(stage));
        const auto record = text ? DataManager::ParseStage(*text, &reason) : nullptr;
        if (!record) return reason;
        const std::optional<Result> result = work(*record, stage);
        if (!result) return "the file can't be written";
        return '\0' + std::string(reinterpret_cast<const char*>(&*result), sizeof(Result));
    };
    RunInWorkers(std::ssize(options.stages), options.jobs, task,
                 [&](int64_t index, std::optional<std::string> answer) {
                     if (!answer || answer->front() != '\0') {
                         fmt::print(stderr, "kelvari-tune: stage {}: {}\n", options.stages[index],
                                    answer.value_or("the game crashed"));
                         isComplete = false;
                         return;
                     }
                     Result result;
                     // The bytes start one past the front of the string, where a Result may not be
                     // aligned, so they are copied, not cast.
                     std::memcpy(&result, answer->data() + 1, sizeof result);
                     take(options.stages[index], result);
                     // Shows each line as soon as its stage is done, even when stdout is a pipe or
                     // a file.
                     std::fflush(stdout);
                 });
    return isComplete;
}

bool TuneStages(const Options& options) {
    return ForEachStage<Tuning>(
        options,
        [&](Stage& record, int stage) -> std::optional<Tuning> {
            // Tune changes the record in place and the worker saves it before answering, so only
            // the figures for the report travel back.
            const Tuning tuning = Tune(record, stage, options.seeds, options.keepsMoves);
            if (!DataManager::SaveToFile(PathOf(stage), record)) return std::nullopt;
            return tuning;
        },
        [](int stage, const Tuning& tuning) {
            fmt::print(
                "{{\"stage\":{},\"target\":{:.2f},\"wantedMoves\":{},\"lostEarly\":{},\"stuck\":{}}}\n",
                stage, TargetWinRate(stage), tuning.wantedMoves, tuning.lostEarly, tuning.stuck);
        });
}

bool MeasureStages(const Options& options) {
    std::vector<Measurement> all;
    const bool isComplete = ForEachStage<Measurement>(
        options, [&](Stage& record, int stage) { return Measure(record, stage, options.seeds); },
        [&](int, const Measurement& m) {
            all.push_back(m);
            fmt::print(
                "{{\"stage\":{},\"games\":{},\"wins\":{},\"twoStars\":{},\"threeStars\":{},\"randomWins\":{},"
                "\"lostToShuffle\":{},\"stuck\":{}}}\n",
                m.stage, m.games, m.wins, m.twoStars, m.threeStars, m.randomWins, m.lostToShuffle, m.stuck);
        });
    // The chart is drawn even when some stages failed. Chart places each bar by its stage number,
    // so the order of `all` doesn't matter and a failed stage leaves a gap.
    if (options.chart.empty() || JFileMgr::File_Create_String(options.chart, Chart(all))) return isComplete;
    fmt::print(stderr, "kelvari-tune: {} can't be written\n", options.chart);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app(
        "Sets the move limits and star scores in the stage files from automatic play, or measures them.");
    app.add_option("stages", options.stages, "Stage numbers; all of them when there are none")
        ->check(CLI::Range(1, kStageCount));
    // TuneStars looks for seeds / 2 wins, so a single seed would give it none to work with.
    app.add_option("--seeds", options.seeds, "Games for each stage")
        ->check(CLI::Range(2, 10000))
        ->capture_default_str();
    app.add_option("--jobs", options.jobs, "Worker processes")->check(CLI::Range(1, 256));
    auto* measure = app.add_flag("--measure", options.measure,
                                 "Change nothing; count wins and stars on seeds that tuning doesn't use");
    app.add_flag("--stars", options.keepsMoves, "Keep the move limits; set only the star scores")
        ->excludes(measure);
    app.add_option("--chart", options.chart, "Also draw the win rates into this SVG file")->needs(measure);
    CLI11_PARSE(app, argc, argv);

    if (options.stages.empty()) {
        options.stages.resize(kStageCount);
        std::iota(options.stages.begin(), options.stages.end(), 1);
    }
    return (options.measure ? MeasureStages(options) : TuneStages(options)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
