/*
 * Looks at a swap before it is made: one function gathers the lines that a piece would join in the
 * neighbouring cell, the other asks both pieces whether they combine.
 */
#include "match/Moves.h"

#include "match/Board.h"

std::vector<Board*> GetPossibleMatch(const Board& bd, SQR_DIR side) {
    std::vector<Board*> partners;
    const Board* target = bd.Neighbour(side);
    if (!bd.IsNowItemSwitch() || !bd.IsNowItemMatch() || !target || !target->IsNowItemSwitch())
        return partners;

    for (SQR_DIR axis : {SQR_DIR::LEFT, SQR_DIR::TOP}) {
        const size_t before = partners.size();
        for (SQR_DIR dir : {axis, Opposite(axis)}) {
            // The way back to the piece's own cell is left out, since the piece itself would have
            // gone from there.
            if (dir != Opposite(side)) target->FindMatches_Dir_Recursive(bd.m_item->m_Color, partners, dir);
        }
        // One partner on an axis makes only two in line, so it is dropped; two make three and
        // stay.
        if (partners.size() == before + 1) partners.pop_back();
    }
    return partners;
}

bool IsPossibleCombin(const Board& a, const Board* b) {
    return b && a.IsNowItemSwitch() && b->IsNowItemSwitch() &&
           (a.m_item->CheckCombine(b->ItemKind()) || b->m_item->CheckCombine(a.ItemKind()));
}
