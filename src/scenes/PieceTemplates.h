#pragma once

/// The look and the authored values of every kind of piece.

class SceneObject;

/// Adds the ItemManager with a template for each kind.
void BuildItemManager(SceneObject& managers);
void BuildAbilityManager(SceneObject& managers);
