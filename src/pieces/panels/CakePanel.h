#pragma once

#include "pieces/Panel.h"

/// One quarter of a cake. The eighth hit on a cake blasts the whole board.
class CakePanel final : public Panel {
public:
    /// The Defence of a quarter that has been eaten.
    static constexpr int kEaten = -1;

    /// A cake's blast is sweeping the board, and doesn't eat into other cakes.
    static inline bool CakePanelAbility = false;

    /// Lights up before the blast.
    SpriteRenderer* m_moonSpr = nullptr;

    /// The top left quarter, which counts the hits for all four.
    CakePanel* CakePanel_A = nullptr;
    int CakeBrustCnt = 0;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, HitAnswer Complete) override;

private:
    void CountHit();
    void RemoveCake();
};
