#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Math.h"

struct Program;

/// The options of every desktop program.
struct CommandLine {
    std::string settingsFile;
    std::string dataFolder;
    std::optional<Vec2> windowSize;
    int topInset = 0;
    uint64_t seed = 0;

    /// The exit code when the program is to end here, after the help or one line of complaint.
    std::optional<int> Parse(const Program& program, int argc, char** argv);
};
