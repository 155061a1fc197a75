#pragma once

#include "engine/scene/Component.h"

class TweenScale;
class UILabel;

/// Shows how full the coin bank is.
class BankIcon final : public Component {
public:
    int OpneGold = 2000;
    int FullGold = 3000;
    SceneObject* m_BankOpne = nullptr;
    SceneObject* m_BankFull = nullptr;
    SceneObject* BankRoot = nullptr;
    UILabel* m_BankCoinCountText = nullptr;
    /// Runs while the bank is full.
    TweenScale* m_scale = nullptr;

    void BankEnable();

    void OnEnable() override { BankEnable(); }
};
