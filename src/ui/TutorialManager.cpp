/*
 * Shows tutorial pages one after another over a running stage. Tutorial_Start gathers the pages
 * and Tutorial_Set puts one up. Next or a swap leads to ClosePage, whose routine takes the page
 * down through Tutorial_Init, then either ends the run or waits for the board before calling
 * Tutorial_Set again. CurrentInfoIndex is already past the page on screen, TouchedCount holds the
 * cells still to be swapped, and List_Mask and m_Lifted record what has to be undone.
 */
#include "ui/TutorialManager.h"

#include "data/TableDataManager.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "pieces/UIMask.h"
#include "ui/UI_ThreeMatch.h"

namespace {

constexpr float kCell = BoardInfo::kCellSize;
/// What points at a cut-out lies this far in front of the overlay, so that the cut-out doesn't hide it.
constexpr float kPointerZ = -10;

bool IsFirstStage() {
    return MatchManager::Instance->m_StageIndex == 1;
}

void SetLocalX(SceneObject* object, float x) {
    object->SetLocalPosition({x, object->LocalPosition().y, object->LocalPosition().z});
}

}  // namespace

// Pages come in the order of List_TutoInfo; their numbers only filter them. Pointers into that
// vector are kept, so it must not change while a tutorial runs. Covers are lifted first, so a
// stage without pages still unlocks its boosters.
bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page) {
    Tutorial_End();
    ApplyItemCover(stage);
    for (const TutorialInfo& page : List_TutoInfo) {
        if (page.m_Stage == stage && page.m_Page >= start_page && page.m_Page <= end_page)
            List_CurrentInfo.push_back(&page);
    }
    if (List_CurrentInfo.empty()) return false;
    Tutorial_Set();
    return true;
}

void TutorialManager::Tutorial_Start(const TutorialInfo& info) {
    Tutorial_End();
    List_CurrentInfo = {&info};
    Tutorial_Set();
}

bool TutorialManager::JellyMonPickedUp() {
    const auto page = std::ranges::find_if(List_TutoInfo, [](const TutorialInfo& info) {
        return info.m_Stage == MatchManager::Instance->m_StageIndex &&
               info.m_Page == TutorialInfo::kJellyMonPage;
    });
    if (page != List_TutoInfo.end()) Tutorial_Start(*page);
    return page != List_TutoInfo.end();
}

void TutorialManager::ApplyItemCover(int stage) const {
    for (int i = 0; i < kCashItemCount; ++i) {
        if (TutorialItemUnlockStage[i] != stage) continue;
        Progress().SetCover(static_cast<CashItem>(i), false);
        UI_ThreeMatch::Instance->TutorialCashItemInit(i);
    }
}

void TutorialManager::Tutorial_Set() {
    // Going on from the last page comes here too: the index then equals the size, and the run
    // ends.
    if (CurrentInfoIndex >= List_CurrentInfo.size()) return Tutorial_Init(false);
    CurrentInfo = List_CurrentInfo[CurrentInfoIndex++];
    isTutorial = true;
    TouchedCount = 0;

    Root->SetActive(true);
    BGCollider->SetActive(!CurrentInfo->isCashItem);
    BGCollider2->SetActive(CurrentInfo->isCashItem);
    SetLocalX(BGCollider2, CurrentInfo->CollidrerX);
    PlaySound("popup");
    ShowTalkBox();

    std::vector<Vec2> touchPoints;
    CutOutCells(touchPoints);
    CutOutControls(touchPoints);
    ShowFinger(touchPoints);
    ShowButtons(touchPoints.size() >= 2);
    // On the first stage any swap, or the button, goes on to the next page.
    if (IsFirstStage()) TouchedCount = 0;

    if (CurrentInfo->List_Seed.empty()) return;
    Board::IsTutorialSeed = true;
    Board::ListSeed.assign(CurrentInfo->List_Seed.begin(), CurrentInfo->List_Seed.end());
}

void TutorialManager::ShowTalkBox() {
    constexpr float kOffScreen = -700, kUnitsPerFieldOffset = 75, kSlideTime = 0.15f;
    // With a height of 100 and a y_Offset of 2 the box goes to 100 + 75 * 2 = 250, unless the top
    // point, in the overlay's own units, is lower.
    const float height =
        CurrentInfo->m_TalkBox_Hight + kUnitsPerFieldOffset * MatchManager::Instance->y_Offset;
    const float ceiling = Root->WorldTransform().Unapply(UI_ThreeMatch::Instance->m_topPoint->Position()).y;
    TalkBox->SetLocalPosition({kOffScreen, std::min(height, ceiling), kPointerZ});
    Tween::MoveLocalX(TalkBox, 0, kSlideTime).SetEase(Ease::OutSine);
    m_TalkText->SetText(Localize(CurrentInfo->m_TextTableIndex));

    // A character on the right is mirrored and has the text to its left; on the left it is the
    // reverse. The absolute values give the same result whatever signs the page before left.
    const float side = CurrentInfo->CharacterPosition == TutorialCharacterPosition::Right ? 1 : -1;
    Character->SetActive(CurrentInfo->CharacterPosition != TutorialCharacterPosition::None);
    SetLocalX(Character, side * std::abs(Character->LocalPosition().x));
    Character->SetLocalScale({-side, 1});
    SetLocalX(m_TalkText->Object(), -side * std::abs(m_TalkText->Object()->LocalPosition().x));
}

