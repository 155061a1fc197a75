/*
 * Switches the ad banners as windows with a NativeAd come and go. The static methods act on the
 * shared AdManager and do nothing once the player has AdsFreeChk.
 */
#include "ui/widgets/NativeAd.h"

#include "engine/scene/Engine.h"
#include "frame/GameManager.h"
#include "services/AdManager.h"

void NativeAd::OnInit() {
    if (Progress().AdsFreeChk) return;
    AdManager::instance->Banner_Top_Hide();
    AdManager::instance->Banner_Bottom_Show();
}

void NativeAd::SetColliderActive(bool active) {
    if (Progress().AdsFreeChk) return;
    if (active) {
        AdManager::instance->Banner_Bottom_Show();
    } else {
        AdManager::instance->Banner_Bottom_Hide();
    }
}

void NativeAd::RestoreBanners() {
    if (Progress().AdsFreeChk) return;
    if (GameManager::Instance->GetGameState() == GAMESTATE::ThreeMatch)
        AdManager::instance->Banner_Top_Show();
    AdManager::instance->Banner_Bottom_Hide();
}

void NativeAd::OnEnable() {
    Instance = this;
    // Only OnInit hides the top banner; without isEnableInit, the call below still shows the
    // bottom one.
    if (isEnableInit) OnInit();
    SetColliderActive(true);
}

void NativeAd::OnDisable() {
    // Another window's may have taken over while this one was closing.
    if (Instance != this) return;
    Instance = nullptr;
    // Skipped while the scene unloads, since restoring reaches for other managers.
    if (!Engine::Current().IsUnloading()) RestoreBanners();
}
