#pragma once

#include "windows/BaseWindow.h"

class UILabel;

/// Interrupts a stage: resume, replay or quit. Its sound switches are a SoundSwitches of their own.
class PauseWindow final : public BackBaseWindow {
public:
    UILabel* m_title = nullptr;
    UILabel* m_resume = nullptr;
    UILabel* m_replay = nullptr;
    UILabel* m_quit = nullptr;

    void resumeClick() { Close(); }
    void Replay();
    void QuitClick();

    void OnInit() override;
    void BackButtonClick() override { Close(); }

private:
    bool GiveUp(Action next);
};
