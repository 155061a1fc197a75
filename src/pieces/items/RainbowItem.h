#pragma once

#include "pieces/items/SpecialItems.h"

/// Bursts every piece of one colour, or turns them into the special piece that it was swapped with.
class RainbowItem final : public SpecialItem {
public:
    SpriteRenderer* m_rainbowFrame = nullptr;
    SpriteRenderer* m_rainbowRune = nullptr;

    /// Rises over the board and spins while its lightning strikes.
    void BeginShow();
    void EndShow();

    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override;
    bool CheckCombine(ItemType combinetype) const override;

private:
    void Combine(ItemType partner, Action Complete) override;
};
