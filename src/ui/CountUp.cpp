/*
 * Runs number labels upward over several frames. Count works by time and CountCoins by a fixed
 * step per frame, and both finish by writing the exact final value. CountCoins reads the player's
 * gold as already holding the added amount, so gold is stored before the count starts.
 */
#include "ui/CountUp.h"

#include "data/TableDataManager.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UILabel.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"

Routine Count(int target, int current, float duration, UILabel* text, std::string plus) {
    const double rate = (static_cast<double>(target) - current) / duration;
    // From 100 to 200 in 0.5 seconds the rate is 200 a second, so a frame of 0.02 seconds shows
    // 104 first.
    for (double shown = current + rate * Time::DeltaTime(); current < target && shown < target;
         shown += rate * Time::DeltaTime()) {
        text->SetText(plus + std::to_string(static_cast<int>(shown)));
        co_await NextFrame();
    }
    text->SetText(plus + std::to_string(target));
}

namespace {

constexpr float kRestingCoinSize = 30, kCountingCoinSize = 40;

int CoinStep(int amount) {
    constexpr std::pair<int, int> kStepBelow[] = {
        {100, 20}, {500, 50}, {5001, 200}, {50000, 1000}, {500000, 10000}};
    constexpr int kLargestStep = 50000;
    for (const auto& [limit, step] : kStepBelow) {
        if (amount < limit) return step;
    }
    return kLargestStep;
}

}  // namespace

void ShowCoins(UILabel* label) {
    label->m_Style.size = kRestingCoinSize;
    label->SetText(GroupDigits(Progress().MyGold));
}

Routine CountCoins(UILabel* label, int addmoney, bool groupDigits) {
    label->m_Style.size = kCountingCoinSize;
    PlaySound("coin");
    const int movegab = CoinStep(addmoney);
    // With 1000 coins and 120 added the label shows 930, 980, 1030, and ShowCoins then corrects
    // the overshoot to 1000.
    for (int64_t nowMoney = Progress().MyGold - addmoney; addmoney > 0; addmoney -= movegab) {
        nowMoney += movegab;
        label->SetText(groupDigits ? GroupDigits(nowMoney) : std::to_string(nowMoney));
        co_await NextFrame();
    }
    ShowCoins(label);
}
