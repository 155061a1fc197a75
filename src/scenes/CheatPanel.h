#pragma once

class SceneObject;

/// The cheat panel and its button at the right edge, over every screen and under the windows.
void BuildCheatPanel(SceneObject& uiRoot);
