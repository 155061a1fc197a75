#pragma once

/// The two rewards that live outside windows of their own.

#include "engine/Math.h"

class SceneObject;
class UILabel;

/// The winged gift, for the in-game screen.
void BuildRewardBox(SceneObject* parent);

/// A free-reward button that counts its coins up on `coins`.
void BuildAdReward(SceneObject* parent, Vec2 at, UILabel* coins, const char* placement);
