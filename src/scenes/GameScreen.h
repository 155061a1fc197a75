#pragma once

class SceneObject;
class UI_Base;

/// The in-game screen: both bars, the booster overlay, captions and goal flights.
UI_Base* BuildGameScreen(SceneObject& uiRoot);
