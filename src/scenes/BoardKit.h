#pragma once

/// What the templates of pieces and panels are put together from.

#include <string_view>

#include "data/GameTypes.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/SceneObject.h"

class SpriteAnimation;
class SpriteRenderer;
class UIMask;

namespace BoardKit {

inline constexpr float kCell = MatchDefine::BoardWidth;

// Sorting orders below the pieces' 0. A mask hides only what is drawn after it.
inline constexpr int kFloorOrder = -20, kUnderlayOrder = -15, kMaskOrder = -10;

const Sprite* Art(std::string_view name);
SpriteList Frames(std::string_view name);
/// The sprites `name`_01, `name`_02 and so on.
SpriteList Numbered(std::string_view name, int count);

SpriteRenderer* AddPicture(SceneObject& parent, const Sprite* sprite, Vec3 position = Vec3(0));
/// At rest until it is played, and then played once.
SpriteAnimation* AddAnimation(SpriteRenderer& picture, float framesPerSecond);
/// One cell large, and no obstacle to presses.
UIMask* AddMask(SceneObject& parent, float depth, Vec3 position = Vec3(0));

}  // namespace BoardKit
