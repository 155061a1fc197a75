/*
 * Runs the boosters from arming to use, and the rewarded video with its prize. CashItemSelect arms
 * a booster by setting SelectCashItem and the match's touch state; CashItemUse then starts
 * C0_CashItemUse on the chosen board, takes one from the stock and disarms. The stock lives in
 * Progress(), and CashItemUpdate has to follow a change for the badge to show it. For a video,
 * AdClick draws the prize, which m_adRewardItem keeps until AdReward hands it on.
 */
#include "abilities/AbilityManager.h"
#include "data/TextId.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Random.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UILabel.h"
#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "services/AdManager.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"
#include "windows/ItemBuyWindow.h"
#include "windows/OneButtonWindow.h"
#include "windows/WindowManager.h"

namespace {

struct BoosterScene {
    Vec3 offset;
    /// From the tap to the ability.
    float windUp;
    /// The scene plays on after the ability has started.
    bool playsOut;
    Routine (AbilityManager::*ability)(Board*, Action);
};

// The row number is the CashItem value, and PF_Cash and m_cashUseCnt share that index, so a new
// order here has to be made there too.
constexpr BoosterScene kScenes[kCashItemCount] = {
    {{260, -100, 0}, 0.8f, true, &AbilityManager::Hammer},
    {{0, 15, 0}, 0.35f, false, &AbilityManager::CrossBomb},
    {{0, 15, 0}, 0.35f, false, &AbilityManager::ColorThunder},
};

/// By `m_adRewardItem`.
constexpr std::string_view kAdRewardPictures[] = {"Mission_L", "Mission_L", "Mission_C", "Mission_B",
                                                  "item_rainbow"};

/// Lifts a button's pictures and labels above the dark overlay, or puts them back.
void SetRaised(SceneObject* button, bool raised) {
    // The sorting order itself records whether a widget is lifted: 5 becomes 1006, a second lift
    // leaves it alone, and lowering gives 5 again. This holds only while resting orders lie from 0
    // to 1000.
    constexpr int kRaise = 1001;
    for (Renderer* widget : button->GetComponentsInChildren<Renderer>()) {
        if ((widget->m_SortingOrder >= kRaise) != raised) widget->m_SortingOrder += raised ? kRaise : -kRaise;
    }
}

/// The stage waits for input, and no jelly monster is picked up.
bool MayUseBar() {
    const MatchManager& match = *MatchManager::Instance;
    return match.AcceptsInput() && match.m_TouchState != TouchState::JellyMonDrop;
}

}  // namespace

void UI_ThreeMatch::CashItemInit() {
    for (int i = 0; i < kCashItemCount; ++i) {
        // CashItemUpdate reads the lock from the cover, so the cover has to be set first.
        m_cashItemCovers[i]->SetActive(Progress().CashItemCover[i]);
        CashItemUpdate(i);
    }
}

void UI_ThreeMatch::CashItemUpdate(int index) {
    const int count = Progress().MyItemCnt.at(index);
    const bool isUnlocked = !m_cashItemCovers[index]->IsActive();
    m_cashItemLabels[index]->SetText(std::to_string(count));
    m_cashItemLabels[index]->Object()->Parent()->SetActive(isUnlocked && count > 0);
    m_cashItemPlus[index]->SetActive(isUnlocked && count <= 0);
}

// Unlocks the booster on the screen only; Progress() is not written, so a later CashItemInit puts
// back whatever cover is recorded there.
void UI_ThreeMatch::TutorialCashItemInit(int index) {
    m_cashItemCovers[index]->SetActive(false);
    CashItemUpdate(index);
}

/// An empty booster leaves the armed one armed, and another one is armed over it.
void UI_ThreeMatch::CashItemSelect(CashItem c_item) {
    if (!MayUseBar() || c_item == SelectCashItem) return;
    if (c_item == CashItem::None) return Disarm();

    if (Progress().BoosterCount(c_item) <= 0) {
        if (auto* shop = WindowManager::instance->Open<ItemBuyWindow>(WindowIds::item_buy_window))
            shop->SetItem(c_item);
        return;
    }

    // SelectCashItemObject is only read here, so the pressed button has to be stored in it before
    // the call.
    SelectCashItem = c_item;
    MatchManager::Instance->m_TouchState = TouchState::CashItemUse;
    m_Block->SetActive(true);
    if (SelectCashItemObject) SetRaised(SelectCashItemObject, true);
    if (TutorialManager::IsRunning()) TutorialManager::Instance->OnClick_Next();
}

