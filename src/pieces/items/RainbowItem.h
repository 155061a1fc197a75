#pragma once

#include "engine/motion/Tween.h"
#include "pieces/items/SpecialItems.h"

/// Bursts every piece of one colour, or turns them into the special piece that it was swapped with.
class RainbowItem final : public SpecialItem {
public:
    SpriteRenderer* m_rainbowFrame = nullptr;
    SpriteRenderer* m_rainbowRune = nullptr;

    /// Rises over the board, swells and spins while its lightning strikes, and hides when the spin is over.
    void BeginShow();
    /// Stops the show, if it still runs, and leaves the piece hidden.
    void EndShow();

    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override;
    bool CheckCombine(ItemType combinetype) const override;

private:
    void Combine(ItemType partner, Action Complete) override;
    /// Back in its cell, unturned, at its size and its sorting orders at rest.
    void Rest();
    void SetOrders(int orb, int frame, int rune);

    Tween m_Show;
};
