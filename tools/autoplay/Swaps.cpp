/*
 * Lists the moves that the board accepts now. FindSwaps tries each neighbouring pair on a copy of
 * the colours, so the real board stays as it is, and Colors works out which cells would match and
 * what piece they would earn. FindLaunches pairs each full JellyMon with its possible targets.
 */
#include "autoplay/Swaps.h"

#include "autoplay/Driver.h"
#include "match/Board.h"
#include "match/Moves.h"
#include "pieces/items/JellyMon.h"

namespace {

/// The colour with which each cell would match, or None.
class Colors {
public:
    Colors() {
        for (int i = 0; i < MatchDefine::CellCount; ++i) {
            const Board& cell = Driver::BoardAt(Cell::At(i));
            m_Colors[i] = cell.IsNowItemMatch() ? cell.m_item->m_Color : ColorType::None;
        }
    }

    // None beyond the edge lets runs and squares end there without a test of their own.
    ColorType At(Cell cell) const { return cell.IsOnGrid() ? m_Colors[cell.Index()] : ColorType::None; }
    void Exchange(Cell a, Cell b) { std::swap(m_Colors[a.Index()], m_Colors[b.Index()]); }

    Landing MatchAt(Cell cell) const {
        Landing landing{.cell = cell, .color = At(cell)};
        // Must come before Run: an empty cell would equal the None beyond the edge, and the run
        // would never end.
        if (landing.color == ColorType::None) return landing;
        const int up = Run(cell, {0, -1}), down = Run(cell, {0, 1}), left = Run(cell, {-1, 0}),
                  right = Run(cell, {1, 0});
        const int across = left + right + 1, along = up + down + 1;
        // A line joins the group only from three cells on; with left = 2 and right = 0, i goes
        // from -2 to 0.
        for (int i = -left; across >= 3 && i <= right; ++i) landing.group.set((cell + Cell{i, 0}).Index());
        for (int i = -up; along >= 3 && i <= down; ++i) landing.group.set((cell + Cell{0, i}).Index());

        // The largest shape decides, so the order of these cases matters.
        if (across >= 5 || along >= 5) {
            landing.reward = ItemType::Rainbow;
        } else if (across >= 3 && along >= 3) {
            // If the cell ends both lines, as in an L with left 2 and down 2, the reward is a
            // Bomb. If either line passes through it, as in a T or a cross, it is a Line_C.
            landing.reward = left * right == 0 && up * down == 0 ? ItemType::Bomb : ItemType::Line_C;
        } else if (across == 4 || along == 4) {
            landing.reward = across == 4 ? ItemType::Line_Y : ItemType::Line_X;
        } else {
            FindSquare(landing);
        }
        return landing;
    }

private:
    int Run(Cell from, Cell step) const {
        int length = 0;
        for (Cell cell = from + step; At(cell) == At(from); cell = cell + step) ++length;
        return length;
    }

    void FindSquare(Landing& landing) const {
        const Cell cell = landing.cell;
        // Tries the four squares that contain the cell, and the first of one colour wins. Its
        // cells are added to any line of three already in the group.
        for (Cell corner : {Cell{-1, -1}, Cell{1, -1}, Cell{-1, 1}, Cell{1, 1}}) {
            const Cell square[] = {cell, cell + corner, cell + Cell{corner.x, 0}, cell + Cell{0, corner.y}};
            if (std::ranges::any_of(square, [&](Cell part) { return At(part) != landing.color; })) continue;
            for (Cell part : square) landing.group.set(part.Index());
            landing.reward = ItemType::Butterfly;
            return;
        }
    }

    std::array<ColorType, MatchDefine::CellCount> m_Colors;
};

}  // namespace

std::vector<Swap> FindSwaps() {
    Colors colors;
    std::vector<Swap> swaps;
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        const Cell from = Cell::At(i);
        if (!Driver::BoardAt(from).IsNowItemSwitch()) continue;
        // Looking only right and down meets each pair once.
        for (const Cell to : {from + Cell{1, 0}, from + Cell{0, 1}}) {
            if (!to.IsOnGrid() || !Driver::BoardAt(to).IsNowItemSwitch()) continue;
            if (IsPossibleCombin(Driver::BoardAt(from), &Driver::BoardAt(to))) {
                // A combination needs no match, so it skips the trial and is listed in both
                // directions.
                swaps.push_back({.move = {from, to}, .combines = true});
                swaps.push_back({.move = {to, from}, .combines = true});
                continue;
            }
            colors.Exchange(from, to);
            const Swap swap{.move = {from, to}, .landings = {colors.MatchAt(to), colors.MatchAt(from)}};
            // The same exchange undoes itself; without it, all later trials would see a changed
            // board.
            colors.Exchange(from, to);
            if (swap.landings[0].group.any() || swap.landings[1].group.any()) swaps.push_back(swap);
        }
    }
    return swaps;
}

std::vector<Move> FindLaunches() {
    std::vector<Move> launches;
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        const Board& home = Driver::BoardAt(Cell::At(i));
        // The kind is tested first, which makes the cast valid.
        if (home.ItemKind() != ItemType::JellyMon || !static_cast<JellyMon*>(home.m_item)->IsFull()) continue;
        for (int target = 0; target < MatchDefine::CellCount; ++target) {
            const ItemType kind = Driver::BoardAt(Cell::At(target)).ItemKind();
            if (kind != ItemType::None && kind != ItemType::JellyMon) {
                launches.push_back({Cell::At(i), Cell::At(target), true});
            }
        }
    }
    return launches;
}
