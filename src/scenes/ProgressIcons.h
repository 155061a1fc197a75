#pragma once

/// The two icons that the world map and the result window share. Each takes about 130 by 150 units.

#include "engine/Math.h"

class BankIcon;
class CollecteIcon;
class SceneObject;

BankIcon* BuildBankIcon(SceneObject* parent, Vec2 at);
CollecteIcon* BuildCollecteIcon(SceneObject* parent, Vec2 at);
