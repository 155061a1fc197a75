#pragma once

#include <gtest/gtest.h>

#include "frame/GameManager.h"
#include "scenes/Scenes.h"
#include "support/TestEngine.h"
#include "windows/WindowManager.h"

/// The whole program on the headless device, from its start-up on. The store outlasts each launch.
class AppSession : public TestEngine {
public:
    Settings settings;
    PlayOptions options{.useTutorial = false, .askConsent = false};

    explicit AppSession(ScreenShape shape = {}) : TestEngine(shape) {
        std::string error;
        settings = Settings::Load({HeadlessDevice::ProgramFolder() + "/settings.json"}, error).value();
        Settings::SetCurrent(settings);
    }

    /// Stores the progress of a player who reads English and has cleared that many stages with one star.
    static void StoreProgress(int cleared) {
        GameData{.BestStartData = std::string(cleared, '1'),
                 .RateRecodeChk = true,
                 .Bg_Snd = true,
                 .Effect_Snd = true,
                 .CurrentStage = cleared}
            .SaveData_PlayerPrefs();
        SecurityPlayerPrefs::SetInt("CurrenLanguage", 1);
    }

    /// Starts the program anew and runs its start-up to the end.
    void Launch(const char* scene = kPlayScene) {
        constexpr int kStartUpSteps = 14;
        Restart();
        RegisterScenes(GetEngine(), settings, services.clients, options);
        GetEngine().LoadScene(scene);
        Step(kStartUpSteps);
    }

    SceneObject* Find(std::string_view name) { return GetEngine().Root()->Find(name); }
    static GAMESTATE State() { return GameManager::Instance->GetGameState(); }
    static bool IsOpen(WindowIds window) { return WindowManager::instance->IsActive(window); }
};
