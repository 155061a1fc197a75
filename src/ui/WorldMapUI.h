#pragma once

#include "engine/scene/Component.h"

class BankIcon;
class CollecteIcon;
class UILabel;

/// The bars around the world map: coins, stars, the bank and the prize box.
class WorldMapUI final : public Component {
public:
    static inline WorldMapUI* instance = nullptr;

    UILabel* MyGold = nullptr;
    UILabel* MyStar = nullptr;
    /// The coin animation, whose end calls AddMyGold.
    SceneObject* dailyrewardgold = nullptr;
    CollecteIcon* collecteIcon = nullptr;
    BankIcon* bankIcon = nullptr;

    void RefreshScreen();
    void GoldRefresh();
    void StarReFresh();
    /// Grants coins. On the map they fly to the counter, which then counts up.
    void GoldSetting(int rewardmoney);
    void AddMyGold();
    void WorldmapStart();

    void goldplusclick();
    void MissionIconClick();

    void Awake() override { Publish(instance); }
};
