#pragma once

#include "frame/UI_Base.h"

class Agreement;
class Animator;
class UIAnchor;
class UISprite;

/// The title screen. It shows the start-up's progress, and then leads on by itself.
class UI_Main final : public UI_Base {
public:
    static inline UI_Main* Instance = nullptr;

    UIAnchor* Bottom_Anchor = nullptr;
    UISprite* Progress_bar = nullptr;
    SceneObject* Progress_barbg = nullptr;
    SceneObject* Porcess_txt = nullptr;
    Animator* titelbtn = nullptr;
    /// Holds the player here until the terms are agreed to. May be null.
    Agreement* m_Agreement = nullptr;
    int m_MaxProcess = 10;
    int m_Process = 0;

    void ProgressLoading();
    /// One more step is done.
    void ProgressState();
    void ProgresstxtDisplay();
    void ProgressLoadingEnd();
    /// Leaves for the world map; a new player goes straight into the first stage.
    void ChanageState();

    void PlayClick();
    /// "Button 1" leads to the world map, "Button 2" to the in-game screen.
    void ButtonClick(const SceneObject* button);

    void StartUI() override {}
    void EndUI() override {}
    void Awake() override;

private:
    void ShowProgress(bool show);
};
