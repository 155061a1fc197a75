#pragma once

#include "engine/scene/Component.h"

/// Shows the bottom banner, in place of the top one, while its window is open and uncovered.
class NativeAd final : public Component {
public:
    /// The one that is shown, or null.
    static inline NativeAd* Instance = nullptr;

    bool isEnableInit = false;

    static void OnInit();
    static void SetColliderActive(bool active);
    /// Hides the bottom banner and, on the in-game screen, shows the top one again.
    static void RestoreBanners();

    void OnEnable() override;
    void OnDisable() override;
};
