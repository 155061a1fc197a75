#pragma once

#include <array>
#include <optional>

#include "data/GameTypes.h"
#include "windows/BaseWindow.h"

class UILabel;

/// Sells a pack of one booster for coins, or gives a single one for a video.
class ItemBuyWindow final : public BackBaseWindow {
public:
    static constexpr int kPackSize = 4;

    UILabel* m_itemPriceLabel = nullptr;
    /// For each booster: the picture of its pack, the picture of the video's offer, and what it does.
    std::array<SceneObject*, kCashItemCount> itemeffectlist{}, itemeffectlist2{}, m_Descriptions{};
    SceneObject* m_But = nullptr;
    SceneObject* m_AdBut = nullptr;

    /// For the opener, right after opening.
    void SetItem(CashItem itemkind);

    void itembuy();
    void OnClickAdButton();

    void OnInit() override {}
    void BackButtonClick() override { Close(); }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void SetButPos();
    void Deliver(int count);

    CashItem m_itemkind = CashItem::Hammer;
    /// None when the price table lacks the row.
    std::optional<int> m_itemPrice;
};
