#pragma once

#include "engine/scene/Component.h"

class BankIcon;
class ButtonAniManager;
class CollecteIcon;
class FreeRewardOffer;
class UIGrid;
class UILabel;

/// The bars around the world map: coins, stars, the bank and the prize box above; free coins and sharing
/// below.
class WorldMapUI final : public Component {
public:
    static inline WorldMapUI* instance = nullptr;

    UILabel* MyGold = nullptr;
    UILabel* MyStar = nullptr;
    /// The coin animation, whose end calls AddMyGold.
    SceneObject* dailyrewardgold = nullptr;
    ButtonAniManager* goldplus = nullptr;
    FreeRewardOffer* freecoin = nullptr;
    /// Shown until the player has shared the game.
    SceneObject* Share_icon = nullptr;
    /// Lays out the bottom bar's share icon and free coins, and closes up when the icon goes.
    UIGrid* BottomUIGrid = nullptr;
    CollecteIcon* collecteIcon = nullptr;
    BankIcon* bankIcon = nullptr;

    void RefreshScreen();
    void GoldRefresh();
    void StarReFresh();
    /// Grants coins. On the map they fly to the counter, which then counts up.
    void GoldSetting(int rewardmoney);
    void AddMyGold();
    void FreeCoinSetting();
    void WorldmapStart();

    void goldplusclick();
    void MissionIconClick();

    void Awake() override { Publish(instance); }
    void OnDisable() override { EndCountUp(); }

private:
    Routine Co_CountUp();
    void EndCountUp();

    /// Coins that the player has and the label doesn't show yet. Input is blocked while there are any.
    int addmoney = 0;
};

/// Passes the end of the coin animation on to the bars.
class dailyrewardgoldani final : public Component {
public:
    explicit dailyrewardgoldani(WorldMapUI* bars) : m_worldmap(bars) {}

    void rewardgoldaniend() const { m_worldmap->AddMyGold(); }

private:
    WorldMapUI* m_worldmap;
};
