/*
 * Goes over the cells twice, first for pieces and then for panels, so that one shared list ends up
 * with the piece lines in front.
 */
#include "editor/StageSummary.h"

#include <algorithm>

#include "editor/EBoard.h"

std::vector<SummaryLine> Summarize(std::span<EBoard* const> cells) {
    std::vector<SummaryLine> lines;
    const auto count = [&lines](std::string_view name) {
        const auto line = std::ranges::find(lines, name, &SummaryLine::name);
        // A new line starts at 0, because the increment applies to whichever line was chosen.
        ++(line == lines.end() ? lines.emplace_back(SummaryLine{name, 0}) : *line).count;
    };
    for (const EBoard* cell : cells) {
        const ItemType piece = cell->PieceKind();
        if (piece != ItemType::Normal) count(NameOf(piece));
    }
    for (const EBoard* cell : cells) {
        using enum CellLayer;
        for (CellLayer layer : {M, S, B, F, W}) {
            if (const PanelData* panel = cell->On(layer)) count(NameOf(panel->paneltype));
        }
    }
    return lines;
}
