/*
 * Drives the game from launch into a stage. Awake publishes the instance and sizes the cameras;
 * Start shows the main screen and runs the start-up as a routine, which loads the progress, then
 * the tables that depend on it, and ends either in a stage or with the ads requested. After that,
 * screens change through SetGameState, which keeps one current screen, and stages begin through
 * GameStart, a frame after the call.
 */
#include "frame/GameManager.h"

#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/draw/Camera.h"
#include "frame/TimeManager.h"
#include "frame/UI_Main.h"
#include "match/MatchManager.h"
#include "services/AdManager.h"
#include "services/GPGS_Manager.h"
#include "ui/StageItemManager.h"
#include "windows/WindowManager.h"

namespace {

constexpr int kStarsPerBoxLevel = 5;
constexpr int kMaxBoxLevel = 12;

/// The cameras' sizes on a 9:16 screen. On a taller one they grow, to keep these half widths in view.
constexpr float kFieldCameraSize = 5.8f;
constexpr float kFieldHalfWidth = 3.2625f;
constexpr float kInterfaceCameraSize = 1;
constexpr float kInterfaceHalfWidth = 0.5625f;
constexpr float kReferenceRatio = 1.78f;

float ToHundredths(float value) {
    return static_cast<float>(std::round(static_cast<double>(value) * 100) / 100);
}

}  // namespace

void GameManager::Awake() {
    Publish(Instance);
    CurrentDevice().display.SetFullScreen(true);
    CurrentDevice().display.SetKeepAwake(true);
    IsTouch = true;
    CameraOrthographicSize();
}

void GameManager::Start() {
    SetGameState(GAMESTATE::Main);
    StartRoutine(Co_StartUp());
}

// The ratio is height to width, in hundredths. At 1080 by 2400 it is 2.22, which gives the field
// camera 2.22 × 3.2625, or 7.24, and the interface camera 1.25.
void GameManager::CameraOrthographicSize() {
    const float ratio = ToHundredths(Screen::Size().y / Screen::Size().x);
    const auto sizeFor = [ratio](float least, float halfWidth) {
        // Both sides are rounded to the same float, so the exact comparison holds. Without this
        // case a 9:16 screen would get 5.81 instead of 5.8, because 1.78 is itself rounded up.
        return ratio == kReferenceRatio ? least : std::max(least, ToHundredths(ratio * halfWidth));
    };
    m_matchCamera->m_OrthographicSize = sizeFor(kFieldCameraSize, kFieldHalfWidth);
    m_uICamera->m_OrthographicSize = sizeFor(kInterfaceCameraSize, kInterfaceHalfWidth);
}

std::string_view GameManager::LanguageCode() {
    const std::string locale = CurrentDevice().system.Locale();
    // Cuts the locale at its first separator, so "de_DE" gives "de"; one without a separator is
    // kept whole.
    const std::string language = locale.substr(0, locale.find_first_of("_-."));
    for (std::string_view code : {"fr", "de", "ja", "ko"}) {
        if (language == code) return code;
    }
    if (language != "zh") return "en";
    // Chinese is told apart by region or script anywhere in the locale: "zh_HK" and "zh-Hant" give
    // "zh_TW", and plain "zh" falls through to "zh_CN".
    for (std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
        if (locale.find(traditional) != std::string::npos) return "zh_TW";
    }
    return "zh_CN";
}

// The order matters: LoadTables reads the first-run flag and limits an index that LoadProgress has
// filled in.
Routine GameManager::Co_StartUp() {
    if (!isPlayFromEditor) {
        UI_Main::Instance->ProgressLoading();
        co_await Co_StepDone();
    }
    co_await Co_StepDone();

    LoadProgress();
    co_await Co_StepDone();

    LoadTables();
    co_await Co_StepDone();

    // From the editor the start-up ends here, without the time manager, the ads or the loading
    // display.
    if (isPlayFromEditor) {
        StageItemManager::Instance->Init(false);
        PlayFirstStage();
        co_return;
    }
    co_await Co_StepDone();

    TimeManager::instance->Init();
    co_await Co_StepDone();

    for (auto load : {&AdManager::LoadInterstitial, &AdManager::LoadRewardedVideo, &AdManager::LoadBanner}) {
        (AdManager::instance->*load)();
        // One request per frame, so that the three don't all fall into the same one.
        co_await NextFrame();
    }
    UI_Main::Instance->ProgressLoadingEnd();
}

