#pragma once

#include <span>
#include <string_view>
#include <vector>

class EBoard;

/// How many cells hold one kind of piece or panel.
struct SummaryLine {
    std::string_view name;
    int count;

    bool operator==(const SummaryLine&) const = default;
};

/// Pieces before panels, each in the order first met. Plain pieces and the floor are left out.
std::vector<SummaryLine> Summarize(std::span<EBoard* const> cells);
