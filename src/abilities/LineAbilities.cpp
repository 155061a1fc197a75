/// The row, the column and the diagonals, alone and combined with each other.

#include "abilities/AbilityManager.h"
#include "abilities/Bursts.h"
#include "abilities/EffectManager.h"
#include "frame/SoundManager.h"
#include "match/Board.h"

using enum SQR_DIR;

void AbilityManager::Ability_LineX(Board* board, ColorType color) {
    m_EffectMgr->GetTwinLineEffect()->LineXEffect(board->GetBoardPos(), color);
    PlaySound("line");
    Sweep(board, {LEFT, RIGHT}, kLineBeat);
}

void AbilityManager::Ability_LineY(Board* board, ColorType color) {
    m_EffectMgr->GetTwinLineEffect()->LineYEffect(board->GetBoardPos(), color);
    PlaySound("line");
    Sweep(board, {TOP, BOTTOM}, kLineBeat);
}

// The diagonals run at their own beat, `kCrossBeat`, while the row and the column share
// `kLineBeat`.
void AbilityManager::Ability_Cross(Board* board, ColorType color) {
    m_EffectMgr->GetTwinLineEffect()->LineCEffect(board->GetBoardPos(), color, false);
    PlaySound("line");
    Sweep(board, {TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT}, kCrossBeat);
}

// Both lines run through the cell of `b`, whichever piece was the row. Type and hue are read after
// TakeOff, so the pair must still know them once the pieces are off.
void AbilityManager::Ability_LineLine() {
    const SwappedPair pair = SwappedPair::Current();
    pair.TakeOff();

    const bool draggedIsRow = pair.a.Type() == ItemType::Line_X;
    // The row takes the hue of the Line_X piece and the column that of the other. If `a` is not a
    // row, as with two columns, the row takes the hue of `b`.
    Ability_LineX(pair.b.Cell(), (draggedIsRow ? pair.a : pair.b).Hue());
    Ability_LineY(pair.b.Cell(), (draggedIsRow ? pair.b : pair.a).Hue());
}

void AbilityManager::Ability_CrossLine(ColorType color) {
    const SwappedPair pair = SwappedPair::Current();
    pair.TakeOff();

    // `color` is for the diagonals alone; the row and column take the hue of the piece that is not
    // the Line_C.
    const ColorType lineColor = (pair.b.Type() == ItemType::Line_C ? pair.a : pair.b).Hue();
    Ability_LineX(pair.b.Cell(), lineColor);
    Ability_LineY(pair.b.Cell(), lineColor);
    Ability_Cross(pair.b.Cell(), color);
}
