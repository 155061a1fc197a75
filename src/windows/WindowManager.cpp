/*
 * Builds each window from its registered template on first use, keeps it, and afterwards only
 * switches it on and off. Windows of the BackBaseWindow kind also go onto a stack, whose top
 * decides where the background lies and who gets the back key. Every opening and closing must
 * therefore be followed by BackgroundSetting. Returning from the background uses the same stack to
 * see whether a pause window is needed.
 */
#include "windows/WindowManager.h"

#include <fmt/format.h>

#include "data/TableDataManager.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/UIPanel.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "match/MatchManager.h"
#include "services/AdManager.h"
#include "ui/MenuManager.h"
#include "ui/TutorialManager.h"
#include "ui/widgets/NativeAd.h"
#include "windows/NoticeWindow.h"

namespace {

// The distance between stacked windows. With windows at 10 and 20, the background lies at 19,
// above the first and under the second.
constexpr int kDepthStep = 10;

std::string PathOf(WindowIds id) {
    return fmt::format("ui/{}", WindowName(id));
}

}  // namespace

void WindowManager::Awake() {
    Publish(instance);
    BackgroundSetting();
}

void WindowManager::Register(WindowIds id, std::function<void(SceneObject&)> build) {
    m_Templates[PathOf(id)] = {std::string(WindowName(id)), std::move(build)};
}

SceneObject* WindowManager::Load(const std::string& path) {
    const auto found = m_Templates.find(path);
    return found == m_Templates.end() ? nullptr : m_windowRoot->Instantiate(found->second, false);
}

BaseWindow* WindowManager::Open(WindowIds id) {
    BaseWindow* window = GetWindow(id);
    if (!window) {
        const SceneObject* object = Load(PathOf(id));
        window = object ? object->GetComponent<BaseWindow>() : nullptr;
        // Nothing is recorded on a failure, so a later call tries the template again.
        if (!window) return nullptr;
        m_windowList[id] = window;
    }
    if (NativeAd::Instance) NativeAd::SetColliderActive(window->isNativeAd);

    window->BeginOpening();
    window->Object()->SetActive(true);
    PlaySound("popup");
    // Other windows stay off the stack: they get neither the background nor the back key.
    if (auto* stacked = dynamic_cast<BackBaseWindow*>(window)) Stack(stacked);
    // Runs on each opening, not just the first, and with the window already active.
    window->OnInit();
    BackgroundSetting();
    return window;
}

void WindowManager::Stack(BackBaseWindow* window) {
    // A window that is opened again moves to the top. It has to leave the stack first, or it could
    // be measured against its own old depth.
    std::erase(m_backWindowList, window);
    const int depth = (TopWindow() ? TopWindow()->Depth : 0) + kDepthStep;
    // The panels move by the difference only. With windows at 10 and 20, reopening the lower one
    // gives it 30, a shift of 20.
    UIPanel::ShiftDepths(window->Object(), depth - std::exchange(window->Depth, depth));
    m_backWindowList.push_back(window);
}

void WindowManager::ShowNotice(std::string text, Action onOk) {
    if (auto* notice = Open<NoticeWindow>(WindowIds::notice_window))
        notice->notice_setting(text, std::move(onOk));
}

void WindowManager::ShowNotice(TextId text, Action onOk) {
    ShowNotice(Localize(text), std::move(onOk));
}

void WindowManager::Close(BaseWindow* win) {
    if (!win) return;
    Dismiss(win);
    PlaySound("popup");
    BackgroundSetting();
    // The window above may have switched the collider off in Open, so it comes back when a window
    // with a native ad is uncovered.
    if (TopWindow() && TopWindow()->isNativeAd && NativeAd::Instance) NativeAd::SetColliderActive(true);
}

void WindowManager::CloseAll() {
    // Gathered before the first is dismissed: a window newly opened by a CloseCall could otherwise
    // turn up later in the walk and be closed too.
    std::vector<BaseWindow*> open;
    for (const auto& [id, window] : m_windowList) {
        if (window->Object()->IsActive()) open.push_back(window);
    }
    for (BaseWindow* window : open) Dismiss(window);
    BackgroundSetting();
}

/// Off the stack first: the window's CloseCall may open it again.
void WindowManager::Dismiss(BaseWindow* window) {
    std::erase(m_backWindowList, window);
    window->Object()->SetActive(false);
}

bool WindowManager::IsActive(WindowIds id) const {
    const BaseWindow* window = GetWindow(id);
    return window && window->Object()->IsActive();
}

BaseWindow* WindowManager::GetWindow(WindowIds id) const {
    const auto found = m_windowList.find(id);
    return found == m_windowList.end() ? nullptr : found->second;
}

void WindowManager::BackgroundSetting() {
    m_background->SetActive(TopWindow() != nullptr);
    m_background->GetComponent<UIPanel>()->m_Depth = TopWindow() ? TopWindow()->Depth - 1 : kDepthStep;
}

void WindowManager::Update() {
    if (Engine::Current().WasKeyPressed(Key::Back)) OnBackKey();
}

void WindowManager::OnBackKey() {
    // The key belongs to the advertisement that covers the game.
    if (AdManager::instance->IsShowAd()) return;
    // The open menu and then the tutorial take the key ahead of the windows.
    if (MenuManager::Instance && MenuManager::Instance->isOpen) return MenuManager::Instance->CloseMenu();
    if (TutorialManager::IsRunning()) return TutorialManager::Instance->OnClick_Skip();
    if (!GameManager::Instance->IsTouch) return;
    if (!TopWindow()) return OnBackKeyWithoutWindow();

    while (TopWindow() && !TopWindow()->Object()->IsActive()) m_backWindowList.pop_back();
    // Dropping inactive windows may have changed the top, so the background has to follow.
    BackgroundSetting();
    // A closing window swallows the key instead of passing it to the one below.
    if (TopWindow() && !TopWindow()->IsClosing()) TopWindow()->BackButtonClick();
}

// On the map, back asks whether to quit. In a stage it pauses only while the board waits with no
// swap running, or once the stage is cleared; at other times the key does nothing.
void WindowManager::OnBackKeyWithoutWindow() {
    const MatchManager& match = *MatchManager::Instance;
    if (GameManager::Instance->GetGameState() != GAMESTATE::ThreeMatch) {
        Open(WindowIds::game_quit_window);
    } else if ((match.m_StepType == StepType::Wait && !match.isSwitching) ||
               match.m_MatchState == MatchState::GameClear) {
        Open(WindowIds::pause_window);
    }
}

void WindowManager::OnApplicationPause(bool paused) {
    if (paused) isPause = true;
    // An advertisement still showing leaves isPause set, so a later resume call can finish the
    // job.
    if (paused || !isPause || AdManager::instance->IsShowAd()) return;
    isPause = false;

    const MatchState state = MatchManager::Instance->m_MatchState;
    const bool isPlaying = GameManager::Instance->GetGameState() == GAMESTATE::ThreeMatch &&
                           (state == MatchState::Playing || state == MatchState::Shuffling);
    if (isPlaying && !TutorialManager::IsRunning() && !TopWindow()) Open(WindowIds::pause_window);
}
