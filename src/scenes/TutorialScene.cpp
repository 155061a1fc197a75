/*
 * Builds the tutorial's overlay as one tree under a Root that starts inactive, with a
 * TutorialManager on the node above it. The builder fills in the manager's pointers to the talk
 * box, arrow, finger and press catchers, so the manager can show and hide them without searching.
 * Pages are authored last, because they point at controls of the UI_ThreeMatch found below uiRoot.
 * That lookup is dereferenced without a test, so the in-game screen must already be in the tree.
 */
#include "scenes/TutorialScene.h"

#include "engine/draw/MeshRenderer.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/UIPanel.h"
#include "pieces/UIMask.h"
#include "scenes/Kit.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"

using namespace Kit;

namespace {

constexpr float kOverlayZ = -5;
constexpr int kPanelDepth = 6;

/// Drawn before the dimming; it takes presses in front of that, but behind a lifted piece.
void BuildCutOut(SceneObject& root) {
    root.AddComponent<MeshRenderer>()->m_SortingOrder = -2;
    root.AddComponent<UIMask>()->depth = 0.5f;
}

void BuildTalkBox(TutorialManager* tutorial) {
    constexpr float kButtonY = -66;
    SceneObject* box = tutorial->TalkBox = Node(tutorial->Root, "TalkBox");
    Picture(box, "talk_box", {0, 28}, {616, 196});
    tutorial->m_TalkText = Label(box, "", {68, 40}, OnCream(27, {416, 124}).Wrapped());
    tutorial->Character = Node(box, "Character", {226, 62});
    Guide(tutorial->Character, {}, PlayAni::AniPlay::Idle, 0.78f);

    tutorial->Btn_Next =
        TextButton(box, "Next", {0, kButtonY}, Bind(tutorial, &TutorialManager::OnClick_Next),
                   {.size = {200, 76}, .sound = ""})
            .object;
    // Stands exactly where Next does, so the two would overlap if both were active.
    tutorial->Btn_Skip =
        TextButton(box, "Skip", {0, kButtonY}, Bind(tutorial, &TutorialManager::OnClick_Skip),
                   {.tone = Tone::Blue, .size = {200, 76}, .text = TextId::Skip, .sound = ""})
            .object;
}

}  // namespace

void BuildTutorial(SceneObject& uiRoot) {
    SceneObject* object = uiRoot.CreateChild("Tutorial", {0, 0, kOverlayZ});
    auto* tutorial = object->AddComponent<TutorialManager>();
    tutorial->PF_Mask = MakeTemplate("CutOut", BuildCutOut);

    SceneObject* root = tutorial->Root = Node(object, "Root");
    root->AddComponent<UIPanel>(kPanelDepth);
    root->SetActive(false);
    // The dimming is only for show: with its collider off, presses go to the two layers made after
    // it, which the manager holds separately.
    Dim(root)->Object()->GetComponent<Collider>()->SetEnabled(false);
    tutorial->BGCollider = TapAnywhere(root, Bind(tutorial, &TutorialManager::OnClickBg));
    tutorial->BGCollider2 = Dim(root, kClear)->Object();
    BuildTalkBox(tutorial);

    tutorial->Arrow = Picture(root, "arrow")->Object();
    tutorial->Finger = Picture(Node(root, "FingerTip"), "finger", {22, -52});
    tutorial->Finger->m_SortingOrder = kAboveText;
    // The finger's picture is offset within its FingerTip node, so that node is the one to place
    // and to switch on. Activating the picture alone would leave it hidden.
    for (SceneObject* pointer : {tutorial->Arrow, tutorial->Finger->Object()->Parent()})
        pointer->SetActive(false);

    AuthorTutorialPages(*tutorial, *uiRoot.GetComponentInChildren<UI_ThreeMatch>());
}
