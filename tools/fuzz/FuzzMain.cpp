// kelvari-fuzz: feeds spoilt input to every reader of outside bytes, and prints a line for each fault.

#include <sys/time.h>

#include "autoplay/Tool.h"
#include "autoplay/Workers.h"
#include "engine/scene/Random.h"
#include "fuzz/Readers.h"

namespace {

/// In processor time, so that a busy machine makes no hang.
constexpr itimerval kLongestRun{.it_value = {.tv_sec = 120}};

// The defaults for runs and games are repeated by hand in the help texts in main, so change both
// together.
struct Options {
    std::vector<std::string> readers;
    int runs = 1000, games = 20, first = 1, jobs = 2;
};

// The generator is seeded with the number that gets printed, so a fault can be repeated alone.
// With --first 5, run 3 uses seed 8 and is printed as --first 8, where the same input is run 0.
int CountFaults(const Reader& reader, const Options& options) {
    const int runs = reader.plays ? options.games : options.runs;
    const auto feed = [&](int64_t run) {
        // Set anew for every run, so the limit holds for one input and not for their sum. When it
        // expires, SIGVTALRM ends the process.
        setitimer(ITIMER_VIRTUAL, &kLongestRun, nullptr);
        RandomStream random(options.first + run);
        return reader.feed(random).value_or("");
    };
    int faults = 0;
    RunInWorkers(runs, options.jobs, feed, [&](int64_t run, const std::optional<std::string>& answer) {
        // An empty text means no fault. A missing answer is not equal to it, so it is counted as
        // well and gets the wording for a crash.
        if (answer == "") return;
        ++faults;
        fmt::print("--reader {} --first {}: {}\n", reader.name, options.first + run,
                   answer.value_or("it crashed or hung"));
    });
    fmt::print("{}: {} runs, {} faults\n", reader.name, runs, faults);
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    for (const Reader& reader : AllReaders()) names.emplace_back(reader.name);

    Options options{.readers = names};
    CLI::App app("Feeds spoilt input to every reader of outside bytes. A run's number decides its input.",
                 "kelvari-fuzz");
    app.add_option("--reader", options.readers, "Only these")->check(CLI::IsMember(names));
    app.add_option("--runs", options.runs, "Inputs for each reader (default 1000)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--games", options.games, "The same where the input is then played (default 20)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--first", options.first, "The number of the first run")->check(CLI::PositiveNumber);
    AddJobsOption(app, options.jobs);
    if (const std::optional<int> exitCode = StartTool(app, argc, argv)) return *exitCode;

    int faults = 0;
    for (const Reader& reader : AllReaders()) {
        // The loop goes over the table and not over the options, so a name given twice is still
        // run once.
        if (std::ranges::count(options.readers, reader.name) > 0) faults += CountFaults(reader, options);
    }
    return faults > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}
