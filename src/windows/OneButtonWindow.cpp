/*
 * Fills the reward dialogs and leads their buttons to the actions that the opener passed in. SetUI
 * replaces the actions and sets every label and sprite anew, because the same window object serves
 * one opening after another. A button takes its action out of the member, starts the closing and
 * then runs the action.
 */
#include "windows/OneButtonWindow.h"

#include <fmt/format.h>

#include "data/TableDataManager.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "windows/WindowManager.h"

namespace {

std::string TextOf(TextId id) {
    return id == TextId::None ? "" : Localize(id);
}

}  // namespace

void OneButtonWindow::Show(DialogContent content) {
    if (auto* window = WindowManager::instance->Open<OneButtonWindow>(WindowIds::one_button_window)) {
        window->SetUI(std::move(content));
    }
}

void OneButtonWindow::SetUI(DialogContent content) {
    m_oKButtonAction = std::move(content.oKAction);
    isExitSet = content.setExitBut;
    m_ExitObj->SetActive(content.setExitBut);
    m_ADIcon->SetActive(content.setAdIcon);
    m_titleText->SetText(TextOf(content.titleIndex));
    m_noticeText->SetText(TextOf(content.noticeIndex));
    // Zero still shows, as "+0"; only a negative count leaves the label blank.
    m_countText->SetText(content.count < 0 ? "" : fmt::format("+{}", content.count));
    ShowImage(m_imageSprite, content.imageName);
}

void OneButtonWindow::ShowImage(UISprite* sprite, const std::string& name) {
    sprite->m_Atlas = HasSprite("Interface", name) ? "Interface" : "Goal";
    sprite->SetSpriteName(name);
}

void OneButtonWindow::CloseWith(Action action) {
    if (IsClosing()) return;
    Close();
    if (action) action();
}

void OneButtonWindow::OnOKClickButton() {
    // Emptied before the action runs, so an action that fills this window again does not lose the
    // one it has just set.
    CloseWith(std::exchange(m_oKButtonAction, {}));
}

void OneButtonWindow::BackButtonClick() {
    // With an exit button, back declines and the OK action does not run.
    if (isExitSet) {
        Close();
    } else {
        OnOKClickButton();
    }
}

void TwoButtonWindow::SetUI(DialogContent content, Action closeAction) {
    m_closeButtonAction = std::move(closeAction);
    OneButtonWindow::SetUI(std::move(content));
}

void TwoButtonWindow::OnCloseClickButton() {
    m_oKButtonAction = {};
    CloseWith(std::exchange(m_closeButtonAction, {}));
}

void TwoButtonWindow2::SetUI(DialogContent content, int multipleCount, Action closeAction) {
    m_countText2->SetText(fmt::format("+{}", multipleCount));
    // Whole-number division: 10 beside 30 gives X3, and 10 beside 25 gives X2. A count of zero
    // would divide by zero.
    m_MultipleCount->SetText(fmt::format("X{}", content.count == 0 ? 0 : multipleCount / content.count));
    ShowImage(m_imageSprite2, content.imageName);
    // Comes last because it moves from the content, whose count and image name are read above.
    TwoButtonWindow::SetUI(std::move(content), std::move(closeAction));
}
