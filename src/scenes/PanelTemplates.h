#pragma once

/// The look and the authored values of every kind of panel.

class SceneObject;

/// Adds the PanelManager with a template for each kind.
void BuildPanelManager(SceneObject& managers);
