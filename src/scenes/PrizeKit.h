#pragma once

/// What the kit adds for showing a prize off.

#include "scenes/Kit.h"

namespace Kit {

/// Small stars that come and go within a box.
void Twinkles(SceneObject* parent, Vec2 at, Vec2 box, int count = 7);
/// A halo with twinkles.
SceneObject* Spotlight(SceneObject* parent, Vec2 at, float diameter);
/// The dark plate on which a window's prizes stand.
SceneObject* Showcase(SceneObject* parent, Vec2 at, Vec2 size);
/// The gold number under a prize.
UILabel* Amount(SceneObject* parent, std::string text, Vec2 at, float size = 52);
/// A red, tilted tag, such as "X2".
UILabel* Tag(SceneObject* parent, std::string text, Vec2 at);

/// Floats the object up and down around its place.
void Bob(SceneObject* object, float height, float seconds);
/// Rocks the object to both sides.
void Rock(SceneObject* object, float degrees, float seconds);
/// Springs the object in whenever it is shown.
void PopIn(SceneObject* object, float delay = 0);

}  // namespace Kit
