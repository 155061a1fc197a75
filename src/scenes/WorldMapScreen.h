#pragma once

#include <string>

#include "engine/Math.h"

class SceneObject;
class StageItemLien;
class UI_Base;

/// The world map: the scrolling land with its stage buttons, and both bars.
UI_Base* BuildWorldMap(SceneObject& uiRoot);

inline constexpr float kMapRowPitch = 200;

/// A node for one of the map's round shortcuts, in a top corner (`side` as for UIAnchor) below the safe area,
/// between the icons that hang from the top bar and the rows that the list shows first.
SceneObject* MapShortcutCorner(SceneObject* parent, std::string name, Vec2 side);

/// One recycled row of the map: four stage buttons on their stretch of path, and the scenery around them.
StageItemLien* BuildMapRow(SceneObject* list);
