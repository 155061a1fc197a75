#pragma once

#include "pieces/Panel.h"

/// Blocks its cell until a plain piece of its colour arrives, which it lets in and makes a line piece.
class RingPanel final : public Panel {
public:
    ColorType m_Color = ColorType::None;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Called by the ring check, with the cell that holds the piece.
    void Brust(Board* arroundRoot, HitAnswer Complete) override;

private:
    Routine Co_Ring(Board* source);
};
