#pragma once

/// The ways in which abilities look at cells and burst them.

#include <vector>

#include "data/GameTypes.h"
#include "engine/scene/Ref.h"

class Board;
class Item;

/// A piece as an ability saw it in a cell, to be acted on later if it is still there.
class Sighting {
public:
    /// The piece that the cell holds now.
    explicit Sighting(Board* cell);

    Board* Cell() const { return m_Cell; }
    ItemType Type() const { return m_Type; }
    ColorType Hue() const { return m_Color; }
    /// Null once the piece has left that cell or gone back to the pool.
    Item* Piece() const;
    /// The piece, followed wherever it has fallen; null once it has left the field or gone back to the pool.
    Item* Tracked() const;

    /// Takes it off as one half of a combination, which releases no ability of its own.
    void TakeOff() const;
    /// Marks its cell at once and bursts it after the delay.
    void BurstAfter(float delay) const;
    /// The same with the cell that the piece stands in now.
    void BurstWhereItIsAfter(float delay) const;

private:
    Board* m_Cell;
    Ref<Item> m_Item;
    ItemType m_Type = ItemType::None;
    ColorType m_Color = ColorType::None;
};

/// The two pieces of the swap that is starting a combination: `a` was dragged onto `b`.
struct SwappedPair {
    Sighting a, b;

    static SwappedPair Current();

    const Sighting& PartnerOf(const Board* cell) const { return a.Cell() == cell ? b : a; }
    void TakeOff() const;
};

using Ring = std::vector<Board*>;

/// Bursts a cell that lies in an ability's range.
void BurstInRange(Board* cell);
/// Bursts a cell that was singled out, at the score of the current combo.
void BurstForCombo(Board* cell);
/// Bursts all the cells in this frame, and spreads jam over them when `origin` has it.
void BurstRing(const Ring& ring, const Board* origin);
/// The short double buzz of a large blast.
void VibrateForRing();
