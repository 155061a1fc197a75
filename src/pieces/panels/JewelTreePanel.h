#pragma once

#include "pieces/Panel.h"

/// A tree over four cells. Each hit grows a jewel, and the fourth throws four pieces onto the board.
class JewelTreePanel final : public Panel {
public:
    std::vector<SpriteRenderer*> m_ListJewel;

    int JewelCnt = 0;
    /// It is busy with a hit, and ignores others.
    bool IsProcess = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, HitAnswer Complete) override;

private:
    Routine Co_Hit(HitAnswer Complete);
    Routine Co_Throw(float pause);
    void GrowJewel();
    void ClearJewels();
};
