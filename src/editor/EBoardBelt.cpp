// Laying a conveyer belt with a drag, and turning its ends with the wheel.

#include "editor/EBoard.h"
#include "editor/EditorManager.h"

using enum ConveyerBeltDir;
using enum ConveyerBeltType;

namespace {

/// The side of a Start or an End that no other part joins.
ConveyerBeltDir& OpenSide(ConveyerBeltInfo& part) {
    return part.Type == Start ? part.Dir_In : part.Dir_Out;
}

}  // namespace

std::optional<ConveyerBeltInfo> EBoard::Belt() const {
    return Holds(PanelType::ConveyerBelt) ? ConveyerBeltInfo::FromText(On(CellLayer::B)->addData)
                                          : std::nullopt;
}

// Needs a panel on layer B, since back() of an empty layer is undefined. It changes only the
// cell's own copy; SaveCopyData must follow to reach the record.
void EBoard::SetBelt(const ConveyerBeltInfo& info) {
    Layer(CellLayer::B).back().addData = info.ToText();
}

ConveyerBeltDir EBoard::SideToward(const EBoard& other) const {
    // X decides first, so a cell that lies diagonally counts as Left or Right. Y grows downwards:
    // the smaller Y is at the Top.
    if (other.X != X) return other.X < X ? Left : Right;
    return other.Y < Y ? Top : Bottom;
}

// Needs at least one listed cell, or last would wrap around. For a drag through (2,3), (3,3),
// (3,4), the middle part enters from the Left and leaves by the Bottom, and the last enters from
// the Top.
void EBoard::BuildBelt() {
    const size_t last = List_EBoard.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        EBoard& cell = *List_EBoard[i];
        ConveyerBeltInfo part{Mid, Left, Right, List_EBoard.front()->INDEX};
        // Qualified, because inside the class a bare Start means the method inherited from
        // Component.
        if (i == 0) part.Type = ConveyerBeltType::Start;
        if (i == last) part.Type = End;
        if (i > 0) part.Dir_In = cell.SideToward(*List_EBoard[i - 1]);
        if (i < last) part.Dir_Out = cell.SideToward(*List_EBoard[i + 1]);
        cell.SetBelt(part);
        cell.SaveCopyData();
    }
    List_EBoard.front()->CloseLoop();
}

void EBoard::TurnBeltEnd(bool clockwise) {
    std::optional<ConveyerBeltInfo> part = Belt();
    if (!part || part->Type == Mid) return;
    ConveyerBeltDir& side = OpenSide(*part);
    side = clockwise ? Extensions::Next(side) : Extensions::Before(side);
    SetBelt(*part);
    SaveCopyData();
    CloseLoop();
}

void EBoard::CloseLoop() {
    ConveyerBeltInfo own = Belt().value_or(ConveyerBeltInfo{});
    const CellSpan step = StepToward(OpenSide(own));
    const int x = X + step.x;
    // Without this check the index would run into a neighbouring row: x = -1 in row 2 gives the
    // last cell of row 1. A row outside the grid needs no check, as GetEBoard answers null.
    if (x < 0 || x >= MatchDefine::MaxX) return;
    EBoard* faced = Edit_Mgr->GetEBoard(x + (Y + step.y) * MatchDefine::MaxX);
    std::optional<ConveyerBeltInfo> other = faced ? faced->Belt() : std::nullopt;

    const bool isOtherEnd =
        other && other->WaropIndex == own.WaropIndex && other->Type != Mid && other->Type != own.Type;
    // This end already points at the faced cell; the loop closes only if that cell's open side
    // points back.
    if (!isOtherEnd || OpenSide(*other) != faced->SideToward(*this)) return;
    own.Type = other->Type = Mid;
    SetBelt(own);
    SaveCopyData();
    faced->SetBelt(*other);
    faced->SaveCopyData();
}
