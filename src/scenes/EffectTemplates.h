#pragma once

/// The look of every effect on the board, and the particles that piece and panel templates carry themselves.

#include "engine/draw/ParticleSystem.h"

class SceneObject;

/// Adds the EffectManager with all its templates.
void BuildEffectManager(SceneObject& managers);

/// Loops while its object is active: the glitter on a small tree at full strength.
ParticleSettings TreeGlitter();
/// Loops while its object is active: what a ghost sends to each piece that it turns into a bomb.
ParticleSettings GhostWisp();
/// One puff for each Play, from a creator's mouth.
ParticleSettings CreatorPuff();
/// One shower for each Play, along a warp's mouth.
ParticleSettings WarpSparks();

/// Puts a glint and its SpriteTrail, disabled, on an object under the butterfly's picture. It is made for a
/// local scale of 0.45.
void BuildButterflyTrail(SceneObject& trail);
