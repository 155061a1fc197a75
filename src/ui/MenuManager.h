#pragma once

#include "engine/scene/Component.h"

enum class WindowIds;

/// The fold-out menu of the world map.
class MenuManager final : public Component {
public:
    static inline MenuManager* Instance = nullptr;
    /// Folded out, line i stands this high above the menu button: kFirstHeight + kPitch * i.
    static constexpr float kFirstHeight = 140, kPitch = 100;

    /// A short cut to the game services, shown during hot time.
    SceneObject* gamecenter_btn = nullptr;
    /// From the bottom up. Folded in, they lie behind the menu button and are inactive.
    std::vector<SceneObject*> m_OptionObjs;
    /// Behind the folded-out buttons.
    SceneObject* m_Shade = nullptr;
    SceneObject* m_NotificationOn = nullptr;
    SceneObject* m_NotificationOff = nullptr;
    bool isOpen = false;

    /// Folds the menu out or in.
    void moveToOption();
    void CloseMenu();

    void OpenOptionPopup();
    void moveToGameCenter();
    void moveToShop();
    void ShareClick();
    void moregameclick();
    void OnClickQuipButton();
    void NotificationSetting();

    void Awake() override { Publish(Instance); }
    void OnEnable() override;
    void OnDisable() override { isOpen = false; }

private:
    void Fold(bool open);
    void OpenWindow(WindowIds id);
    void ShowNotification();
};
