#pragma once

#include <string_view>

/// The first argument with which the benchmark starts itself as the desktop game, to measure a real process.
inline constexpr std::string_view kAsGame = "--as-game";

/// Plays for the number of steps in --steps, and prints its peak of resident megabytes.
int RunAsGame(int argc, char** argv);
