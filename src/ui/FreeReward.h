#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "frame/TimeManager.h"

class Tweener;
class UILabel;
class UISprite;

/// A button that grants the current row of the free-reward table for a video, and then rests for the clock's
/// cool-down. The world map, the shop and AdReward differ only in the values below.
class FreeRewardOffer : public Component {
public:
    /// The video's placement name.
    std::string log;
    /// Grants the coins of a coin row, in the way of the button's screen.
    std::function<void(int coins)> m_PayGold;
    /// Ignores presses while the game's input is blocked.
    bool m_HeedsInputBlock = true;

    // The look; each may be null.
    /// Hidden when the table has no row; not the component's own object.
    SceneObject* m_Offer = nullptr;
    /// Show what the row gives.
    UISprite* m_Picture = nullptr;
    UILabel* m_Amount = nullptr;
    /// Grey while there is nothing to get.
    UISprite* freecoin = nullptr;
    /// Runs while there is something to get.
    Tweener* m_Beckon = nullptr;
    /// Shown during the cool-down.
    UILabel* freecointime = nullptr;
    SceneObject* freecoinCover = nullptr;

    void freecoinclick();
    /// Brings the look up to date.
    void FreeCoinSetting();

    void Start() override;
    void OnEnable() override;

protected:
    /// When the look is brought up to date outside the cool-down.
    virtual void OnRested() {}

private:
    void CoolUpdate(bool cooling, TimeSpan remaining);
    void ShowState();
    Routine Co_AwaitVideo();
    Routine Co_ShowVideo();
    void RewardedAdResult();

    RoutineHandle m_AwaitVideo;
    bool m_CoinSetting = false;
};

/// The free reward beside a coin label of its own, which it counts up through the last coins granted: after
/// a grant, and whenever its look is brought up to date outside the cool-down.
class AdReward final : public FreeRewardOffer {
public:
    /// The last coins that any of these buttons granted.
    static inline int addmoney = 0;

    UILabel* m_NowCoin = nullptr;

    AdReward();

    void OnDisable() override { EndCount(); }

private:
    void OnRested() override { StartCount(); }
    void StartCount();
    Routine Co_Count();
    void EndCount();

    RoutineHandle m_Counting;
    bool m_IsBlockingInput = false;
};
