#pragma once

#include "windows/BaseWindow.h"

class UILabel;

/// Shows the coins of a gold box that the marker has reached on the world map.
class SpecialGiftWindow final : public BackBaseWindow {
public:
    int Gold = 0;
    UILabel* m_goldLabel = nullptr;
    UILabel* m_title = nullptr;
    UILabel* m_info = nullptr;
    UILabel* m_btnTxt = nullptr;

    /// For the opener, after it has set `Gold`.
    void GiftGodeSetting();

    void OnInit() override;
    void BackButtonClick() override { Close(); }
};
