/*
 * Finds both ends of a stage's flow. Cells that the stage marks as ends replace the search
 * altogether; otherwise EndSearch walks downstream, depth first, from each cell whose source can't
 * lead to it. The heads need no walk, as each cell's own sources decide.
 */
#include "match/PathEnds.h"

#include "match/Board.h"

namespace {

/// Follows the flow downstream, and notes where it ends.
class EndSearch {
public:
    std::vector<Board*> ends;

    void Add(Board* cell) {
        // A cell can qualify on several sides, so repeats are filtered here.
        if (std::ranges::find(ends, cell) == ends.end()) ends.push_back(cell);
    }

    void FindListDropBoards(Board* cell) {
        if (m_Visited[cell->Index()]) return;
        m_Visited.set(cell->Index());
        // m_Visited lasts for the whole search, so joined flows are walked once; m_Path holds only
        // the cells of the current descent, which tells a loop from a mere junction.
        m_Path.set(cell->Index());

        bool feedsAnother = false;
        for (SQR_DIR side : kFlowSides) {
            Board* next = cell->Neighbour(side);
            if (!next || next->IsPanelFixed()) continue;
            if (next->HasSeveralDropDirs()) {
                // The walk stops before a cell with several sources, which
                // GetBoardDropStartSetting enters into the list by itself.
                if (std::ranges::count(next->m_PossibleDropDirs, cell->DropDir()) > 0) Add(cell);
            } else if (Feeds(*cell, *next)) {
                // The cell before a warp's exit is an end even though the flow goes on past it.
                if (next->IsWarpOutBoard) Add(cell);
                feedsAnother |= Follow(next);
            }
        }
        if (cell->IsWarpInBoard && !cell->m_warpOutBoard->IsPanelFixed())
            feedsAnother |= Follow(cell->m_warpOutBoard);
        if (!feedsAnother) Add(cell);
        m_Path.reset(cell->Index());
    }

private:
    // Being the neighbour's source isn't enough at a warp: an exit counts as fed from beside it
    // only if both flow alike, an entrance feeds its neighbour only if they don't.
    static bool Feeds(const Board& cell, const Board& next) {
        const bool flowsAlike = cell.DropDir() == next.DropDir();
        return next.Drop() == &cell && !(next.IsWarpOutBoard && !flowsAlike) &&
               !(cell.IsWarpInBoard && flowsAlike);
    }

    /// False when the flow has come round to a cell that it has passed: the loop ends before that one.
    bool Follow(Board* next) {
        // If the walk went A, B, C and C feeds B again, this is false, and C becomes an end unless
        // it feeds another cell.
        if (m_Path[next->Index()]) return false;
        FindListDropBoards(next);
        return true;
    }

    std::bitset<MatchDefine::CellCount> m_Visited, m_Path;
};

}  // namespace

std::vector<Board*> GetBoardDropStartSetting(std::span<Board* const> cells) {
    EndSearch search;
    for (Board* cell : cells) {
        if (cell->IsListDrop) search.Add(cell);
    }
    if (!search.ends.empty()) return search.ends;

    for (Board* cell : cells) {
        if (cell->IsPanelFixed()) continue;
        // Even when the flow through a warp has found it already, so that it is walked twice.
        if (cell->HasSeveralDropDirs()) search.ends.push_back(cell);
        const Board* source = cell->Drop();
        if (!source || source->IsPanelFixed() || source->HasSeveralDropDirs())
            search.FindListDropBoards(cell);
    }
    return search.ends;
}

std::vector<Board*> GetGravitySetting(std::span<Board* const> cells) {
    std::vector<Board*> heads;
    for (Board* cell : cells) {
        const auto isOutside = [](const Board* source) { return !source || source->IsCreatorEmpty; };
        // A cell whose list of sources is empty is a head too, since all_of holds for an empty
        // range.
        if (std::ranges::all_of(cell->Drops(), isOutside)) heads.push_back(cell);
    }
    return heads;
}
