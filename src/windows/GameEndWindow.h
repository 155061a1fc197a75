#pragma once

#include "frame/SoundManager.h"
#include "windows/BaseWindow.h"

/// The banner between bonus time and the result. The stage controller opens and closes it.
class GameEndWindow final : public BackBaseWindow {
public:
    void OnInit() override {
        PlaySound("EndGame_4");
        PlaySound("EndGame_5");
    }
    void BackButtonClick() override {}
};
