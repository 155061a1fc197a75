/*
 * Builds the reward, notice and coin bank dialogs and registers a builder for each window id. A
 * builder adds the window's component to the root, makes the widgets, and stores in the component
 * those that the window will fill or switch. The three reward dialogs share RewardDialog and the
 * two notices share Notice, which take the base window type; the builders then add what is their
 * own.
 */
#include "scenes/PrizeKit.h"
#include "scenes/WindowTemplates.h"
#include "windows/NoticeWindow.h"
#include "windows/OneButtonWindow.h"
#include "windows/WindowManager.h"

using namespace Kit;

namespace {

struct Prize {
    UISprite* picture;
    UILabel* count;
};

Prize PrizeDisplay(SceneObject* parent, Vec2 at, float side) {
    // The light reaches beyond the picture: a side of 180 gives 288.
    Spotlight(parent, at, side * 1.6f);
    // The count keeps a fixed height and follows only the x of the picture, so two prizes side by
    // side have their counts on one line.
    const Prize prize{Icon(parent, "", at, side), Amount(parent, "", {at.x, -96})};
    // The picture alone pulses, and the count stays still and legible.
    Pulse(prize.picture->Object(), 1.05f, 0.9f);
    return prize;
}

/// The frame, notice and prize that the three reward dialogs share; returns the body.
SceneObject* RewardDialog(SceneObject& root, OneButtonWindow* window, Vec2 prizeAt, float prizeSide) {
    const Window frame =
        WindowFrame(root, {.size = {570, 590}, .onExit = Bind(window, &OneButtonWindow::ExitClick)});
    window->m_titleText = frame.title;
    window->m_ExitObj = frame.exitButton;
    Showcase(frame.body, {0, 42}, {484, 364});
    const Prize prize = PrizeDisplay(frame.body, prizeAt, prizeSide);
    window->m_imageSprite = prize.picture;
    window->m_countText = prize.count;
    window->m_noticeText = Label(frame.body, "", {0, 174}, Outlined(27, {440, 72}).Wrapped());
    return frame.body;
}

void OkButton(SceneObject* body, OneButtonWindow* window, Vec2 at, float width) {
    const Button ok = TextButton(body, "Ok", at, Bind(window, &OneButtonWindow::OnOKClickButton),
                                 {.size = {width, 96}, .text = TextId::Ok});
    // Sits 22 in from the button's right edge at any width: x is 128 on a button of 300, and 95.5
    // on one of 235.
    window->m_ADIcon = Picture(ok.face, "video_ad", {width / 2 - 22, 36})->Object();
}

void BuildOneButton(SceneObject& root) {
    auto* window = root.AddComponent<OneButtonWindow>();
    // RewardDialog runs first, as it returns the body that holds the button.
    OkButton(RewardDialog(root, window, {0, 38}, 180), window, {0, -200}, 300);
}

void BuildTwoButton(SceneObject& root) {
    auto* window = root.AddComponent<TwoButtonWindow>();
    SceneObject* body = RewardDialog(root, window, {0, 38}, 180);
    TextButton(body, "Decline", {-125, -200}, Bind(window, &TwoButtonWindow::OnCloseClickButton),
               {.tone = Tone::Blue, .size = {235, 96}, .text = TextId::NoThanks});
    OkButton(body, window, {125, -200}, 235);
}

void BuildMultipliedReward(SceneObject& root) {
    auto* window = root.AddComponent<TwoButtonWindow2>();
    SceneObject* body = RewardDialog(root, window, {-120, 20}, 125);
    // The second prize, larger than the first. RewardDialog has already stored the first one in
    // the window.
    const Prize multiplied = PrizeDisplay(body, {116, 24}, 150);
    window->m_imageSprite2 = multiplied.picture;
    window->m_countText2 = multiplied.count;
    window->m_MultipleCount = Tag(body, "", {182, 100});

    // Both buttons read Claim. This one runs the OK handler and the video one runs
    // OnCloseClickButton, so a change to either handler must keep this dialog in mind.
    TextButton(body, "Ok", {-125, -200}, Bind(window, &OneButtonWindow::OnOKClickButton),
               {.tone = Tone::Blue, .size = {235, 96}, .text = TextId::Claim});
    const Button video =
        TextButton(body, "Video", {125, -200}, Bind(window, &TwoButtonWindow::OnCloseClickButton),
                   {.size = {235, 96}, .icon = "icon_video", .text = TextId::Claim});
    // Here the advertisement mark belongs to the video button, where the other two dialogs have it
    // on Ok.
    window->m_ADIcon = Picture(video.face, "video_ad", {96, 36})->Object();
}

SceneObject* Notice(SceneObject& root, NoticeWindow* window, Vec2 size, Rect text) {
    const Window frame = WindowFrame(root, {.size = size, .onExit = Bind(window, &NoticeWindow::ExitClick)});
    window->m_titleTtxt = frame.title;
    Picture(frame.body, "well", text.Centre(), text.Size());
    // Leaves a margin of 20 at the sides and 12 above and below: a well of 470 by 220 holds text
    // of 430 by 196.
    window->m_noticeTxt =
        Label(frame.body, "", text.Centre(), OnCream(30, text.Size() - Vec2(40, 24)).Wrapped());
    // Keeps 92 above the lower edge of the frame: y is -138 for a height of 460, and -308 for 800.
    TextButton(frame.body, "Ok", {0, 92 - size.y / 2}, Bind(window, &NoticeWindow::ButtonClick),
               {.text = TextId::Ok});
    return frame.body;
}

void BuildNotice(SceneObject& root) {
    Notice(root, root.AddComponent<NoticeWindow>(), {560, 460}, Rect::Around({0, 40}, {470, 220}));
}

void BuildBigNotice(SceneObject& root) {
    auto* window = root.AddComponent<BigNoticeWindow>();
    SceneObject* body = Notice(root, window, {580, 800}, Rect::Around({0, 90}, {490, 460}));
    const Button check =
        BareButton(body, "Check", {0, -198}, {470, 80}, Bind(window, &BigNoticeWindow::CheckBtn));
    Picture(check.face, "tickbox", {-200, 0});
    // The window gets the tick alone, so the box stays in place when the tick is switched.
    window->check = Picture(check.face, "tick", {-196, 4})->Object();
    Label(check.face, TextId::DontShowAgain, {40, 0},
          OnCream(28, {390, 70}).Wrapped().Aligned(TextAlign::Left));
}

void BuildBankEffect(SceneObject& root) {
    auto* window = root.AddComponent<BankEffectWindow>();
    SceneObject* band = FullWidthBand(WindowMotion(root, Exit::Banner), 240);
    Halo(band, {-200, 0}, 260);
    Icon(band, "bank_full", {-200, 0}, 150);
    Label(band, TextId::CoinBankInfo, {90, 0}, Outlined(30, {390, 160}).Wrapped());
    // Hung on the root and not on the band, so that the tap isn't tied to the moving banner.
    TapAnywhere(&root, Bind(window, &BankEffectWindow::ExitClick));
}

}  // namespace

void RegisterDialogs(WindowManager& windows) {
    windows.Register(WindowIds::one_button_window, BuildOneButton);
    windows.Register(WindowIds::two_button_window, BuildTwoButton);
    windows.Register(WindowIds::two_button_window2, BuildMultipliedReward);
    windows.Register(WindowIds::notice_window, BuildNotice);
    windows.Register(WindowIds::big_notice_window, BuildBigNotice);
    windows.Register(WindowIds::bank_effect_window, BuildBankEffect);
}
