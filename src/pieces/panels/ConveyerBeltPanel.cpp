#include "pieces/panels/ConveyerBeltPanel.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"

namespace {

constexpr float kCell = MatchDefine::BoardWidth;
constexpr float kSlideTime = kCell / ConveyerBeltPanel::ConveyerBeltSpeed;
constexpr float kMarkDepth = -0.2f;
constexpr float kMarkPulse = 1.5f, kMarkHold = 0.5f, kMarkSettleTime = 0.2f;

/// The depths at an end of a belt. Its mask hides the piece in transit, which travels a little behind the
/// others, and not the piece that stands in the masked cell.
struct EndDepths {
    float mask, piece;
};

EndDepths DepthsAt(ConveyerBeltDir side) {
    return side <= ConveyerBeltDir::Top ? EndDepths{0.1f, 0.06f} : EndDepths{0.15f, 0.11f};
}

/// From a cell's centre to that of its neighbour.
Vec3 Toward(ConveyerBeltDir side) {
    const CellSpan step = StepToward(side);
    return Vec3(step.x, -step.y, 0) * kCell;
}

}  // namespace

float BeltPicture::AngleFor(ConveyerBeltDir side) {
    return -90.0f * static_cast<float>(side);
}

BeltPicture BeltPicture::Of(const ConveyerBeltInfo& part) {
    const bool isStraight = Extensions::Next(Extensions::Next(part.Dir_In)) == part.Dir_Out;
    // Only a corner that leaves by the side before its entry is the picture as drawn; every other part that
    // isn't straight, one that leaves by the side it came in by too, is its mirror image.
    const bool isAsDrawn = Extensions::Next(part.Dir_Out) == part.Dir_In;
    return {!isStraight, AngleFor(part.Dir_In), !isStraight && !isAsDrawn};
}

void BeltPicture::ApplyTo(SceneObject& picture) const {
    picture.SetLocalRotation(angle);
    picture.SetLocalScale(Vec2(1, isMirrored ? -1 : 1));
}

void ConveyerBeltPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_ConveyerBeltInfo = ConveyerBeltInfo::FromText(addInfo).value_or(ConveyerBeltInfo{});
    m_EndBoard = nullptr;
    m_moveAnimator1->Object()->SetActive(false);
    m_moveAnimator2->Object()->SetActive(false);
    Orient();
    PlaceEnd();
}

void ConveyerBeltPanel::Orient() {
    const BeltPicture picture = BeltPicture::Of(m_ConveyerBeltInfo);
    SetSprite(picture.isCorner ? 2 : 1);
    m_moveAnimator = picture.isCorner ? m_moveAnimator2 : m_moveAnimator1;
    for (SceneObject* object : {m_SpriteRender->Object(), m_moveAnimator->Object()}) picture.ApplyTo(*object);
}

void ConveyerBeltPanel::PlaceEnd() {
    const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    m_Mask->SetActive(info.Type != ConveyerBeltType::Mid);
    m_Particle->SetActive(info.Type != ConveyerBeltType::Mid);

    const ConveyerBeltDir side = info.Type == ConveyerBeltType::Start ? info.Dir_In : info.Dir_Out;
    const Vec3 centre = m_Board->GetBoardPos();
    m_Mask->SetPosition(centre + Toward(side) + Vec3(-kCell / 2, -kCell / 2, DepthsAt(side).mask));
    m_Particle->SetPosition(centre + Toward(side) / 2.0f + Vec3(0, 0, kMarkDepth));
    m_Particle->SetLocalRotation(BeltPicture::AngleFor(side));
    m_Particle->SetLocalScale(1);
}

void ConveyerBeltPanel::PlayEffect() {
    if (m_Particle->IsActive()) Pulse(m_Particle, kMarkPulse, kMarkHold, kMarkSettleTime);
}

void ConveyerBeltPanel::ConveyerBeltInItSetting() {
    m_Board->CoveyerItem = std::exchange(m_Board->m_item, nullptr);
    m_moveAnimator->Object()->SetActive(true);
    m_moveAnimator->Play("ConveyerBelt1");
}

void ConveyerBeltPanel::ConveyerBeltStop() {
    m_Board->CoveyerItem = nullptr;
    m_moveAnimator->Object()->SetActive(false);
}

void ConveyerBeltPanel::ConveyerBeltMove(Action Complete) {
    PlayEffect();
    switch (m_ConveyerBeltInfo.Type) {
        case ConveyerBeltType::Start: return MoveStart(std::move(Complete));
        case ConveyerBeltType::Mid: return TakeFromBehind(0, std::move(Complete));
        case ConveyerBeltType::End: return MoveEnd(std::move(Complete));
    }
}

void ConveyerBeltPanel::MoveStart(Action Complete) {
    Item* leaving = m_EndBoard ? m_EndBoard->CoveyerItem : nullptr;
    if (!leaving) return Complete();

    const ConveyerBeltDir side = m_ConveyerBeltInfo.Dir_In;
    Item* entering = m_Board->GenItem(leaving->m_ItemType, leaving->m_Color);
    entering->Copy(leaving);
    entering->Object()->Translate(Toward(side));
    SlideIn(DepthsAt(side).piece, std::move(Complete));
}

void ConveyerBeltPanel::MoveEnd(Action Complete) {
    const ConveyerBeltDir side = m_ConveyerBeltInfo.Dir_Out;
    const float depth = DepthsAt(side).piece;
    Item* leaving = m_Board->CoveyerItem;
    // Without a piece of its own to see out, it answers once the incoming one has arrived: nothing else may
    // be holding the turn for it, and what it lines up has to burst before the player moves again.
    if (!leaving) return TakeFromBehind(depth, std::move(Complete));

    TakeFromBehind(depth, [] {});
    Slide(leaving, m_Board->GetBoardPos() + Toward(side) + Vec3(0, 0, depth),
          [leaving, Complete = std::move(Complete)] {
              leaving->Destroy();
              Complete();
          });
}

void ConveyerBeltPanel::TakeFromBehind(float depth, Action Complete) {
    const CellSpan step = StepToward(m_ConveyerBeltInfo.Dir_In);
    const Board* behind = MatchManager::Instance->GetBoard(m_Board->X + step.x, m_Board->Y + step.y);
    if (!behind || !behind->CoveyerItem) return Complete();

    m_Board->m_item = behind->CoveyerItem;
    m_Board->m_item->m_Board = m_Board;
    SlideIn(depth, std::move(Complete));
}

void ConveyerBeltPanel::SlideIn(float depth, Action Complete) {
    Item* item = m_Board->m_item;
    Slide(item, m_Board->GetBoardPos() + Vec3(0, 0, depth), [this, item, Complete = std::move(Complete)] {
        item->Object()->SetPosition(m_Board->GetBoardPos());
        m_Board->IsMatchingCheck = true;
        Complete();
    });
}

void ConveyerBeltPanel::Slide(Item* item, Vec3 to, Action Complete) {
    SceneObject* object = item->Object();
    object->SetPosition(Vec3(Vec2(object->Position()), to.z));
    Tween::Move(object, to, kSlideTime).SetEase(ConveyerBeltEase).OnComplete(std::move(Complete));
}