void TutorialManager::CutOutCells(std::vector<Vec2>& touchPoints) {
    MatchManager& match = *MatchManager::Instance;
    // The field's place is counted in cells first, then scaled to interface units. With firstCell
    // at (-4, 4), coordinate (2, 3) has its centre at (-2, 1) * 70.3 = (-140.6, 70.3), because
    // rows count downward.
    const Vec2 firstCell = Vec2(match.m_gameField->Position()) / MatchDefine::BoardWidth;
    for (const BoardInfo& cell : CurrentInfo->List_MaskBoard) {
        const Vec2 centre = (firstCell + Vec2(cell.coordinate.x, -cell.coordinate.y)) * kCell +
                            Vec2(cell.addPos.x, -cell.addPos.y);
        CutOut(centre - kCell / 2, cell.addSize + kCell);

        const Board* board = match.GetBoard(cell.coordinate.x, cell.coordinate.y);
        // A cell that isn't to be touched, or has no board there, is still cut out, but it is
        // neither lifted nor counted.
        if (!cell.touch || !board) continue;
        Lift(board->m_item ? board->m_item->Object() : board->Object());
        touchPoints.push_back(centre);
        ++TouchedCount;
    }
}

void TutorialManager::CutOutControls(std::vector<Vec2>& touchPoints) {
    const auto& targets = UI_ThreeMatch::Instance->List_Tutorial_Target;
    for (const TargetInfo& info : CurrentInfo->List_MaskTarget) {
        const auto target = std::ranges::find_if(targets, [&](const TutorialTarget& t) {
            return t.Stage == CurrentInfo->m_Stage && t.Page == CurrentInfo->m_Page && t.Index == info.index;
        });
        if (info.type != UIType::ThreeMatch || target == targets.end()) continue;

        const Vec2 centre = Root->WorldTransform().Unapply(target->Obj->Position());
        CutOut(centre - info.bound / 2.0f, info.bound, info.cornerRadius);
        if (info.arrow) PointArrow(centre, info.bound.y / 2);
        if (!info.touch) continue;
        Lift(target->Obj);
        // Controls give the finger a point but don't raise TouchedCount, which only swapped cells
        // lower.
        touchPoints.push_back(centre);
    }
}

void TutorialManager::CutOut(Vec2 corner, Vec2 size, float cornerRadius) {
    auto* mask = ObjectPool::instance->GetObject<UIMask>(PF_Mask, Root);
    mask->Object()->SetLocalPosition({corner, 0});
    mask->size = size;
    mask->cornerRadius = cornerRadius;
    mask->Build();
    List_Mask.emplace_back(mask->Object());
}

void TutorialManager::Lift(SceneObject* object) {
    m_Lifted.push_back({object, object->LocalPosition().z});
    object->SetPosition({Vec2(object->Position()), Root->Position().z - 1});
}

void TutorialManager::PointArrow(Vec2 centre, float halfHeight) {
    constexpr float kGap = 50, kBob = 20, kBobTime = 0.4f;
    // For a centre at y 200 and a half height of 50 the arrow bobs between 300 and 320, or between
    // 100 and 80 with m_ArrowBottom.
    const float side = CurrentInfo->m_ArrowBottom ? -1 : 1;
    Arrow->SetActive(true);
    Arrow->SetLocalRotation(CurrentInfo->m_ArrowBottom ? 90 : 270);
    Arrow->SetLocalPosition({centre.x, centre.y + side * (halfHeight + kGap), kPointerZ});
    Tween::MoveBy(Arrow, {0, side * kBob, 0}, kBobTime)
        .SetEase(Ease::InOutQuad)
        .SetLoops(kForever, LoopType::Yoyo);
}

void TutorialManager::ShowFinger(const std::vector<Vec2>& touchPoints) {
    constexpr float kSwipeTime = 1;
    if (touchPoints.empty()) return;
    SceneObject* tip = Finger->Object()->Parent();
    tip->SetActive(true);
    tip->SetLocalPosition({touchPoints[0], kPointerZ});
    if (touchPoints.size() < 2) return;
    Tween::MoveLocal(tip, {touchPoints[1], kPointerZ}, kSwipeTime).SetEase(Ease::Linear).SetLoops(kForever);
}

