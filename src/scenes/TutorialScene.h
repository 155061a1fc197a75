#pragma once

class SceneObject;
class TutorialManager;
class UI_ThreeMatch;

/// The tutorial's manager and its overlay, over the in-game screen, which must have been built.
void BuildTutorial(SceneObject& uiRoot);

/// The pages, the controls that they point at, and the stages that unlock the boosters.
void AuthorTutorialPages(TutorialManager& tutorial, UI_ThreeMatch& screen);
