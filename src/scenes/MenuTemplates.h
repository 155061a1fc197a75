#pragma once

#include "engine/Math.h"

class SceneObject;

/// The fold-out menu in the lower left corner, where it takes 120 by 120 units.
void BuildMainMenu(SceneObject* worldMap);

/// The round buttons "Music" and "Effects" with their captions, `spacing` apart around `at`, for the cream of
/// a window. They take 140 units of height.
void BuildSoundSwitches(SceneObject* parent, Vec2 at, float spacing);
