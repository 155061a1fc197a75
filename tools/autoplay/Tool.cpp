/*
 * Parses a tool's command line, then checks the program's settings and the resources folder, in
 * that order, so that help is answered even where neither is there. StartTool turns each failure
 * into one line on stderr and an exit code.
 */
#include "autoplay/Tool.h"

#include <filesystem>

#include "autoplay/Driver.h"
#include "headless/HeadlessDevice.h"

void AddJobsOption(CLI::App& app, int& jobs) {
    constexpr int kMostJobs = 256;
    app.add_option("--jobs", jobs, "Worker processes")->check(CLI::Range(1, kMostJobs));
}

std::optional<int> StartTool(CLI::App& app, int argc, char** argv) {
    const auto refuse = [&app](std::string_view reason) {
        constexpr int kExitUnusable = 3;
        fmt::print(stderr, "{}: {}\n", app.get_name(), reason);
        return kExitUnusable;
    };
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // CLI11 throws a help request as Success, which derives from ParseError, so this handler
        // has to stand before the other.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return refuse(error.what());
    }

    std::string error;
    if (!Driver::ProgramSettings(&error)) return refuse(error);
    const std::string resources = HeadlessDevice::ProgramFolder() + "/resources";
    if (!std::filesystem::is_directory(resources)) return refuse(resources + " is missing");
    return std::nullopt;
}
