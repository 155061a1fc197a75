#pragma once

#include "windows/BaseWindow.h"

class UILabel;
class UISprite;

/// Grants a random row of the daily table as it opens, and the same once more for a video.
class DailyRewardWindow final : public BackBaseWindow {
public:
    /// The plain reward, and in the second of each pair the total after the video.
    UISprite* m_dailyRewardSpr = nullptr;
    UISprite* m_dailyRewardSpr2 = nullptr;
    UILabel* m_dailyRewardLabel = nullptr;
    UILabel* m_dailyRewardLabel2 = nullptr;
    SceneObject* m_dailyReward = nullptr;
    SceneObject* m_dailyReward2 = nullptr;
    /// Shown when the reward is coins.
    SceneObject* Coin1 = nullptr;
    SceneObject* Coin2 = nullptr;
    /// The second booster of the doubled reward.
    UISprite* m_Twin = nullptr;
    /// Both buttons of the video offer, and the one that closes the window when there is none.
    SceneObject* AdButton = nullptr;
    SceneObject* Button = nullptr;

    void OnAdButtonClock();

    void OnInit() override;
    void BackButtonClick() override { Close(); }

private:
    /// Shows and grants the drawn row; false when it holds no reward.
    bool DailyRewardSetting();
    void CheckAd();

    int Rewardindex = 0;
    /// The video has been watched, or there is nothing that it could double.
    bool m_IsOfferOver = false;
};
