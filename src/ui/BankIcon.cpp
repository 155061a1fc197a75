/*
 * Sets the bank's pictures, coin count and pulse from the player's progress whenever the icon is
 * enabled.
 */
#include "ui/BankIcon.h"

#include "engine/motion/Tweener.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UILabel.h"
#include "frame/GameManager.h"

void BankIcon::BankEnable() {
    if (!GameManager::Instance) return;
    const int coins = Progress().MyBank;
    const bool isFull = coins >= FullGold;
    BankRoot->SetActive(true);
    m_BankOpne->SetActive(coins >= OpneGold && coins != FullGold);
    m_BankFull->SetActive(isFull);
    m_BankCoinCountText->SetText(std::to_string(coins));
    m_scale->SetEnabled(isFull);
    // The tween may stop at any size, so the normal one is restored.
    if (!isFull) m_scale->Object()->SetLocalScale(1);
}
