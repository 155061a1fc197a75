// kelvari-autoplay: plays stages on the headless device, and prints one line of JSON for each game.

#include <unistd.h>

#include <charconv>

#include "autoplay/Autoplay.h"
#include "autoplay/Driver.h"
#include "autoplay/RandomStage.h"
#include "autoplay/Tool.h"
#include "autoplay/Workers.h"

namespace {

// A run exits with 0 when its games end as clear, fail or stopped, so a lost game is no error.
// When a run has both stuck and rejected games, PlayAll gives the code for stuck.
constexpr int kExitStuck = 1, kExitRejected = 2;

// Both ends belong to the range, so the default 1 to 1 holds one number.
struct Range {
    int first = 1, last = 1;

    // Widened before the subtraction, because 0 to 2147483647 holds 2147483648 numbers, one more
    // than an int can count.
    int64_t Count() const { return int64_t{last} - first + 1; }
};

// What the command line asks for. `request` is the pattern that RequestFor copies for each game.
// With --stage-file, `stages` keeps its default, so the record is played as stage 1.
struct Options {
    Range stages, seeds;
    std::string stageFile;
    bool mixesStages = false;
    int jobs = 1;
    bool traces = false;
    GameRequest request;
};

/// Reads whole numbers that are separated by exactly these characters.
std::optional<std::vector<int>> ReadNumbers(std::string_view text, std::string_view separators) {
    // One number more than there are separators: none reads a single number, and ",:," reads four,
    // so "3,4:3,5" gives 3, 4, 3, 5.
    std::vector<int> numbers(separators.size() + 1);
    const char *at = text.data(), *end = at + text.size();
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0 && (at == end || *at++ != separators[i - 1])) return std::nullopt;
        // from_chars takes a minus sign but no plus or leading space, and reports a number too
        // large for an int as an error. Callers must therefore check for negative numbers
        // themselves.
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        if (error != std::errc()) return std::nullopt;
        at = next;
    }
    // Text left over after the last number, as in "5x", refuses the whole.
    return at == end ? std::optional(numbers) : std::nullopt;
}

// The option keeps a reference to `range`, which must outlive the parsing. It is returned so that
// Describe can make options exclude each other.
CLI::Option* AddRange(CLI::App& app, const std::string& name, Range& range, int least,
                      const std::string& help) {
    const auto read = [&range, name, least](const std::string& text) {
        const auto ends = ReadNumbers(text, text.find('-') == std::string::npos ? "" : "-");
        // A lone "7" gives one number that is both front and back, so it becomes 7-7. "-3" is
        // refused because its minus sign makes "-" the expected separator, and none follows the
        // number.
        if (!ends || ends->front() < least || ends->back() < ends->front()) {
            throw CLI::ValidationError(name,
                                       fmt::format("expected A-B with {} <= A <= B, not '{}'", least, text));
        }
        range = {ends->front(), ends->back()};
    };
    return app.add_option_function<std::string>(name, read, help)->type_name("A-B");
}

// Checks only that both cells are on the grid; cells that don't touch pass here.
Move ReadSwap(const std::string& text) {
    if (const auto n = ReadNumbers(text, ",:,")) {
        const Move move{{(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]}};
        if (move.from.IsOnGrid() && move.to.IsOnGrid()) return move;
    }
    throw CLI::ValidationError("--swaps",
                               fmt::format("expected x,y:x,y with numbers from 0 to 8, not '{}'", text));
}

void Describe(CLI::App& app, Options& options) {
    CLI::Option* packaged = AddRange(app, "--stages", options.stages, 1, "Packaged stages");
    CLI::Option* file = app.add_option("--stage-file", options.stageFile, "One stage record as plain JSON");
    CLI::Option* mixed = AddRange(app, "--mixed-stages", options.stages, 1,
                                  "Generated stages that mix every piece, panel and gravity");
    // The two ranges write to the same `options.stages`, so only one source of stages may be
    // given.
    packaged->excludes(file)->excludes(mixed);
    file->excludes(mixed);
    AddRange(app, "--seeds", options.seeds, 0, "One game for each stage and seed (default 1)");
    AddJobsOption(app, options.jobs);
    // The IsMember check runs before this function, so an unknown name is refused before
    // FromName's result is dereferenced.
    app.add_option_function<std::string>(
           "--player", [&](const std::string& name) { options.request.player = *FromName<PlayerKind>(name); },
           "greedy (default) plays toward the goals, random makes any legal move, chaos presses everything")
        ->check(CLI::IsMember({"greedy", "random", "chaos"}));
    app.add_option_function<std::vector<std::string>>(
           "--swaps",
           [&](const std::vector<std::string>& texts) {
               std::ranges::transform(texts, std::back_inserter(options.request.swaps), ReadSwap);
           },
           "Make exactly these drags, each when the board is at rest, then stop")
        ->type_name("x,y:x,y");
    app.add_flag("--trace", options.traces, "Also print the board at the first rest and after each drag");
    // Runs after parsing, when Describe has long returned, so the option pointers are captured by
    // value. Only `options`, which main owns, is held by reference.
    app.callback([=, &options] {
        if (!*packaged && !*file && !*mixed)
            throw CLI::RequiredError("--stages, --stage-file or --mixed-stages");
        options.mixesStages = static_cast<bool>(*mixed);
    });
}

