// Which pieces around a cell could burst with its own.

#include "match/Board.h"

namespace {

/// The cells that make a line of three with the asking one.
constexpr size_t kLeastRun = 2;

}  // namespace

// Tests the neighbour, not this cell. The order of the conditions matters: the cell and then its
// piece must be known to exist before the colour is read.
bool Board::CheckColorMatch(ColorType color, SQR_DIR dir) const {
    const Board* cell = Neighbour(dir);
    return cell && cell->m_item && cell->m_item->m_Color == color && !cell->IsItemBusy() &&
           cell->IsNowItemMatch();
}

void Board::FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& countedItem, SQR_DIR dir) const {
    // Each check looks one cell ahead, so the neighbour pushed is never null and the starting cell
    // is never added. Results are appended, which lets FindLine gather two directions in one list.
    for (const Board* cell = this; cell->CheckColorMatch(color, dir); cell = cell->Neighbour(dir)) {
        countedItem.push_back(cell->Neighbour(dir));
    }
}

// Both directions count together: one match on each side makes two, enough for a line, while a
// single match is dropped. This cell must hold a piece.
void Board::FindLine(std::vector<Board*>& line, SQR_DIR first) const {
    line.clear();
    for (SQR_DIR side : {first, Opposite(first)}) FindMatches_Dir_Recursive(m_item->m_Color, line, side);
    if (line.size() < kLeastRun) line.clear();
}

void Board::FindMatchesHorizontal(std::vector<Board*>& TempList) const {
    FindLine(TempList, SQR_DIR::LEFT);
}

void Board::FindMatchesVertical(std::vector<Board*>& TempList) const {
    FindLine(TempList, SQR_DIR::TOP);
}

// Stops at the first full square in the order of the table, so it yields three cells or none.
void Board::FindMatchesSquare(std::vector<Board*>& listsquare) const {
    using enum SQR_DIR;
    constexpr SQR_DIR kSquares[][3] = {{TOP, LEFT, TOPLEFT},
                                       {TOP, RIGHT, TOPRIGHT},
                                       {BOTTOM, LEFT, BOTTOMLEFT},
                                       {BOTTOM, RIGHT, BOTTOMRIGHT}};

    listsquare.clear();
    for (const auto& square : kSquares) {
        if (!std::ranges::all_of(square,
                                 [this](SQR_DIR dir) { return CheckColorMatch(m_item->m_Color, dir); }))
            continue;
        for (SQR_DIR dir : square) listsquare.push_back(Neighbour(dir));
        return;
    }
}

std::vector<Board*> Board::FindMatchesAround() const {
    std::vector<Board*> all, part;
    // The finders read m_item's colour without checking it, so this test has to come first.
    if (!IsItemMatch()) return all;
    for (auto find :
         {&Board::FindMatchesHorizontal, &Board::FindMatchesVertical, &Board::FindMatchesSquare}) {
        (this->*find)(part);
        for (Board* cell : part) {
            // A line and a square can share cells. With matches at left, two to the left, top and
            // top left, the row gives two and the square three, but the left one is kept once, so
            // the result has four.
            if (std::ranges::find(all, cell) == all.end()) all.push_back(cell);
        }
    }
    return all;
}
