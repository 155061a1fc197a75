#pragma once

/// What the parts of the editor's scene share.

#include "data/GameTypes.h"
#include "scenes/Kit.h"

class EditorManager;

namespace EditorKit {

inline constexpr Color kPale = Color::Hex(0xd9d2ff);

/// The picture of a drop direction, in the palette and on a cell.
struct DropMark {
    DROP_DIR direction;
    const char *caption, *atlas, *sprite;
    Vec2 placeOnCell;
};
inline constexpr DropMark kDropMarks[] = {
    {DROP_DIR::U, "Pieces fall down", "Board", "drop_arrow_u", {0, -20}},
    {DROP_DIR::D, "Pieces fall up", "Board", "drop_arrow_d", {0, 20}},
    {DROP_DIR::L, "Pieces fall to the right", "Board", "drop_arrow_l", {20, 0}},
    {DROP_DIR::R, "Pieces fall to the left", "Board", "drop_arrow_r", {-20, 0}},
    {DROP_DIR::List, "List: a drop list starts here", "Interface", "icon_flag", {-22, 22}}};

/// A dark plate with a gold edge; returns the parent for its content, at the middle of its top edge.
SceneObject* Plate(SceneObject* parent, std::string name, Vec2 top, Vec2 size);
/// A flat, tinted rectangle.
UISprite* Patch(SceneObject* parent, Vec2 at, Vec2 size, Color color);
/// Plain text for a dark ground.
Kit::Look OnDark(float size, Vec2 box, TextAlign align = TextAlign::Centre, Color color = kPale);
UILabel* Heading(SceneObject* parent, std::string text, Vec2 at, float width);

/// The groups of entries, and at the foot of the plate the name of the selected one.
void BuildPalette(SceneObject* plate, float height, EditorManager& editor);

}  // namespace EditorKit
