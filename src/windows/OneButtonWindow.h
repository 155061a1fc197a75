#pragma once

#include <string>

#include "data/TextId.h"
#include "windows/BaseWindow.h"

class UILabel;
class UISprite;

/// What the reward dialogs show.
struct DialogContent {
    TextId titleIndex = TextId::RewardTitle;
    TextId noticeIndex = TextId::None;
    /// Negative shows no count.
    int count = -1;
    /// A sprite of the interface atlas, or else of the goal atlas.
    std::string imageName;
    Action oKAction;
    bool setExitBut = false;
    bool setAdIcon = false;
};

/// A reward or an offer with one button.
class OneButtonWindow : public BackBaseWindow {
public:
    UILabel* m_titleText = nullptr;
    UILabel* m_noticeText = nullptr;
    UILabel* m_countText = nullptr;
    UISprite* m_imageSprite = nullptr;
    SceneObject* m_ExitObj = nullptr;
    SceneObject* m_ADIcon = nullptr;

    /// Opens this dialog, filled.
    static void Show(DialogContent content);

    void SetUI(DialogContent content);

    void OnOKClickButton();
    void ExitClick() { Close(); }

    void OnInit() override {}
    void BackButtonClick() override;

protected:
    static void ShowImage(UISprite* sprite, const std::string& name);
    /// Closes before the action runs, so that the action may open this very window again.
    void CloseWith(Action action);

    Action m_oKButtonAction;
    bool isExitSet = false;
};

/// The same with a second button, which is also what the back key presses.
class TwoButtonWindow : public OneButtonWindow {
public:
    void SetUI(DialogContent content, Action closeAction);

    void OnCloseClickButton();

    void BackButtonClick() override { OnCloseClickButton(); }

protected:
    Action m_closeButtonAction;
};

/// A plain reward (the OK button and the back key) beside a multiplied one (the second button).
class TwoButtonWindow2 final : public TwoButtonWindow {
public:
    UILabel* m_countText2 = nullptr;
    UISprite* m_imageSprite2 = nullptr;
    UILabel* m_MultipleCount = nullptr;

    void SetUI(DialogContent content, int multipleCount, Action closeAction);

    void BackButtonClick() override { OnOKClickButton(); }
};
