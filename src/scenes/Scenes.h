#pragma once

/// The one way into the game, for the desktop programs, the tools and the tests.

#include <string>

#include "data/DataManager.h"
#include "data/Settings.h"

class Engine;
struct ServiceClients;

/// Shows the maker's logo, then loads the play scene.
inline constexpr const char* kLogoScene = "Splash";
inline constexpr const char* kPlayScene = "Threematch";

struct PlayOptions {
    /// The editor tries a stage: no title screen, clock or advertisements, and an upright screen whatever the
    /// window.
    bool isPlayFromEditor = false;
    bool useTutorial = true;
    /// Whether a player who hasn't agreed to the terms yet is asked to.
    bool askConsent = true;
    /// When above 0, the start-up ends in this stage instead of on the world map.
    int startStage = 0;
    /// Asked at every stage start, in place of the packaged stages.
    DataManager::StageSource stageSource;
    /// When set, leaving a stage loads this scene instead of showing the world map.
    std::string sceneAfterStage;
};

/// Plays this record whatever the stage's number.
DataManager::StageSource StageFromRecord(const Stage& record);
/// Plays this plain JSON file whatever the stage's number.
DataManager::StageSource StageFromFile(std::string path);

/// Registers both scenes and makes `settings` the current ones; the caller then loads one. Calling it again
/// replaces the options for the next load. The clients must outlive the scene.
void RegisterScenes(Engine& engine, const Settings& settings, const ServiceClients& clients,
                    PlayOptions options = {});
