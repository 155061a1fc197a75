/*
 * Runs a window's life between WindowManager and its close animation. Close blocks taps, plays the
 * animation if there is one and then hands over to the manager; BeginOpening undoes that.
 */
#include "windows/BaseWindow.h"

#include "engine/scene/Engine.h"
#include "engine/widgets/Collider.h"
#include "windows/AniWindow.h"
#include "windows/WindowManager.h"

void BaseWindow::Close() {
    // Activity is tested first, so a call on an inactive window doesn't mark it as closing.
    if (!Object()->IsActive() || std::exchange(m_IsClosing, true)) return;
    SetTouchable(false);

    auto* animation = Object()->GetComponent<IAniWindow>();
    if (!animation) return WindowManager::instance->Close(this);
    animation->EndAniCall = [this] { WindowManager::instance->Close(this); };
    animation->CloseAni();
}

void BaseWindow::BeginOpening() {
    m_HasActed = false;
    // The flag outlasts a finished close, so an ordinary reopening also gets its colliders and
    // animator reset here.
    if (!std::exchange(m_IsClosing, false)) return;
    SetTouchable(true);
    if (auto* animation = Object()->GetComponent<IAniWindow>()) animation->CancelCloseAni();
}

void BaseWindow::SetTouchable(bool touchable) {
    for (Collider* collider : Object()->GetComponentsInChildren<Collider>()) collider->SetEnabled(touchable);
}

void BaseWindow::OnEnable() {
    RunOnce(OpenCall);
    OnActivated();
}

void BaseWindow::OnDisable() {
    if (Engine::Current().IsUnloading()) return;
    RunOnce(CloseCall);
    // Unless that has opened the window again.
    if (!IsLive()) OnDeactivated();
}
