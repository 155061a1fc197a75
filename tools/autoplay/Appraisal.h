#pragma once

#include <array>

#include "autoplay/Swaps.h"
#include "data/Stage.h"

class Board;
class Panel;

/// What each thing on the field is worth to a player who wants the goals met. One gem of a wanted colour is
/// worth about 1.
class Appraisal {
public:
    Appraisal();

    /// The worth of one unit of that goal; 0 when it is met or not asked for.
    float Want(MissionKind kind) const { return m_Want[static_cast<int>(kind)]; }
    /// Of bursting the piece that stands there now.
    float OfPiece(Cell cell) const { return m_Piece[cell.Index()]; }
    /// Of a burst at that place, whatever piece it takes.
    float OfPlace(Cell cell) const { return m_Place[cell.Index()]; }
    /// Of a burst of that colour beside the cell.
    float OfNeighbourHit(Cell cell, ColorType color) const;
    /// Of jam reaching the cell.
    float OfJam(Cell cell) const;
    /// Of the piece on `from` standing on `to` instead, without bursting.
    float OfMoving(Cell from, Cell to) const;
    /// Of the place that a butterfly is likely to pick.
    float OfFlight() const { return m_BestTarget; }

private:
    float PieceWorth(const Board& cell) const;
    float PanelWorth(const Board& cell, const Panel& panel) const;
    void MapFoodRoutes();
    void ClearWayForFood();
    void DrawTowardTargets();

    std::array<float, kMembers<MissionKind>.size()> m_Want{};
    PerCell<float> m_Piece{}, m_Place{};
    /// Of a hit on the topmost panel.
    PerCell<float> m_Panel{};
    /// The effort of bringing a food from there to an exit.
    PerCell<int> m_ToExit{};
    float m_BestTarget = 0;
};
