#pragma once

/// The start that the development tools share.

#include <CLI/CLI.hpp>
#include <optional>

void AddJobsOption(CLI::App& app, int& jobs);

/// Reads the command line, and makes sure of the settings and the resources beside the program. Gives an exit
/// code when the tool is not to go on: 0 after the help, or 3 after one line that says what is wrong.
std::optional<int> StartTool(CLI::App& app, int argc, char** argv);
