#pragma once

#include "windows/BaseWindow.h"

class UILabel;

/// The coin window: the player's coins and the free reward, which is a FreeRewardOffer of its own. The first
/// visit after the day's reward ends with one more offer.
class ShopWindow final : public BackBaseWindow {
public:
    static constexpr int kLeaveOfferGold = 150;

    UILabel* m_nowGold = nullptr;

    /// Grants coins and counts them up.
    void GoldSetting(int rewardmoney);
    void ExitClick();

    void OnInit() override;
    void BackButtonClick() override { ExitClick(); }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    static void ShowLeaveOffer();
};
