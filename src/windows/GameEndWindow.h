#pragma once

#include <array>
#include <memory>

#include "engine/device/Device.h"
#include "windows/BaseWindow.h"

/// The banner between bonus time and the result. The stage controller opens and closes it. Its fanfare plays
/// on sources of its own, which are heard only while both the music and the effects are on.
class GameEndWindow final : public BackBaseWindow {
public:
    static constexpr int soundNum = 4;
    static constexpr int soundEffectNum = 5;

    void Awake() override;
    void OnInit() override;
    void BackButtonClick() override {}

private:
    std::array<std::unique_ptr<AudioSource>, 2> m_audioSources;
};
