/*
 * Turns the command line into the fields of CommandLine and into the program's own variables,
 * which its options reach through pointers. Defaults go in first, parsing overwrites them, and the
 * data subfolder is added last. Parse returns nothing when the program is to go on.
 */
#include "desktop/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <random>

#include "desktop/Complain.h"
#include "desktop/DataFolder.h"
#include "desktop/Program.h"

namespace {

constexpr int kSmallestSide = 160, kLargestSide = 8192;
constexpr int kUsageError = 2;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // An empty text leaves `side` at 0, and so does a number too large for an int, so both fail
    // the lower limit. Comparing with `end` rejects trailing characters, as in "800px".
    if (std::from_chars(text.data(), end, side).ptr != end || side < kSmallestSide || side > kLargestSide)
        return std::nullopt;
    return side;
}

Vec2 ParseSize(std::string_view text) {
    // Without an 'x', `cross + 1` wraps round to 0 and both halves are the whole text, so "800"
    // would pass as 800 by 800 but for the test against npos.
    const size_t cross = text.find('x');
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (cross != std::string_view::npos && width && height) return {*width, *height};
    throw CLI::ValidationError("--window",
                               fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
}

}  // namespace

std::optional<int> CommandLine::Parse(const Program& program, int argc, char** argv) {
    dataFolder = DataFolder::DefaultPath();
    seed = std::random_device()();

    CLI::App app(program.description);
    for (const Program::NumberOption& option : program.options)
        app.add_option(option.name, *option.value, option.help)->check(CLI::Range(option.min, option.max));
    for (const Program::FolderOption& option : program.folderOptions)
        app.add_option(option.name, *option.value, option.help)->type_name("DIR")->capture_default_str();
    app.add_option("--settings", settingsFile, "Settings that override the packaged ones")->type_name("FILE");
    app.add_option("--data-dir", dataFolder, "Where the player's data is kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option_function<std::string>(
           "--window", [this](const std::string& text) { windowSize = ParseSize(text); },
           "The window's size, in place of one that fits the display")
        ->type_name("WxH");
    app.add_option("--seed", seed, "Makes the random draws repeatable")->type_name("N");
    app.add_option("--top-inset", topInset, "Pretends that a notch covers this many pixels at the top")
        ->check(CLI::Range(0, kLargestSide));

    // Success derives from ParseError, so its handler has to come first, or asking for help would
    // end as a usage error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        Complain("{} (see --help)", error.what());
        return kUsageError;
    }
    // This applies to a folder given with --data-dir too.
    if (!program.dataSubfolder.empty())
        dataFolder = std::filesystem::path(dataFolder) / program.dataSubfolder;
    return std::nullopt;
}
