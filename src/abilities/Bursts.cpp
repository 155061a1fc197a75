/*
 * Lets abilities act later on a piece they saw earlier, and names the ways of bursting a cell. A
 * Sighting copies the cell, type and colour, which stay readable after the piece has gone, and
 * looks the piece up afresh before each action. If it has gone, the action does nothing.
 */
#include "abilities/Bursts.h"

#include "frame/Vibrator.h"
#include "match/Board.h"
#include "pieces/Item.h"

Sighting::Sighting(Board* cell) : m_Cell(cell), m_Item(cell->m_item) {
    if (!cell->m_item) return;
    m_Type = cell->m_item->m_ItemType;
    m_Color = cell->m_item->m_Color;
}

Item* Sighting::Piece() const {
    return m_Cell->m_item == m_Item.Get() ? m_Cell->m_item : nullptr;
}

Item* Sighting::Tracked() const {
    Item* piece = m_Item.Get();
    // Both links must agree: the piece names a cell, and that cell still names the piece.
    return piece && piece->m_Board && piece->m_Board->m_item == piece ? piece : nullptr;
}

void Sighting::TakeOff() const {
    if (Piece()) m_Cell->CombineBrust(ItemType::None);
}

void Sighting::BurstAfter(float delay) const {
    if (Piece()) m_Cell->Brust({.delay = delay});
}

void Sighting::BurstWhereItIsAfter(float delay) const {
    if (Item* piece = Tracked()) piece->m_Board->Brust({.delay = delay});
}

SwappedPair SwappedPair::Current() {
    // Both swapped pieces must exist and stand in cells at this moment.
    return {Sighting(Item::Swap_A->m_Board), Sighting(Item::Swap_B->m_Board)};
}

void SwappedPair::TakeOff() const {
    a.TakeOff();
    b.TakeOff();
}

void BurstInRange(Board* cell) {
    cell->Brust({.rangebrust = true});
}

void BurstForCombo(Board* cell) {
    cell->Brust({.comboscore = true});
}

void BurstRing(const Ring& ring, const Board* origin) {
    for (Board* cell : ring) {
        BurstInRange(cell);
        if (origin->IsJamBoard) cell->JamPanelCreate(0);
    }
}

void VibrateForRing() {
    static const std::vector<int> kPattern = {50, 50};
    Vibrator::Vibrate(kPattern, -1);
}
