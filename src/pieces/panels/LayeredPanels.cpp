/*
 * Takes one layer off a blocker for each hit, shows and sounds the loss, and then lets the
 * subclass react. The table kLayerLosses picks the effect by panel type, and OnLayerLost runs
 * before the hit is answered. A felled small tree leaves a drawn piece, and a stele's cover asks
 * the stele whether it is now bare.
 */
#include "pieces/panels/LayeredPanels.h"

#include "abilities/EffectManager.h"
#include "data/Stage.h"
#include "engine/scene/Random.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/ItemColor.h"
#include "pieces/ItemManager.h"
#include "pieces/panels/StelePanel.h"

namespace {

/// How the loss of a layer looks and sounds.
struct LayerLoss {
    PanelType panel;
    void (EffectManager::*effect)(Vec3, int);
    std::string_view sound;
    float volume = 1;
};

constexpr LayerLoss kLayerLosses[] = {
    {PanelType::Bread_Block, &EffectManager::BreadEffect, "bread_destroy"},
    {PanelType::Lolly_Cage, &EffectManager::LollyCageEffect, "cage_destroy", 0.5f},
    {PanelType::Ice_Cage, &EffectManager::IceCageEffect, "ice_crush"},
    {PanelType::Wafer_floor, &EffectManager::WaferEffect, "w_crush"},
    {PanelType::IceCream_Block, &EffectManager::IceCreamEffect, "icecream_removed"},
    {PanelType::S_Tree, &EffectManager::S_TreeEffect, "defense_destroy"},
    {PanelType::Stele_Hide, &EffectManager::SteleHideEffect, "w_crush"},
};

/// A lolly cage's debris tells only whether it still stands.
int DebrisOf(PanelType type, int layersLeft) {
    if (type != PanelType::Lolly_Cage) return layersLeft;
    return layersLeft > 0 ? 2 : 1;
}

}  // namespace

void LayeredPanel::Brust(Board* /*arroundRoot*/, HitAnswer Complete) {
    // Lowered first, so that the sprite, the debris and OnLayerLost work with the layers left: a
    // panel of 3 passes on 2.
    SetSprite(--Defence);
    for (const LayerLoss& loss : kLayerLosses) {
        if (loss.panel != m_PanelType) continue;
        (EffectManager::Instance->*loss.effect)(m_Board->GetBoardPos(), DebrisOf(m_PanelType, Defence));
        PlaySound(loss.sound, loss.volume);
    }
    OnLayerLost();
    Complete(true, this);
}

void S_TreePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // Full strength means as many layers as there are sprites.
    m_particle->SetActive(Defence == std::ssize(List_Sprite));
}

void S_TreePanel::OnLayerLost() {
    // After a hit the tree can't be at full strength, so the particle goes even if layers remain.
    m_particle->SetActive(false);
    if (Defence > 0) return;

    EffectManager::Instance->BombEffect(Object()->Position(), kWhite);
    EffectManager::Instance->SmallTreeBurstEffect(Object()->Position());
    const S_TreeSettingType row = MatchManager::Instance->m_CSD->S_Tree_SettingType;
    // The stage's setting picks the row, and the number drawn from it is an index into kOutcomes.
    const ItemType gift = S_TreeData::kOutcomes[ItemManager::Instance->m_S_TreeData->Draw(row, Random::Game)];
    m_Board->GenItem(gift, ColorFor(gift, ColorType::Rnd));
}

void SteleHidePanel::OnLayerLost() {
    if (Defence == 0) CheckSteleClear();
}

void SteleHidePanel::CheckSteleClear() {
    // A cover may lie on a cell that has no stele.
    if (auto* stele = m_Board->GetPanel<StelePanel>()) stele->CheckUncovered();
}