// On null, `reason` says why. Generated stages can't fail.
std::unique_ptr<Stage> LoadRecord(const Options& options, int stage, std::string& reason) {
    if (options.mixesStages) return std::make_unique<Stage>(RandomStage(stage));
    if (options.stageFile.empty()) return LoadPackagedStage(stage, &reason);
    const std::optional<std::string> text = JFileMgr::File_Read_String(options.stageFile);
    if (!text) reason = fmt::format("{} can't be read", options.stageFile);
    return text ? DataManager::ParseStage(*text, &reason) : nullptr;
}

// Seeds change fastest. With stages 3-4 and seeds 0-2 there are six games, and game 4 is stage 3 +
// 4 / 3 = 4 with seed 0 + 4 % 3 = 1.
GameRequest RequestFor(const Options& options, int64_t game) {
    GameRequest request = options.request;
    request.stage = options.stages.first + static_cast<int>(game / options.seeds.Count());
    request.seed = options.seeds.first + game % options.seeds.Count();
    return request;
}

/// The game's result as one character, and then its lines.
std::string Play(const Options& options, int64_t game) {
    const GameRequest named = RequestFor(options, game);
    GameRequest request = named;
    // The game needs a stage number from 1 to kStageCount, so kStageCount + 1 is played as 1. The
    // record and the report still use the number asked for, which keeps generated stages apart.
    if (options.mixesStages) request.stage = (named.stage - 1) % kStageCount + 1;
    std::string lines;
    // Gathered in the answer instead of printed at once, so that a game's field lines stand
    // directly before its report.
    if (options.traces) request.onRest = [&lines] { lines += FieldLine() + '\n'; };

    // Stays rejected, with the reason that LoadRecord fills in, unless there is a record to play;
    // then PlayGame's report replaces it whole.
    GameReport report{.result = GameResult::rejected};
    if (const std::unique_ptr<Stage> record = LoadRecord(options, named.stage, report.reason)) {
        report = PlayGame(*record, request);
    }
    // The first character is the bare enum value, not a digit. The printing in PlayAll reads it
    // with front() and cuts it off with substr(1).
    return static_cast<char>(report.result) + lines + ReportLine(named, report);
}

int PlayAll(const Options& options) {
    const int64_t games = options.stages.Count() * options.seeds.Count();
    // Progress uses terminal control codes, so it is left out when stderr goes to a file or pipe.
    const bool showsProgress = isatty(STDERR_FILENO);
    bool anyStuck = false, anyRejected = false;
    const auto print = [&](int64_t game, const std::optional<std::string>& answer) {
        // No answer means that the game crashed, which counts as stuck.
        const GameResult result = answer ? static_cast<GameResult>(answer->front()) : GameResult::stuck;
        anyStuck |= result == GameResult::stuck;
        anyRejected |= result == GameResult::rejected;

        // Wipes the progress text, so that the JSON doesn't start behind it on a terminal.
        if (showsProgress) fmt::print(stderr, "\r\033[K");
        fmt::print("{}\n", answer ? answer->substr(1)
                                  : ReportLine(RequestFor(options, game), {.reason = "the game crashed"}));
        // Flushed for each game, so that a reader on a pipe gets every result as it comes.
        std::fflush(stdout);
        if (showsProgress && game + 1 < games) fmt::print(stderr, "{} of {} games", game + 1, games);
    };
    RunInWorkers(
        games, options.jobs, [&](int64_t game) { return Play(options, game); }, print);
    return anyStuck ? kExitStuck : anyRejected ? kExitRejected : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays Kelvari Gem Saga without a window, and prints one line of JSON for each game.",
                 "kelvari-autoplay");
    Describe(app, options);
    // The options must be described before this reads the arguments. An exit code from here ends
    // the program without playing a game.
    if (const std::optional<int> exitCode = StartTool(app, argc, argv)) return *exitCode;
    return PlayAll(options);
}
