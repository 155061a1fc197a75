/*
 * Prints an entry only when the list doesn't hold it yet. Take empties that list, so the same
 * asset can be reported again afterwards.
 */
#include "engine/device/MissingAssets.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {
std::vector<std::string> reported;
}

void MissingAssets::Report(std::string_view kind, std::string_view name) {
    std::string entry = fmt::format("{} {}", kind, name);
    if (std::ranges::find(reported, entry) != reported.end()) return;
    fmt::print(stderr, "kelvari: missing {}\n", entry);
    reported.push_back(std::move(entry));
}

std::vector<std::string> MissingAssets::Take() {
    return std::exchange(reported, {});
}
