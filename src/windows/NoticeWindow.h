#pragma once

#include <string>

#include "windows/BaseWindow.h"

class UILabel;

/// A window with nothing to do but close.
class NormalWindow : public BackBaseWindow {
public:
    void ExitClick() { Close(); }

    void OnInit() override {}
    void BackButtonClick() override { Close(); }
};

/// One text with an OK button.
class NoticeWindow : public NormalWindow {
public:
    UILabel* m_noticeTxt = nullptr;
    UILabel* m_titleTtxt = nullptr;

    void notice_setting(std::string_view notice, Action action = {});

    void ButtonClick();

    void OnInit() override;

private:
    Action m_clickAction;
};

/// A long notice with a do-not-show-again check.
class BigNoticeWindow final : public NoticeWindow {
public:
    SceneObject* check = nullptr;

    void CheckBtn();

    void OnInit() override;
};

/// A banner about the coin bank that closes on a tap, or by itself.
class BankEffectWindow final : public NormalWindow {
private:
    void OnActivated() override;
};
