#pragma once

/// The controls of the interface, as a finger finds them.

#include <optional>
#include <vector>

#include "engine/Math.h"

class SceneObject;

/// Every control that is switched on, covered or not.
std::vector<const SceneObject*> ListControls();
/// The screen point of its middle; nothing when a press there would not reach it.
std::optional<Vec2> ReachOf(const SceneObject& control);
/// The same for a control of that name.
std::optional<Vec2> ReachOf(std::string_view name);