void UI_ThreeMatch::Disarm() {
    // With nothing armed, the touch state may belong to something else, such as a picked-up jelly
    // monster, and must not be overwritten.
    if (SelectCashItem == CashItem::None) return;
    SelectCashItem = CashItem::None;
    MatchManager::Instance->m_TouchState = TouchState::Switching;
    m_Block->SetActive(false);
    if (SelectCashItemObject) SetRaised(SelectCashItemObject, false);
}

void UI_ThreeMatch::LowerBoosterButtons() {
    for (SceneObject* button : m_cashItemButtons) SetRaised(button, false);
}

void UI_ThreeMatch::CashItemUse(Board* board) {
    if (SelectCashItem == CashItem::None || !MayUseBar()) return;
    const bool hasColor = board->m_item && board->m_item->m_Color != ColorType::None;
    // Lightning needs a coloured piece. On a board without one the tap costs nothing and the
    // booster stays armed.
    if (SelectCashItem == CashItem::Lightning && !hasColor) return;

    // The booster goes in by value, as CashItemUseApply resets SelectCashItem to None long before
    // the scene is over.
    StartRoutine(C0_CashItemUse(board, SelectCashItem));
    CashItemUseApply();
}

void UI_ThreeMatch::CashItemUseApply() {
    Progress().AddBooster(SelectCashItem, -1);
    CashItemUpdate(static_cast<int>(SelectCashItem));
    Disarm();
}

Routine UI_ThreeMatch::C0_CashItemUse(Board* board, CashItem c_item) {
    const int index = static_cast<int>(c_item);
    const BoosterScene& booster = kScenes[index];
    const Ref<SceneObject> scene = TakeFromPool(PF_Cash[index]);
    scene->SetPosition(FromField(board->GetBoardPos()));
    scene->SetLocalPosition(scene->LocalPosition() + booster.offset);

    {
        // The hold lasts through the wind-up and is dropped only after the ability has been
        // started; for the hammer, the rest of the scene plays on without it.
        const auto hold = MatchManager::Instance->HoldTurn();
        co_await Seconds(booster.windUp);
        StartRoutine((AbilityManager::Instance->*booster.ability)(board, [] {}));
    }

    while (booster.playsOut && scene && scene->GetComponent<Animator>()->IsPlaying()) co_await NextFrame();
    if (scene) ObjectPool::instance->Restore(scene.Get());
    // Counted when the scene is over, whereas the stock went down at the tap.
    ++m_cashUseCnt[index];
}

void UI_ThreeMatch::SetAdBtn() {
    m_adBtn->SetActive(AdManager::instance->IsAdRewardedReady());
    m_bottomGrid->Reposition();
}

void UI_ThreeMatch::AdClick() {
    if (!MayUseBar() || !MatchManager::Instance->GetNormalItemBoard()) return;
    if (!AdManager::instance->IsAdRewardedReady())
        return WindowManager::instance->ShowNotice(TextId::NoVideoReady);

    // The prize is settled before the offer opens. Entries 0 and 1 share a picture but reach
    // AdReward_Item as different numbers.
    m_adRewardItem = Random::Game.Range(0, static_cast<int>(std::size(kAdRewardPictures)));
    auto* offer = WindowManager::instance->Open<TwoButtonWindow>(WindowIds::two_button_window);
    if (!offer) return;
    offer->SetUI({.titleIndex = TextId::FreeRewardTitle,
                  .noticeIndex = TextId::FreeRewardInfo,
                  .count = 1,
                  .imageName = "ui_rewarditem",
                  .oKAction = [this] { StartRoutine(ShowAd()); },
                  .setAdIcon = true},
                 {});
}

Routine UI_ThreeMatch::ShowAd() {
    co_await NextFrame();
    AdManager::instance->ShowRewardedVideo("InGame", [this] { AdReward(); });
}

void UI_ThreeMatch::AdReward() {
    m_adBtn->SetActive(false);
    m_bottomGrid->Reposition();
    // The lambda copies the number, so a new draw in AdClick cannot change the prize of a window
    // already open.
    OneButtonWindow::Show(
        {.count = 1,
         .imageName = std::string(kAdRewardPictures[m_adRewardItem]),
         .oKAction = [item = m_adRewardItem] { MatchManager::Instance->AdReward_Item(item); }});
}
