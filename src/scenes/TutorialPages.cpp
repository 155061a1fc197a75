#include "scenes/TutorialScene.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"

void AuthorTutorialPages(TutorialManager& tutorial, UI_ThreeMatch&) {
    tutorial.TutorialItemUnlockStage = {8, 11, 14};
}
