/*
 * Builds the widget trees of the settings, language, game-services, rating, sharing and quit
 * windows. RegisterSettingsWindows pairs each window id with its build function. A builder first
 * adds the window component to the root, because the buttons made after it are bound to that
 * component's methods, then draws the frame and fills its body. Objects the component has to reach
 * later are stored in its fields as they are made. The rating, sharing and quit windows share one
 * layout, which comes from RequestFrame.
 */
#include "data/TableDataManager.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"
#include "scenes/PrizeKit.h"
#include "scenes/WindowTemplates.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/Decorations.h"
#include "ui/widgets/NativeAd.h"
#include "windows/GameCenterWindow.h"
#include "windows/LanguageWindow.h"
#include "windows/OptionWindow.h"
#include "windows/RequestWindows.h"
#include "windows/WindowManager.h"

using namespace Kit;

namespace {

/// A quiet button: dark text on a light card.
Button CardButton(SceneObject* parent, std::string name, Vec2 at, Vec2 size, Action onClick) {
    // The bare button brings no picture of its own, so the card becomes its plate. Captions and
    // icons go on button.face after that, which puts them on top of the card.
    Button button = BareButton(parent, std::move(name), at, size, std::move(onClick));
    button.plate = Picture(button.face, "card", {}, size);
    return button;
}

/// Covers the content of the settings window, and takes its presses.
SceneObject* Licences(SceneObject* body, OptionWindow* window) {
    constexpr Vec2 kSize{520, 710}, kView{440, 400};
    SceneObject* sheet = Picture(body, "well", {0, -20}, kSize)->Object();
    sheet->SetName("Licences");
    sheet->AddComponent<UIPanel>(1);
    sheet->AddComponent<Collider>(kSize);
    Label(sheet, TextId::LicencesTitle, {0, 294}, OnCream(40, {440, 56}));
    // The card is 40 larger than the view both ways, 480 by 440, which leaves a margin of 20
    // around the text.
    Picture(sheet, "card", {0, 20}, kView + Vec2(40));

    SceneObject* view = Node(sheet, "View", {0, 20});
    // The clip and the collider below share kView, so the part of the text that shows and the area
    // that takes the drag are the same. Change them together.
    view->AddComponent<UIPanel>(2)->m_Clip = Rect::Around({}, kView);
    view->AddComponent<Collider>(kView);
    auto* list = view->AddComponent<AddUITextList>();
    list->m_UITextList = view->AddComponent<UIScrollView>();
    list->m_UITextList->m_Content = Node(view, "Content");
    list->m_ViewHeight = kView.y;
    // The box is 430 wide and has no height of its own. With alignTop and the label at y = 400 / 2
    // = 200, the text starts at the upper edge of the view and runs down from there.
    Look look = OnCream(30, {kView.x - 10, 0}).Wrapped().Aligned(TextAlign::Left);
    look.style.alignTop = true;
    list->m_Text = Label(list->m_UITextList->m_Content, TextId::LicencesInfo, {0, kView.y / 2}, look);

    // Ok goes through the window and doesn't hide the sheet directly, so the window stays in
    // charge of it.
    TextButton(sheet, "CloseLicences", {0, -276}, Bind(window, &OptionWindow::CloseSupport),
               {.text = TextId::Ok});
    return sheet;
}

void BuildOptions(SceneObject& root) {
    constexpr float kColumn = 126;
    using Handler = void (OptionWindow::*)();
    auto* window = root.AddComponent<OptionWindow>();
    SceneObject* body = WindowFrame(root, {.size = {590, 820},
                                           .title = TextId::SettingsTitle,
                                           .onExit = Bind(window, &OptionWindow::Close),
                                           .exit = Exit::Parent})
                            .body;

    // Every button here calls a method of the same window, so the helper takes just the member
    // pointer. Capturing by reference holds because it is called only before BuildOptions returns.
    const auto button = [&](const char* name, Vec2 at, Handler handler, const ButtonOptions& options) {
        TextButton(body, name, at, Bind(window, handler), options);
    };
    button("HowToPlay", {0, 280}, &OptionWindow::displayhowtoplay,
           {.size = {496, 104}, .icon = "icon_help", .text = TextId::HowToPlay});
    button("Language", {0, 170}, &OptionWindow::LanguageClick,
           {.tone = Tone::Blue, .size = {496, 104}, .icon = "icon_globe", .text = TextId::Language});

    // The well groups the caption with Save and Load. It reaches from y -85 to 105, so moving one
    // of the three means checking that range.
    Picture(body, "well", {0, 10}, {504, 190});
    Label(body, TextId::CloudCopy, {0, 70}, OnCream(28, {440, 42}).Colored(kSoftInk));
    button("Save", {-120, -16}, &OptionWindow::Save,
           {.tone = Tone::Gold, .size = {232, 96}, .icon = "icon_cloud_up", .text = TextId::Save});
    button("Load", {120, -16}, &OptionWindow::Load,
           {.tone = Tone::Gold, .size = {232, 96}, .icon = "icon_cloud_down", .text = TextId::Load});

    const auto link = [&](const char* name, Vec2 at, std::string_view icon, TextId text, Handler handler) {
        // A link at x 0 has a line to itself and gets the full width; the others share a line. Two
        // cards of 246 centred at -126 and 126 leave a gap of 6 and reach from -249 to 249, which
        // is exactly the 498 of the single card.
        const float width = at.x == 0 ? 498 : 246;
        const Button card = CardButton(body, name, at, {width, 86}, Bind(window, handler));
        // Positions count from the middle of the card, so 42 - width / 2 keeps the disc 42 from
        // the left edge: x is -81 on a narrow card and -207 on a wide one. The caption's box
        // shrinks with the card, to 154 or 406, and so starts 8 to the right of the disc in both
        // cases.
        Picture(card.face, "round_blue", {42 - width / 2, 2}, Vec2(56));
        Icon(card.face, icon, {42 - width / 2, 4}, 36);
        Label(card.face, text, {32, 2}, OnCream(27, {width - 92, 56}).Aligned(TextAlign::Left));
    };
    link("Support", {-kColumn, -144}, "icon_mail", TextId::Support, &OptionWindow::Support);
    link("Licence", {kColumn, -144}, "icon_heart", TextId::LicencesTitle, &OptionWindow::ShowLicence);
    link("Privacy", {0, -234}, "icon_lock", TextId::PrivacyPolicy, &OptionWindow::PrivacyPolicy);
    link("Terms", {0, -324}, "icon_document", TextId::TermsOfService, &OptionWindow::TermsofService);
    window->m_licence = Licences(body, window);
}

void BuildLanguages(SceneObject& root) {
    // Each language is named in itself, so these are plain strings and not TextIds. Entry i is the
    // caption for kLanguageCodes[i], so both lists must keep the same order.
    constexpr std::array kNames = {"한국어",  "English", "日本語",   "繁體中文", "简体中文",
                                   "Русский", "Deutsch", "Français", "Español"};
    // Catches a language added to one list only. It can't see a different order, which would put a
    // name on the wrong code.
    static_assert(kNames.size() == TableDataManager::kLanguageCodes.size());
    constexpr Vec2 kCard{244, 112};
    auto* window = root.AddComponent<LanguageWindow>();
    SceneObject* body = WindowFrame(root, {.size = {590, 820},
                                           .title = TextId::Language,
                                           .onExit = Bind(window, &LanguageWindow::ExitClick)})
                            .body;

    SceneObject* grid = Picture(body, "well", {0, -18}, {516, 690})->Object();
    // Cells are 248 by 132, two to a line. Nine languages make five lines, 660 high in a well of
    // 690, so a sixth line would not fit.
    grid->AddComponent<UIGrid>(kCard + Vec2(4, 20), 2);
    for (size_t i = 0; i < kNames.size(); ++i) {
        const std::string_view code = TableDataManager::kLanguageCodes[i];
        // The code serves as the object's name and as the argument of Change, so a press passes on
        // the language without looking at the caption.
        const Button card =
            CardButton(grid, std::string(code), {}, kCard, Bind(window, &LanguageWindow::Change, code));
        Label(card.face, kNames[i], {0, 3}, OnCream(34, {200, 60}));

        // The mark of the chosen language is a second, green face laid over the plain one. It
        // repeats the name, moved from x 0 to 18 to make room for the tick.
        SceneObject* mark = Node(card.face, "Mark");
        PopIn(mark);
        // The list type is spelled out because the helpers return different pointer types, from
        // which the loop couldn't deduce one. Raising the order of each part by kAboveText lifts
        // the green face over the plain caption, which would otherwise show through.
        for (Renderer* part : std::initializer_list<Renderer*>{
                 Picture(mark, "button_green", {}, kCard),
                 Label(mark, kNames[i], {18, 5}, Outlined(34, {160, 60}, Color::Hex(0x1c5a12))),
                 Icon(mark, "icon_check", {-84, 5}, 42)}) {
            part->m_SortingOrder += kAboveText;
        }
        // Pushed in loop order, so index i of m_languageList is the mark for kLanguageCodes[i].
        window->m_languageList.push_back(mark);
    }
}

void BuildGameCenter(SceneObject& root) {
    auto* window = root.AddComponent<GameCenterWindow>();
    SceneObject* body = WindowFrame(root, {.size = {570, 780},
                                           .title = TextId::ServicesTitle,
                                           .onExit = Bind(window, &GameCenterWindow::ExitClick)})
                            .body;

    SceneObject* stage = Showcase(body, {0, 196}, {484, 240});
    Spotlight(stage, {}, 230);
    Guide(stage, {0, 2}, PlayAni::AniPlay::Win, 0.8f);
    // The sign mirrors the two stars: one at x -156 rocking with -10, the other at 156 with 10.
    for (const float side : {-1.0f, 1.0f})
        Rock(Icon(stage, "star_big", {side * 156, -4}, 104)->Object(), side * 10, 1.2f);
    Label(body, TextId::ServicesLocalNote, {0, 34}, OnCream(25, {470, 66}).Wrapped().Colored(kSoftInk));

    SceneObject* grid = Node(body, "Buttons", {0, -176});
    // Lines are 112 apart and the buttons 102 high, which leaves 10 between them. The buttons get
    // no position of their own because the grid places them.
    window->m_btnGrid = grid->AddComponent<UIGrid>(Vec2(112), 1);
    const auto row = [&](const char* name, Tone tone, std::string_view icon, TextId text,
                         void (GameCenterWindow::*handler)()) {
        const Button button = TextButton(grid, name, {}, Bind(window, handler),
                                         {.tone = tone, .size = {440, 102}, .icon = icon, .text = text});
        Animate(button, false);
        return button.object;
    };
    row("Leaderboards", Tone::Blue, "icon_leaderboard", TextId::Leaderboards,
        &GameCenterWindow::GoToLeaderBoard);
    row("Achievements", Tone::Blue, "icon_trophy", TextId::Achievements, &GameCenterWindow::GotoAhievement);
    // The sign-out row is the one whose object the window keeps, so it can be handled apart from
    // the other two.
    window->m_logout = row("SignOut", Tone::Red, "icon_quit", TextId::SignOut, &GameCenterWindow::logout);
}

// What RequestFrame hands back. Callers unpack it by position as [body, stage]; both fields have
// the same type, so swapping them here would still compile and put the buttons on the picture's
// plate.
struct Request {
    SceneObject* body;
    /// The dark plate for its picture.
    SceneObject* stage;
};

// A button 104 high centred here reaches up to -172, just clear of the words, whose box ends at
// -160.
constexpr float kRequestButtonY = -224;

/// A picture over a few words, with room for a row of buttons at kRequestButtonY.
Request RequestFrame(SceneObject& root, WindowOptions options, TextId words) {
    // The options come by value, so setting the size changes a copy. A size given by the caller
    // has no effect.
    options.size = {570, 640};
    SceneObject* body = WindowFrame(root, options).body;
    Label(body, words, {0, -104}, OnCream(29, {470, 112}).Wrapped());
    return {body, Showcase(body, {0, 104}, {484, 284})};
}

void BuildRate(SceneObject& root) {
    auto* window = root.AddComponent<RateWindow>();
    const auto [body, stage] = RequestFrame(
        root, {.title = TextId::RateTitle, .onExit = Bind(window, &RateWindow::ExitClick)}, TextId::RateInfo);
    Spotlight(stage, {0, 20}, 240);
    Guide(stage, {0, 34}, PlayAni::AniPlay::Smile, 0.78f);

    auto* reveal = stage->AddComponent<ObjectControl>();
    // The stars lie on a curve that rises to both sides: place 0 gives y -88 and no turn, place 2
    // gives x 176, y 4 * 9 - 88 = -52 and a turn of 18, and place -2 mirrors that.
    for (const float place : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        SceneObject* star = Icon(stage, "star_big", {place * 88, place * place * 9 - 88}, 90)->Object();
        star->SetLocalRotation(place * 9);
        PopIn(star, 0.2f);
        // Added from left to right, so the list has the stars in the order they stand on the
        // screen.
        reveal->m_ListObj.push_back(star);
    }
    Animate(TextButton(body, "Rate", {0, kRequestButtonY}, Bind(window, &RateWindow::moveToRate),
                       {.size = {360, 104}, .icon = "icon_heart", .text = TextId::RateButton}),
            true);
}

void BuildShare(SceneObject& root) {
    auto* window = root.AddComponent<ShareWindow>();
    const auto [body, stage] =
        RequestFrame(root, {.title = TextId::NoticeTitle, .onExit = Bind(window, &ShareWindow::ExitClick)},
                     TextId::ShareInfo);
    Twinkles(stage, {}, {420, 220}, 10);
    Guide(stage, {-140, -6}, PlayAni::AniPlay::Smile, 0.8f);
    // The logo bobs on its own object, so the guide beside it isn't moved.
    Bob(Icon(stage, "logo", {84, 0}, 290)->Object(), 8, 1.4f);
    TextButton(body, "Ok", {0, kRequestButtonY}, Bind(window, &ShareWindow::ButtonClick),
               {.size = {320, 104}, .text = TextId::Ok});
}

void BuildQuit(SceneObject& root) {
    auto* window = root.AddComponent<GameQuitWindow>();
    window->isNativeAd = true;
    root.AddComponent<NativeAd>()->isEnableInit = true;
    // Used for both the frame's exit and the "KeepPlaying" button, so closing the window counts as
    // staying in the game.
    const Action keepPlaying = Bind(window, &GameQuitWindow::KeepPlay);
    const auto [body, stage] = RequestFrame(root,
                                            {.title = TextId::QuitTitle,
                                             .onExit = keepPlaying,
                                             .exit = Exit::Parent,
                                             .leavesRoomForBanner = true},
                                            TextId::QuitInfo);
    Picture(stage, "shadow", {-70, -108}, {220, 44});
    Guide(stage, {-70, 4}, PlayAni::AniPlay::Cry);

    const Button more = RoundButton(stage, "MoreGames", {144, 30}, "icon_more_games",
                                    Bind(window, &GameQuitWindow::moregameclick), Tone::Gold);
    Label(more.object, TextId::MoreGames, {0, -84}, Outlined(24, {150, 64}).Wrapped());

    // Quit spans x -240 to -40 and the wider button beside it -29 to 241. The 11 between them is
    // all the room there is if either grows.
    TextButton(body, "Quit", {-140, kRequestButtonY}, Bind(window, &GameQuitWindow::GameQuit),
               {.tone = Tone::Red, .size = {200, 104}, .text = TextId::Quit});
    Animate(TextButton(body, "KeepPlaying", {106, kRequestButtonY}, keepPlaying,
                       {.size = {270, 104}, .text = TextId::KeepPlaying}),
            true);
}

}  // namespace

// The builders are local to this source, so this list is the one way to reach them. A new window
// needs its builder above and its line here.
void RegisterSettingsWindows(WindowManager& windows) {
    windows.Register(WindowIds::option_window, BuildOptions);
    windows.Register(WindowIds::language_window, BuildLanguages);
    windows.Register(WindowIds::game_center_window, BuildGameCenter);
    windows.Register(WindowIds::rate_window, BuildRate);
    windows.Register(WindowIds::shar_window, BuildShare);
    windows.Register(WindowIds::game_quit_window, BuildQuit);
}
