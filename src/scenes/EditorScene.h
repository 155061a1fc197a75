#pragma once

/// The way into the stage editor, for its program and its tests.

#include <string>

#include "engine/Math.h"

class Engine;
struct ServiceClients;
struct Settings;

inline constexpr const char* kEditorScene = "Editor";
/// The editor is composed for a window of this shape, and fits itself into any other.
inline constexpr Vec2 kEditorShape{1600, 900};

struct EditorOptions {
    /// Holds a folder of stage files for each data set: A for set 0, B for set 1.
    std::string folder;
    int stage = 1;
    int set = 0;
};

/// Registers the editor, and the play scene as the trial of its stage; the caller then loads kEditorScene.
void RegisterEditorScenes(Engine& engine, const Settings& settings, const ServiceClients& clients,
                          const EditorOptions& options);
