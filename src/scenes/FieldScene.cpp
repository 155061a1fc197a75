/*
 * Builds the objects that a match is played on: the background, the field with its outline, and
 * the template for a cell. BuildField creates them and stores them in the fields of the
 * MatchManager, which it adds to `managers` after the MissionManager. Background and field are
 * left switched off, and no cell is created here.
 */
#include "scenes/FieldScene.h"

#include "engine/draw/SpriteRenderer.h"
#include "match/Background.h"
#include "match/Board.h"
#include "match/Border.h"
#include "match/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/UIMask.h"

namespace {

constexpr float kCell = MatchDefine::BoardWidth;
// From back to front; the arrows are above zero.
constexpr int kBackgroundOrder = -100, kOutlineOrder = -20, kMaskOrder = -10, kArrowOrder = 3;
constexpr float kBackgroundDepth = 10;
/// Over the floor tiles.
constexpr float kOutlineDepth = 0.95f;
/// An edge mask lies in front of falling pieces, and behind those that swell while they are swapped.
constexpr float kEdgeMaskDepth = 0.05f;

Background* BuildBackground(SceneObject& camera) {
    SceneObject* object = camera.CreateChild("Background", {0, 0, kBackgroundDepth});
    object->SetActive(false);
    auto* background = object->AddComponent<Background>();
    background->m_ListBG = FindFrames("Backdrop", "backdrop");
    background->m_Renderer = object->AddComponent<SpriteRenderer>();
    background->m_Renderer->m_SortingOrder = kBackgroundOrder;
    return background;
}

Border* BuildOutline(SceneObject& field) {
    SceneObject* object = field.CreateChild("Border", {0, 0, kOutlineDepth});
    object->SetLocalScale(Vec2(1, -1));
    auto* border = object->AddComponent<Border>();
    // Goes with kCell: 72 pixels for a cell of 0.72 units, a hundred to the unit. The corner and
    // the line below are in the same measure.
    border->BlockPixel = 72;
    border->round = 9;
    border->lineWidth = 12;
    border->m_Renderer = object->AddComponent<MeshRenderer>();
    border->m_Renderer->m_Sprite = FindSprite("Board", "field_outline");
    border->m_Renderer->m_SortingOrder = kOutlineOrder;
    return border;
}

void BuildEdgeMask(SceneObject& root) {
    // Moved left and down by half a cell, so that a square of one cell that starts at this corner
    // is centred on the root.
    SceneObject* quad = root.CreateChild("Quad", {-kCell / 2, -kCell / 2, 0});
    quad->AddComponent<MeshRenderer>()->m_SortingOrder = kMaskOrder;
    auto* mask = quad->AddComponent<UIMask>();
    mask->size = Vec2(kCell);
    mask->depth = kEdgeMaskDepth;
    mask->createBoxCollider = false;
}

TemplatePtr CellTemplate() {
    SpriteList arrows;
    // The order is up, down, left, right. GravityDisplayer gets the pictures as a plain list, so
    // their places have to keep their meaning.
    for (const char* name : {"drop_arrow_u", "drop_arrow_d", "drop_arrow_l", "drop_arrow_r"}) {
        arrows.push_back(FindSprite("Board", name));
    }
    // The edge mask's template is made once, when the lambda is created, and all cells share it.
    return MakeTemplate("Board",
                        [arrows, edgeMask = MakeTemplate("EdgeMask", BuildEdgeMask)](SceneObject& cell) {
                            cell.AddComponent<Board>()->m_maskPrefab = edgeMask;
                            auto* arrow = cell.AddComponent<GravityDisplayer>();
                            arrow->m_dropDirections = arrows;
                            // The alpha is zero at both ends, which hides the arrow's jump back to
                            // its start.
                            arrow->alphaCurve = {{0, 0}, {0.25f, 0.9f}, {0.55f, 0.9f}, {1, 0}};
                            arrow->positionCurve = {{0, 0}, {1, 1, Ease::InOutSine}};
                            arrow->m_target = cell.CreateChild("Arrow")->AddComponent<SpriteRenderer>();
                            arrow->m_target->m_SortingOrder = kArrowOrder;
                        });
}

}  // namespace

void BuildField(SceneObject* fieldCamera, SceneObject* managers) {
    managers->AddComponent<MissionManager>();
    auto* match = managers->AddComponent<MatchManager>();
    match->m_Background = BuildBackground(*fieldCamera);
    // The field has to exist before the outline, which becomes its child.
    match->m_gameField = fieldCamera->CreateChild("GameField");
    match->m_gameField->SetActive(false);
    match->m_border = BuildOutline(*match->m_gameField);
    match->Board_Prefab = CellTemplate();
}
