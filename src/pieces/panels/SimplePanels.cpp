/*
 * Gives the plainer panels their look and their few reactions. Most of the work is done on Init or
 * on a hit; the ice-cream source alone turns in each frame.
 */
#include "pieces/panels/SimplePanels.h"

#include "abilities/EffectManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "pieces/Item.h"
#include "pieces/UIMask.h"

namespace {

constexpr float kOddFloorAlpha = 0.7f;

}  // namespace

void DefaultPanel::SetSprite(int /*def*/) {
    // Tested against 0 because the remainder may be negative: cell (2, 3) gives -1 and is as odd
    // as (3, 2).
    const bool isOdd = (m_Board->X - m_Board->Y) % 2 != 0;
    Panel::SetSprite(isOdd ? 2 : 1);
    m_SpriteRender->m_Color = kWhite.WithAlpha(isOdd ? kOddFloorAlpha : 1);
}

void MaskedPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // Takes off the panel's own z: a depth of 4 on a panel at -1 gives 2 + 1 = 3.
    m_Mask->Object()->SetLocalPosition(
        Vec3(m_Mask->size * -0.5f, m_Mask->depth / 2 - Object()->LocalPosition().z));
}

void JamPanel::Create() {
    EffectManager::Instance->JamEffect(m_Board->GetBoardPos());
    PlaySound("icecream_grows");
    MissionApply();
}

void IceCreamCreatorPanel::Update() {
    SceneObject* swirl = m_SpriteRender->Object();
    swirl->SetLocalRotation(std::fmod(swirl->LocalRotation() - m_Speed * Time::DeltaTime(), 360.0f));
}

void CrackerPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_Color = ShowColor(def);
}

void CrackerPanel::Brust(Board* arroundRoot, HitAnswer Complete) {
    // No source cell means a burst of its own cell, which breaks it whatever the colour.
    const bool breaks = !arroundRoot || (arroundRoot->m_item && arroundRoot->m_item->m_Color == m_Color);
    if (breaks) {
        Defence = 0;
        EffectManager::Instance->CrackerEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
        PlaySound("cracker_destroy");
    }
    Complete(breaks, this);
}
