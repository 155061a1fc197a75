#include "ui/GoalItem.h"

#include "data/Stage.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"

std::string_view GoalItem::GetMissionSpriteName(MissionKind kind) {
    // clang-format off
    static constexpr std::string_view kNames[] = {
        "",
        "item_01", "item_02", "item_03", "item_04", "item_05", "item_06",
        "item_donut", "item_spiral",
        "panel_bread_01", "panel_lolly_cage_01", "panel_ice_cage_01", "panel_cracker_rnd", "panel_bottle_01",
        "panel_s_tree_03",
        "Mission_L", "Mission_LL",
        "Mission_C", "Mission_LC", "Mission_CC",
        "Mission_B", "Mission_LB", "Mission_BC", "Mission_BB",
        "item_rainbow", "Mission_LR", "Mission_CR", "Mission_BR", "Mission_RR",
        "Mission_TimeBomb", "panel_wafer_01",
        "Food_01", "Food_02", "Food_03", "Food_04", "Food_05", "Food_06",
        "Mission_Bear", "panel_icecream_01", "panel_jam", "panel_Stele",
    };
    // clang-format on
    static_assert(std::size(kNames) == static_cast<size_t>(MissionKind::Stele) + 1);
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kNames) ? kNames[index] : "";
}

void GoalItem::SetInfo(const MissionInfo& info) {
    m_Sprite->SetSpriteName(GetMissionSpriteName(info.kind));
    ShowCount(info.count);
}

void GoalItem::SetLabel(int count) {
    ShowCount(count);
    for (ParticleSystem* system : particle) system->Play();
}

void GoalItem::ShowCount(int count) {
    const bool isOpen = count > 0;
    m_Sprite->m_Color = isOpen ? kWhite : kGrey;
    m_Label->SetText(std::to_string(count));
    m_Label->Object()->SetActive(isOpen);
    m_Check->SetActive(!isOpen);
}