// After the first stage, a page before the last shows Next and Skip side by side, or Skip alone in
// the middle if it asks for a swipe. The last page, and each page of the first stage, shows Next
// alone. OnClickBg depends on this.
void TutorialManager::ShowButtons(bool isSwipePage) {
    const bool isLast = IsFirstStage() || CurrentInfoIndex == List_CurrentInfo.size();
    const bool isOnlyPage = !IsFirstStage() && List_CurrentInfo.size() == 1;
    Btn_Next->SetActive(isLast || !isSwipePage);
    const TextId last = isOnlyPage ? TextId::TutorialOnlyPageDone : TextId::TutorialDone;
    Btn_Next->GetComponentInChildren<UILabel>()->SetText(Localize(isLast ? last : TextId::TutorialNext));
    SetLocalX(Btn_Next, isLast ? 0 : 110);
    Btn_Skip->SetActive(!isLast);
    SetLocalX(Btn_Skip, isSwipePage ? 0 : -160);
}

// With pageinit only the page is taken down; without it the run ends as well. Tutorial_End calls
// back with true, so the two don't call each other endlessly.
void TutorialManager::Tutorial_Init(bool pageinit) {
    // Hiding the root ends the tweens of all that it holds.
    for (const Ref<SceneObject>& mask : std::exchange(List_Mask, {})) {
        if (mask) ObjectPool::instance->Restore(mask.Get());
    }
    // Arrow and finger are hidden on their own, because Tutorial_Set shows just the root again and
    // leaves them to the pages that use them.
    for (SceneObject* shown : {Root, Arrow, Finger->Object()->Parent()}) shown->SetActive(false);

    // A piece that has been swapped has found its own depth again.
    for (const auto& [object, localZ] : std::exchange(m_Lifted, {})) {
        SceneObject* lifted = object.GetInAnyUse();
        if (lifted && lifted->Position().z < Root->Position().z)
            lifted->SetLocalPosition({Vec2(lifted->LocalPosition()), localZ});
    }
    if (pageinit) return;

    // Read before Tutorial_End clears it, so that gravity is shown only when a run was really
    // going.
    const bool wasRunning = isTutorial;
    Tutorial_End();
    if (wasRunning && !GravityDisplayer::UseDefaultGravity) MatchManager::Instance->ShowGravity();
}

void TutorialManager::Tutorial_End() {
    // Stopped first, or a routine still waiting could put up a page of the next run.
    m_Closing.Stop();
    Tutorial_Init(true);
    List_CurrentInfo.clear();
    CurrentInfo = nullptr;
    CurrentInfoIndex = 0;
    isTutorial = false;
}

void TutorialManager::ClosePage() {
    // Presses while a page is closing are ignored; a second routine would skip a page.
    if (isTutorial && !m_Closing.IsRunning()) m_Closing = StartRoutine(Co_Tutorial_End());
}

Routine TutorialManager::Co_Tutorial_End() {
    constexpr float kOffScreen = -800, kSlideTime = 0.1f, kCloseTime = 0.2f;
    Tween::MoveLocalY(TalkBox, kOffScreen, kSlideTime).SetEase(Ease::Linear);
    co_await Seconds(kCloseTime);

    // With cells left to swap the whole tutorial ends, and the loop below isn't entered.
    Tutorial_Init(TouchedCount <= 0);
    const MatchManager& match = *MatchManager::Instance;
    // The board may still be moving after a swap, so the next page waits until input is accepted.
    while (isTutorial) {
        if (match.m_StepType == StepType::Clear || match.m_StepType == StepType::Fail) {
            Tutorial_Init(false);
        } else if (match.AcceptsInput()) {
            Tutorial_Set();
            break;
        } else {
            co_await NextFrame();
        }
    }
}

// Needs a current page, since it reads CurrentInfo. If (3, 4) and (4, 4) are to be swapped,
// swapping them takes the count from 2 to 0 and the next page follows. Swapping just one of them
// with another piece leaves 1, and the closing routine ends the run.
void TutorialManager::SwitchingApply(Item* A, Item* B) {
    if (TouchedCount <= 0 && !IsFirstStage()) return Tutorial_Init(false);
    for (const BoardInfo& cell : CurrentInfo->List_MaskBoard) {
        for (const Item* piece : {A, B}) {
            if (cell.touch && cell.coordinate == glm::ivec2(piece->m_Board->X, piece->m_Board->Y))
                --TouchedCount;
        }
    }
    ClosePage();
}

void TutorialManager::OnClick_Next() {
    ClosePage();
    PlaySound("button_click");
}

void TutorialManager::OnClick_Skip() {
    Tutorial_Init(false);
    PlaySound("button_click");
}

// On a swipe page before the last only Skip is there, so a tap beside the cut-outs ends all the
// remaining pages.
void TutorialManager::OnClickBg() {
    if (IsFirstStage()) return;
    if (Btn_Next->IsActive()) {
        OnClick_Next();
    } else {
        OnClick_Skip();
    }
}
