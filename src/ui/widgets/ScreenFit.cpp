/*
 * Adapts positions, sizes and scales to the screen's shape, its top inset, the ad banner and the
 * board. FitController sets the root's fit in Awake, and the others measure against that root or
 * the match camera when they are enabled.
 */
#include "ui/widgets/ScreenFit.h"

#include "engine/draw/Camera.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UISprite.h"
#include "frame/GameManager.h"
#include "match/MatchManager.h"
#include "services/AdManager.h"

namespace {

const UIRoot& RootOf(const Component& component) {
    return *component.Object()->GetComponentInParent<UIRoot>();
}

/// Lays the cover against a height of the field's world: above it when `side` is 1, below it when -1.
void PlaceCover(UISprite* cover, float fieldY, float side) {
    const GameManager& game = *GameManager::Instance;
    SceneObject* object = cover->Object();
    // The height is carried from the match camera's world into the interface camera's; x is
    // centred and z is kept.
    object->SetPosition(
        {0, game.m_uICamera->From(*game.m_matchCamera, {0, fieldY, 0}).y, object->Position().z});
    object->SetLocalPosition(object->LocalPosition() + Vec3(0, side * cover->m_Size.y / 2, 0));
}

}  // namespace

void FitController::Awake() {
    const Vec2 screen = Screen::Size();
    // The quotients are compared exactly, so a shape has to be listed with its true ratio: 1 by 2
    // matches a 1080 by 2160 screen, as both give 0.5.
    const bool isListed = std::ranges::any_of(
        m_ListPPI_Ratio, [screen](Vec2 ratio) { return ratio.x / ratio.y == screen.x / screen.y; });
    Object()->GetComponent<UIRoot>()->SetFit(isListed ? UIRoot::Fit::Height : UIRoot::Fit::Width);
}

void HightController::OnEnable() {
    const float inset = std::nearbyint(RootOf(*this).TopInset());
    // Only the change since the last enabling is applied, so reopening doesn't add the inset
    // twice. A first inset of 40 adds 40 to the height and moves the centre down 20, which keeps
    // the top edge in place; the next time growth is 0.
    const float growth = inset - std::exchange(m_AppliedInset, inset);
    m_target->m_Size.y += growth;
    m_target->Object()->SetLocalPosition(m_target->Object()->LocalPosition() - Vec3(0, growth / 2, 0));
}

void TopHightController::UpdateHight() {
    Object()->SetLocalPosition({0, -RootOf(*this).TopInset(), 0});
}

void AdsMediumHightController::OnEnable() {
    const UIRoot& root = RootOf(*this);
    const float banner = Progress().AdsFreeChk ? 0 : AdManager::instance->AdMob_Medium_Height();
    const float room = m_HeightHalf + (root.Size().y - UIRoot::kReferenceHeight) / 2;
    // The lift is what the banner lacks, capped by the space above. With room 150 and inset 30, a
    // banner of 200 lifts by 50, and one of 300 by 120 rather than 150.
    Object()->SetLocalPosition({0, banner > room ? std::min(banner - room, room - root.TopInset()) : 0, 0});
}

void RoomFit::OnEnable() {
    const UIRoot& root = RootOf(*this);
    const float room = root.Size().y - root.TopInset() - m_Top - m_Bottom;
    Object()->SetLocalScale(std::min(1.0f, room / m_Reach));
}

void UIBlock::OnEnable() {
    const MatchManager& match = *MatchManager::Instance;
    constexpr float kRow = MatchDefine::BoardHeight;
    const float top = match.m_gameField->Position().y + kRow / 2;
    PlaceCover(Top_spr, top - kRow * static_cast<float>(match.TopEmptyCnt), 1);
    PlaceCover(Bottom_spr, top - kRow * static_cast<float>(MatchDefine::MaxY - match.BottomEmptyCnt), -1);
}
