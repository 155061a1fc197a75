#pragma once

/// During a stage, keeps the board from taking input for as long as the shop or the booster window is open.
/// One of them may still be closing when the other opens, so each calls this as it comes and as it goes.
/// Afterwards the board takes swaps, or the armed booster.
void RefreshBoardInput();
