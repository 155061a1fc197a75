/*
 * Shows a mission goal as a picture with either a remaining count or a check mark. SetInfo looks
 * the picture up by goal kind and sets the first count, and SetLabel later changes the count
 * alone, so SetInfo has to come first. Both go through ShowCount, which decides between the open
 * and the finished look.
 */
#include "ui/GoalItem.h"

#include <algorithm>

#include "data/Stage.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"

namespace {

struct GoalPicture {
    MissionKind kind;
    std::string_view sprite;
};

// The order of the rows is free, because lookups compare the kind and do not use it as an index.
constexpr GoalPicture kGoalPictures[] = {
    {MissionKind::Red, "item_01"},
    {MissionKind::Yellow, "item_02"},
    {MissionKind::Green, "item_03"},
    {MissionKind::Blue, "item_04"},
    {MissionKind::Purple, "item_05"},
    {MissionKind::Orange, "item_06"},
    {MissionKind::Donut, "item_donut"},
    {MissionKind::Spiral, "item_spiral"},
    {MissionKind::Bread, "panel_bread_01"},
    {MissionKind::LollyCage, "panel_lolly_cage_01"},
    {MissionKind::IceCage, "panel_ice_cage_01"},
    {MissionKind::Cracker, "panel_cracker_rnd"},
    {MissionKind::Bottle, "panel_bottle_01"},
    {MissionKind::S_Tree, "panel_s_tree_03"},
    {MissionKind::Line, "Mission_L"},
    {MissionKind::Line_Line, "Mission_LL"},
    {MissionKind::Cross, "Mission_C"},
    {MissionKind::Cross_Line, "Mission_LC"},
    {MissionKind::Cross_Cross, "Mission_CC"},
    {MissionKind::Bomb, "Mission_B"},
    {MissionKind::Bomb_Line, "Mission_LB"},
    {MissionKind::Bomb_Cross, "Mission_BC"},
    {MissionKind::Bomb_Bomb, "Mission_BB"},
    {MissionKind::Rainbow, "item_rainbow"},
    {MissionKind::Rainbow_Line, "Mission_LR"},
    {MissionKind::Rainbow_Cross, "Mission_CR"},
    {MissionKind::Rainbow_Bomb, "Mission_BR"},
    {MissionKind::Rainbow_Rainbow, "Mission_RR"},
    {MissionKind::TimeBomb, "Mission_TimeBomb"},
    {MissionKind::Wafer, "panel_wafer_01"},
    {MissionKind::StrawberryCake, "Food_01"},
    {MissionKind::ChocolatePiece, "Food_02"},
    {MissionKind::MintCake, "Food_03"},
    {MissionKind::Parfait, "Food_04"},
    {MissionKind::WhiteCake, "Food_05"},
    {MissionKind::Hamburger, "Food_06"},
    {MissionKind::Bear, "Mission_Bear"},
    {MissionKind::IceCream, "panel_icecream_01"},
    {MissionKind::Jam, "panel_jam"},
    {MissionKind::Stele, "panel_Stele"},
};

/// Every goal kind but None has one picture.
constexpr bool HasOnePictureEach() {
    // Walks the enum's members instead of the table, so a kind without a row is noticed as well as
    // one with two. None must count zero rows and each other kind exactly one.
    for (const auto& [kind, name] : kMembers<MissionKind>) {
        const auto pictures = std::ranges::count(kGoalPictures, kind, &GoalPicture::kind);
        if (pictures != (kind == MissionKind::None ? 0 : 1)) return false;
    }
    return true;
}
// Adding a goal kind without adding its row above stops the build here, before an empty picture
// name could reach the screen.
static_assert(HasOnePictureEach(), "each goal kind needs its picture in the goal tray");

}  // namespace

std::string_view GoalItem::GetMissionSpriteName(MissionKind kind) {
    const auto picture = std::ranges::find(kGoalPictures, kind, &GoalPicture::kind);
    // The views point at string literals, so the returned name stays valid for the whole run. None
    // has no row and yields the empty name.
    return picture == std::end(kGoalPictures) ? "" : picture->sprite;
}

void GoalItem::SetInfo(const MissionInfo& info) {
    m_Sprite->SetSpriteName(GetMissionSpriteName(info.kind));
    ShowCount(info.count);
}

void GoalItem::SetLabel(int count) {
    ShowCount(count);
    for (ParticleSystem* system : particle) system->Play();
}

// A count of 3 gives a white picture with the label "3"; a count of 0 or less gives a grey picture
// with the check mark. Label and check mark are switched in opposite directions on each call, so a
// reused item can go from finished back to open.
void GoalItem::ShowCount(int count) {
    const bool isOpen = count > 0;
    m_Sprite->m_Color = isOpen ? kWhite : kGrey;
    m_Label->SetText(std::to_string(count));
    m_Label->Object()->SetActive(isOpen);
    m_Check->SetActive(!isOpen);
}
