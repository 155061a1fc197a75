#pragma once

class SceneObject;
class StageItemLien;
class UI_Base;

/// The world map: the scrolling land with its stage buttons, and both bars.
UI_Base* BuildWorldMap(SceneObject& uiRoot);

inline constexpr float kMapRowPitch = 200;
/// The top bar reaches this far below the safe area, and holds all that it shows.
inline constexpr float kMapTopBarHeight = 150;
/// Of the round shortcuts in the bottom bar.
inline constexpr float kMapShortcutSize = 80;
/// From one shortcut of the bottom bar to the next.
inline constexpr float kMapShortcutPitch = 88;
/// The height of the bottom bar's controls, and of their centres.
inline constexpr float kMapBarItemsY = 66;

/// One recycled row of the map: four stage buttons on their stretch of path, and the scenery around them.
StageItemLien* BuildMapRow(SceneObject* list);
