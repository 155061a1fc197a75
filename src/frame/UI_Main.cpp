/*
 * Runs the title screen from the start-up's progress bar to the next screen. ProgressLoading
 * empties and shows the bar, ProgressState moves it on by a step, and ProgressLoadingEnd hides it,
 * starts the music and calls ChanageState. That waits for the agreement if there is one, then
 * chooses between the first stage and the world map.
 */
#include "frame/UI_Main.h"

#include "engine/draw/Camera.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/UIAnchor.h"
#include "engine/widgets/UISprite.h"
#include "frame/Agreement.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "ui/StageItemManager.h"

namespace {

/// Height over width.
constexpr float kWideScreenRatio = 1.5f;
constexpr float kWideScreenScale = 0.8f;
constexpr Vec2 kWideScreenOffset{0, 0.1f};
constexpr float kButtonMoveTime = 0.5f;

}  // namespace

void UI_Main::Awake() {
    Publish(Instance);
    // A portrait screen of 768 by 1024 has a ratio of 1.33 and gets the smaller, raised bottom
    // group. One of 1080 by 1920 has 1.78 and keeps its layout.
    if (Screen::Size().y / Screen::Size().x < kWideScreenRatio) {
        Bottom_Anchor->Object()->SetLocalScale(kWideScreenScale);
        Bottom_Anchor->m_RelativeOffset = kWideScreenOffset;
    }
}

void UI_Main::ShowProgress(bool show) {
    Progress_bar->Object()->SetActive(show);
    Progress_barbg->SetActive(show);
    Porcess_txt->SetActive(false);
}

void UI_Main::ProgressLoading() {
    Progress_bar->m_FillAmount = 0;
    ShowProgress(true);
}

void UI_Main::ProgressState() {
    // The step is counted before the division, so with ten steps the third gives 0.3 and the tenth
    // a full bar. The cast prevents an integer division.
    Progress_bar->m_FillAmount = static_cast<float>(++m_Process) / m_MaxProcess;
    if (m_Process >= m_MaxProcess) ProgresstxtDisplay();
}

void UI_Main::ProgresstxtDisplay() {
    Porcess_txt->SetActive(true);
}

void UI_Main::ProgressLoadingEnd() {
    ShowProgress(false);
    SoundManager::Instance->PlayBGM("intro_bgm");
    ChanageState();
}

void UI_Main::ChanageState() {
    if (m_Agreement && !Agreement::IsAgreed()) {
        // Completion calls this method again, and the check is then repeated before the screen is
        // left.
        m_Agreement->OnComplete.Subscribe(this, [this] { ChanageState(); });
        m_Agreement->Object()->SetActive(true);
        return;
    }
    PlaySound("play_click");
    StageItemManager::Instance->Init(false);
    GameManager* game = GameManager::Instance;
    // A start stage above 0 takes the same way as a new player.
    if (Progress().GamePlayFirst || game->m_StartStage > 0) {
        game->PlayFirstStage();
    } else {
        game->SetGameState(GAMESTATE::WorldMap);
    }
}

void UI_Main::PlayClick() {
    titelbtn->SetBool("BUTTON_MOVE", true);
    // Gives the button's animation its half second before the screen changes.
    Invoke(kButtonMoveTime, [this] { ChanageState(); });
}

void UI_Main::ButtonClick(const SceneObject* button) {
    if (button->Name() == "Button 1") GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
    if (button->Name() == "Button 2") GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
}
