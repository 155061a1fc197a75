/*
 * Builds the widget trees of the windows around a stage: its goals, the cleared banner, the offer
 * to continue, game over and pause. RegisterStageWindows pairs each builder with its window id.
 * Many labels are made empty and handed to the window component through its fields, so the
 * component can supply the words. Where a builder fills a list, the order of the pushes decides
 * which entry is which.
 */
#include "engine/widgets/UIGrid.h"
#include "match/MissionManager.h"
#include "scenes/Kit.h"
#include "scenes/MenuTemplates.h"
#include "scenes/RewardOffers.h"
#include "scenes/WindowTemplates.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/NativeAd.h"
#include "windows/GameContinueWindow.h"
#include "windows/GameEndWindow.h"
#include "windows/GameOverWindow.h"
#include "windows/MissionWindow.h"
#include "windows/PauseWindow.h"
#include "windows/WindowManager.h"

using namespace Kit;

namespace {

void BuildMission(SceneObject& root) {
    auto* window = root.AddComponent<MissionWindow>();
    SceneObject* moving = WindowMotion(root, Exit::Banner, Bind(window, &MissionWindow::Mission_Pop));
    // The tap area belongs to the root and not to the moving part, so it stays put while the
    // banner moves.
    TapAnywhere(&root, Bind(window, &MissionWindow::Click_MissionPop));

    SceneObject* body = Node(moving, "Body", {0, -10});
    Guide(body, {0, 318}, PlayAni::AniPlay::Smile);
    FullWidthBand(body, 350);
    Picture(body, "ribbon", {0, 168}, {460, 110});
    window->m_title = Label(body, "", {0, 178}, Outlined(42, {300, 62}, kViolet));
    window->m_missionTxt = Label(body, "", {0, 86}, Outlined(28, {580, 56}).Wrapped().Colored(kGold));

    Picture(body, "goal_slot", {0, -42}, {560, 180});
    SceneObject* grid = Node(body, "Goals", {0, -22});
    window->m_missionGrid = grid->AddComponent<UIGrid>(Vec2(130));
    // Makes a slot for the largest number of goals, with neither picture nor count yet. Slot i of
    // the grid is entry i of m_mission, and its count is the label 76 below its middle.
    for (int i = 0; i < MissionManager::MaxMissionCount; ++i) {
        SceneObject* slot = GoalPicture(grid, "", {}, 104)->Object();
        Label(slot, "", {0, -76}, OnCream(40, {120, 50}));
        window->m_mission.push_back(slot);
    }

    // The icon, the words and the button of the video offer are children of this plate, so
    // switching off m_adObject takes the whole offer away.
    window->m_adObject = Picture(body, "plate", {0, -265}, {580, 130})->Object();
    Icon(window->m_adObject, "moves_plus", {-222, 0}, 100);
    window->m_adTxt = Label(window->m_adObject, "", {-52, 0}, Outlined(26, {224, 104}).Wrapped());
    window->m_adButtxt =
        TextButton(window->m_adObject, "Video", {170, -2}, Bind(window, &MissionWindow::AdView),
                   {.size = {210, 92}, .icon = "icon_video"})
            .label;
}

void BuildGameEnd(SceneObject& root) {
    // The words are fixed here, so the component is given nothing to keep.
    root.AddComponent<GameEndWindow>();
    SceneObject* moving = WindowMotion(root, Exit::Banner);
    Halo(moving, {0, 190}, 620);
    Guide(moving, {0, 210}, PlayAni::AniPlay::Win, 1.3f);
    FullWidthBand(Node(moving, "Band", {0, -40}), 210);
    UILabel* text = Label(moving, TextId::StageCleared, {0, -56}, Outlined(72, {580, 120}).Colored(kGold));
    text->Object()->AddComponent<ArchedText>();
    Pulse(text->Object());
    // On the root, so the confetti doesn't travel with the banner.
    Confetti(&root);
}

/// The pictures and the words of one continue offer.
SceneObject* ContinueOffer(SceneObject* parent, bool isTimeBomb, int bonusPieces) {
    SceneObject* offer = Node(parent, "Offer");
    SceneObject* row = Node(offer, "Pictures", {0, 40});
    row->AddComponent<UIGrid>(Vec2(148));
    UISprite* main = isTimeBomb ? GoalPicture(row, "Mission_TimeBomb", {}, 124) : Icon(row, "moves", {}, 144);
    // A child of the main picture, so the number stays on its corner wherever the grid puts it.
    Label(main->Object(), "+5", {34, -44}, Outlined(48, {100, 60}));
    // The bonus pieces add up: 1 shows the first picture, 2 shows both, and 0 leaves the main
    // picture alone in the row.
    if (bonusPieces > 0) GoalPicture(row, "Mission_B", {}, 112);
    if (bonusPieces > 1) GoalPicture(row, "item_rainbow", {}, 112);

    // The words are found by stepping bonusPieces on from the first text. The texts for 0, 1 and 2
    // pieces must therefore follow one another in TextId, for the moves and for the fuse alike.
    const TextId first = isTimeBomb ? TextId::OfferFuse : TextId::OfferMoves;
    Label(offer, Offset(first, bonusPieces), {0, -78}, OnCream(26, {440, 72}).Wrapped());
    return offer;
}

void BuildContinue(SceneObject& root) {
    auto* window = root.AddComponent<GameContinueWindow>();
    const Window frame = WindowFrame(root, {.size = {580, 700}});
    window->m_title = frame.title;
    // Under the window, so that the goals stay in view above it.
    window->m_nowgold = Counter(frame.body, "coin", {-56, -410}, 220);
    // Hung on the coin counter's parent object, so the reward button keeps its place beside the
    // counter if that moves.
    BuildAdReward(window->m_nowgold->Object()->Parent(), {180, 0}, window->m_nowgold, "ContinueCoins");
    window->m_infoTxt = Label(frame.body, "", {0, 242}, OnCream(32, {480, 84}).Wrapped());

    SceneObject* well = Picture(frame.body, "well", {0, 58}, {490, 260})->Object();
    Halo(well, {0, 36}, 250);
    // Six offers on the same spot, meant to be shown one at a time. The index is bonusPieces, plus
    // 3 for a time bomb: a time bomb with one bonus piece is entry 4. Changing either loop changes
    // what an index means.
    for (const bool isTimeBomb : {false, true}) {
        for (const int bonusPieces : {0, 1, 2})
            window->m_continueList.push_back(ContinueOffer(well, isTimeBomb, bonusPieces));
    }

    const Button keep =
        TextButton(frame.body, "Continue", {0, -148}, Bind(window, &GameContinueWindow::Click_Continue),
                   {.size = {480, 112}, .sound = ""});
    Animate(keep, true);
    window->m_ContinueButton = keep.object;
    window->m_keepPlay = keep.label;
    // Narrows the caption to 250 and moves it left, so it spans x -213 to 37. That clears the
    // right side of the button for the price, which starts at 138 - 80 = 58.
    keep.label->m_Style.box.x = 250;
    keep.label->Object()->SetLocalPosition({-88, 5, 0});
    window->m_continueGoldLabel = Counter(keep.face, "coin", {138, 5}, 160);
    // The counter's label sits inside the counter, so its parent is what hides the coin along with
    // the number. The video icon below takes nearly the same place, so one of the two should show
    // at a time.
    window->m_continuGold = window->m_continueGoldLabel->Object()->Parent();
    window->m_freeContinue = Icon(keep.face, "video_ad", {140, 5}, 84)->Object();

    window->m_Endgame =
        TextButton(frame.body, "GiveUp", {0, -262}, Bind(window, &GameContinueWindow::Click_EndGame),
                   {.tone = Tone::Red, .size = {280, 84}})
            .label;
}

void BuildGameOver(SceneObject& root) {
    auto* window = root.AddComponent<GameOverWindow>();
    const Window frame = WindowFrame(
        root,
        {.size = {560, 620}, .onExit = Bind(window, &GameOverWindow::GameOverExit), .exit = Exit::Parent});
    window->m_title = frame.title;
    Picture(frame.body, "shadow", {0, -12}, {220, 50});
    Guide(frame.body, {0, 105}, PlayAni::AniPlay::Cry);
    window->m_infoTxt = Label(frame.body, "", {0, -90}, OnCream(32, {460, 96}).Wrapped());
    // Does the same as the frame's exit: both call GameOverExit.
    RoundButton(frame.body, "Map", {-180, -214}, "icon_map", Bind(window, &GameOverWindow::GameOverExit));
    Animate(TextButton(frame.body, "Replay", {58, -214}, Bind(window, &GameOverWindow::ReplayClick),
                       {.size = {340, 100}, .icon = "icon_replay", .text = TextId::TryAgain, .sound = ""}),
            true);
}

void BuildPause(SceneObject& root) {
    auto* window = root.AddComponent<PauseWindow>();
    window->isNativeAd = true;
    root.AddComponent<NativeAd>()->isEnableInit = true;
    // Leaving the frame calls resumeClick, as the "Resume" button does, so both ways out run the
    // same code.
    const Window frame = WindowFrame(root, {.size = {520, 630},
                                            .onExit = Bind(window, &PauseWindow::resumeClick),
                                            .exit = Exit::Parent,
                                            .leavesRoomForBanner = true});
    window->m_title = frame.title;

    // Returns the label, since the rows are made without text. The rows are 112 apart and 100
    // high, at y 178, 66 and -46, which leaves 12 between them.
    const auto row = [&](const char* name, float y, Tone tone, std::string_view icon,
                         void (PauseWindow::*handler)()) {
        return TextButton(frame.body, name, {0, y}, Bind(window, handler),
                          {.tone = tone, .size = {380, 100}, .icon = icon})
            .label;
    };
    window->m_resume = row("Resume", 178, Tone::Green, "icon_play", &PauseWindow::resumeClick);
    window->m_replay = row("Replay", 66, Tone::Blue, "icon_replay", &PauseWindow::Replay);
    window->m_quit = row("Quit", -46, Tone::Red, "icon_map", &PauseWindow::QuitClick);

    SceneObject* well = Picture(frame.body, "well", {0, -192}, {420, 160})->Object();
    BuildSoundSwitches(well, {0, 0}, 190);
}

}  // namespace

// An id and its builder must be changed together: the builder decides which window component the
// id leads to.
void RegisterStageWindows(WindowManager& windows) {
    windows.Register(WindowIds::mission_window, BuildMission);
    windows.Register(WindowIds::game_end_window, BuildGameEnd);
    windows.Register(WindowIds::game_continue_window, BuildContinue);
    windows.Register(WindowIds::game_over_window, BuildGameOver);
    windows.Register(WindowIds::pause_window, BuildPause);
}
