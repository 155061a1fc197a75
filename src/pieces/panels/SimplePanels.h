#pragma once

/// The panels that have a look and little else.

#include "pieces/LiveCount.h"
#include "pieces/Panel.h"

class UIMask;

/// The chequered floor.
class DefaultPanel final : public Panel {
public:
    void SetSprite(int def) override;
};

/// A cell outside the field, which hides the pieces that pass behind it.
class MaskedPanel : public Panel {
public:
    UIMask* m_Mask = nullptr;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};

/// A hole, which the flow crosses.
class EmptyPanel final : public MaskedPanel {};

/// A hidden source of pieces.
class CreatorEmptyPanel final : public MaskedPanel {};

/// A block that never goes.
class FixedPanel final : public Panel {};

/// Its piece takes another colour after each move.
class MagicColorPanel final : public Panel {};

/// Spreads with the bursts that start on it.
class JamPanel final : public Panel {
public:
    void Create() override;
};

/// A source of ice cream, which never goes.
class IceCreamCreatorPanel final : public LiveCount<IceCreamCreatorPanel, Panel> {
public:
    /// Degrees per second.
    static constexpr float m_Speed = 150;

    void Update() override;
};

/// Breaks under a burst of its own cell, or beside a burst of its colour.
class CrackerPanel final : public Panel {
public:
    ColorType m_Color = ColorType::None;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, HitAnswer Complete) override;
};
