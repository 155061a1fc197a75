/*
 * Folds a column of buttons out of the menu button and back, and opens the windows behind them.
 * Each change of state runs through Fold, which sets isOpen first and then restarts the motion of
 * all options. OnEnable puts the folded-in state in place directly, without motion.
 */
#include "ui/MenuManager.h"

#include "data/Settings.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Collider.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "frame/TimeManager.h"
#include "windows/WindowManager.h"

namespace {

/// Each button takes this much longer than the one below it.
constexpr float kTimePerButton = 0.1f;
constexpr float kGrowTime = 0.2f;

}  // namespace

void MenuManager::OnEnable() {
    isOpen = false;
    m_Shade->SetActive(false);
    for (SceneObject* option : m_OptionObjs) {
        option->SetActive(false);
        option->SetLocalPosition(Vec3(0));
        option->SetLocalScale(0);
    }
    gamecenter_btn->SetActive(TimeManager::instance && TimeManager::instance->IsHotTime());
}

void MenuManager::moveToOption() {
    Fold(!isOpen);
}

void MenuManager::CloseMenu() {
    if (isOpen) Fold(false);
}

void MenuManager::Fold(bool open) {
    isOpen = open;
    m_Shade->SetActive(open);
    ShowNotification();

    float place = 0;
    for (SceneObject* option : m_OptionObjs) {
        // Reopening during a fold-in must cancel the delayed hiding below, or it would switch off
        // an option that is open again.
        option->KillTweens();
        if (open) option->SetActive(true);
        // Colliders go off as soon as folding in starts, so shrinking buttons take no taps.
        for (Collider* collider : option->GetComponentsInChildren<Collider>()) collider->SetEnabled(open);
        // Option 2 rises to 140 + 100 * 2 = 340 in 0.2 seconds.
        Tween::MoveLocalY(option, open ? kFirstHeight + kPitch * place : 0, kTimePerButton * place)
            .SetEase(Ease::OutQuart);
        Tween::Scale(option, open ? 1.0f : 0.0f, kGrowTime).SetEase(open ? Ease::OutBack : Ease::InQuad);
        if (!open) {
            // Hiding waits for the slower of the two motions: 0.2 seconds for options 0 to 2, 0.5
            // for option 5.
            Tween::Sequence(option)
                .AppendInterval(std::max(kGrowTime, kTimePerButton * place))
                .OnComplete([option] { option->SetActive(false); });
        }
        ++place;
    }
}

void MenuManager::OpenWindow(WindowIds id) {
    if (!GameManager::Instance->IsTouch) return;
    WindowManager::instance->Open(id);
    CloseMenu();
}

void MenuManager::OpenOptionPopup() {
    OpenWindow(WindowIds::option_window);
}

void MenuManager::moveToGameCenter() {
    OpenWindow(WindowIds::game_center_window);
}

void MenuManager::moveToShop() {
    OpenWindow(WindowIds::shop_window);
}

void MenuManager::ShareClick() {
    OpenWindow(WindowIds::shar_window);
}

void MenuManager::moregameclick() {
    CurrentDevice().system.OpenLink(Settings::Current().links.moreGames);
}

void MenuManager::OnClickQuipButton() {
    WindowManager::instance->Open(WindowIds::game_quit_window);
    CloseMenu();
}

void MenuManager::NotificationSetting() {
    const int now = Progress().Notification;
    // Just 0 and 1 can be flipped by 1 - now; another stored value is left as it is.
    if (now != 0 && now != 1) return;
    Progress().Set(&GameData::Notification, 1 - now);
    PlaySound("button_click");
    ShowNotification();
}

void MenuManager::ShowNotification() {
    m_NotificationOn->SetActive(Progress().Notification != 0);
    m_NotificationOff->SetActive(Progress().Notification == 0);
}
