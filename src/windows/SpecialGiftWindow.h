#pragma once

#include "windows/BaseWindow.h"

class UILabel;

/// Pays and shows the coins of a gold box that the marker has reached on the world map.
class SpecialGiftWindow final : public BackBaseWindow {
public:
    int Gold = 0;
    UILabel* m_goldLabel = nullptr;

    /// For the opener, after it has set `Gold`. Pays once an opening.
    void GiftGodeSetting();

    void OnInit() override {}
    void BackButtonClick() override { Close(); }

private:
    void OnDeactivated() override;
};
