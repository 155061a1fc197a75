#pragma once

class SceneObject;

/// The background and the game field under the field's camera, and the stage controller and the missions on
/// `managers`.
void BuildField(SceneObject* fieldCamera, SceneObject* managers);
