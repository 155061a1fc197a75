#pragma once

class SceneObject;
class WindowManager;

/// The window manager, its dimmed background and the template of every window.
void BuildWindows(SceneObject& uiRoot);

// Each family of windows registers its templates.
void RegisterDialogs(WindowManager& windows);
void RegisterStageWindows(WindowManager& windows);
void RegisterResultWindow(WindowManager& windows);
void RegisterRewardWindows(WindowManager& windows);
void RegisterSettingsWindows(WindowManager& windows);
void RegisterHowToPlay(WindowManager& windows);
