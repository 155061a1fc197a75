#pragma once

class SceneObject;
class StageItemLien;
class UI_Base;

/// The world map: the scrolling land with its stage buttons, and both bars.
UI_Base* BuildWorldMap(SceneObject& uiRoot);

inline constexpr float kMapRowPitch = 200;

/// One recycled row of the map: four stage buttons on their stretch of path, and the scenery around them.
StageItemLien* BuildMapRow(SceneObject* list);
