/*
 * Fills the notice windows and runs the action that comes with a notice once its button is
 * pressed. OnInit sets the title on each opening; notice_setting adds the text and action after
 * that.
 */
#include "windows/NoticeWindow.h"

#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/UILabel.h"
#include "frame/NetworkTime.h"

void NoticeWindow::OnInit() {
    m_titleTtxt->SetText(Localize(TextId::NoticeTitle));
}

void NoticeWindow::notice_setting(std::string_view notice, Action action) {
    m_noticeTxt->SetText(notice);
    m_clickAction = std::move(action);
}

void NoticeWindow::ButtonClick() {
    // Without this, a second press while the window closes would run the action twice.
    if (IsClosing()) return;
    Close();
    // A copy: the action may put up the next notice.
    if (const Action action = m_clickAction) action();
}

void BigNoticeWindow::OnInit() {
    NoticeWindow::OnInit();
    check->SetActive(false);
}

void BigNoticeWindow::CheckBtn() {
    check->SetActive(!check->IsActive());
    // Read after the toggle, so the date is stored just when the check has come on.
    SecurityPlayerPrefs::SetString("notice_skip",
                                   check->IsActive() ? DateText(CurrentDevice().clock.Now()) : "");
}

void BankEffectWindow::OnActivated() {
    constexpr float kShowTime = 3;
    Invoke(kShowTime, [this] { Close(); });
}
