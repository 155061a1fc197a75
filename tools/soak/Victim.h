#pragma once

/// The game that is to be killed: the real scene on the real store, buying, winning and loading from the
/// cloud.

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "data/NamedEnum.h"

// clang-format off
NAMED_ENUM(Disk, roomy, full, readonly)
// clang-format on

/// The lines of the journal. Any other is a key, a blank and a value, of the commit that follows.
inline constexpr std::string_view kCommitBegins = "begin\n", kCommitDone = "done\n";

/// Plays until it is killed, at a moment that the seed decides, and tells the journal of each commit. It ends
/// by itself, saying why, only when a commit holds part of a purchase, a win or a load.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& store, Disk disk, uint64_t seed,
                                  std::FILE* journal);
