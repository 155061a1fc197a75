#pragma once

/// What the player sees before the game proper, and the loading overlay.

class Agreement;
class SceneObject;
class UI_Base;

/// The maker's logo, which gives way to the title picture before the play scene takes over.
void BuildLogo(SceneObject& uiRoot);
/// Inactive until it is needed.
Agreement* BuildConsentPanel(SceneObject& uiRoot);
/// Without a consent panel, nobody is asked.
UI_Base* BuildTitleScreen(SceneObject& uiRoot, Agreement* consent);
void BuildLoadingOverlay(SceneObject& uiRoot);