// Advances the loading display, then gives up a frame so that it can be seen before the next step
// blocks. From the editor only the wait remains.
Routine GameManager::Co_StepDone() {
    if (!isPlayFromEditor) UI_Main::Instance->ProgressState();
    co_await NextFrame();
}

void GameManager::LoadProgress() {
    m_GameData.LoadData_PlayerPrefs(false);
    m_GameData.LoginChk = GPGS_Manager::Instance->IsAuthenticated();
    if (!m_GameData.GamePlayFirst) return;
    // Stored as over at once, but this run remains the first.
    m_GameData.Set(&GameData::GamePlayFirst, false);
    m_GameData.GamePlayFirst = true;
}

void GameManager::LoadTables() {
    TableDataManager* tables = TableDataManager::Instance;
    // The first run may have been cut off before it chose a language.
    const bool hasLanguage = !SecurityPlayerPrefs::GetString(TableDataManager::kLanguageKey, "").empty();
    // Without a stored choice, or on the first run, the device's locale decides. The language is
    // set before the tables are loaded.
    if (m_GameData.GamePlayFirst || !hasLanguage) {
        tables->LocalTextSetting(LanguageCode());
    } else {
        const int stored = SecurityPlayerPrefs::GetInt(TableDataManager::kLanguageKey, 0);
        tables->SetCurrentLanguage(static_cast<TableDataManager::Language>(stored));
    }
    tables->Load_LocalizingTable();
    tables->Load_GoldBox();
    tables->Load_DailyReward();
    tables->Load_BuyGold();
    tables->Load_Achivement();
    tables->Load_FreeCoinReward();
    tables->Load_FreeBoxReward();

    // The size is cast before 1 is taken off, since an unsigned 0 would wrap around. An empty list
    // gives index 0, and a stored index of 9 with 7 entries becomes 6.
    const int lastFreeReward = std::max(static_cast<int>(tables->m_FreeRewardlist.size()) - 1, 0);
    m_GameData.FreeRewardnowindex = std::min(m_GameData.FreeRewardnowindex, lastFreeReward);
}

void GameManager::SetGameState(GAMESTATE state) {
    // Leaves before the current screen is ended, as the scene replaces the world map altogether.
    if (state == GAMESTATE::WorldMap && !m_SceneAfterStage.empty())
        return Engine::Current().LoadScene(m_SceneAfterStage);
    if (m_CrruntUI) {
        // Asking for the state already shown does nothing, so its screen isn't ended and started
        // again.
        if (m_CrruntUI->m_GameState == state) return;
        m_CrruntUI->EndUI();
    }
    // What is enabled with the new screen already finds it current, and the old one gone.
    for (UI_Base* screen : m_uiRootInfo) {
        if (screen && screen->m_GameState == state) m_CrruntUI = screen;
    }
    for (UI_Base* screen : m_uiRootInfo) {
        if (screen && screen != m_CrruntUI) screen->Object()->SetActive(false);
    }
    if (!m_CrruntUI) return;
    m_CrruntUI->Object()->SetActive(true);
    m_CrruntUI->StartUI();
}

void GameManager::PlayFirstStage() {
    SetGameState(GAMESTATE::ThreeMatch);
    GameStart(m_StartStage > 0 ? m_StartStage : StageItemManager::Instance->NewestStage());
}

void GameManager::GameStart(int stage) {
    MatchManager::Instance->SetBackground(stage);
    // A start still waiting for its frame is dropped, so of two quick calls only the later stage
    // begins.
    m_PendingStart.Stop();
    m_PendingStart = StartRoutine(Co_GameStart(stage));
}

Routine GameManager::Co_GameStart(int stage) {
    co_await NextFrame();
    // Stages count from 1 here but from 0 in `nowplaystage`, so stage 1 is stored as 0.
    StageItemManager::Instance->nowplaystage = stage - 1;
    MatchManager::Instance->StartGame(stage);
}

void GameManager::StageLoadFailed() {
    MatchManager::Instance->EndGame();
    WindowManager::instance->ShowNotice(TextId::StageLoadFailed);
}

// Grows by 5 stars a level and stops at level 12: level 3 needs 15, and level 12 or above needs
// 60.
int GameManager::CollectStarMax() const {
    return std::min(m_GameData.MyCollectStarIndex, kMaxBoxLevel) * kStarsPerBoxLevel;
}
