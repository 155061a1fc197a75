/*
 * Copies spawn lines between a stage record and lists of toggles, one list for each TOGGLE_TYPE.
 * The table kLines ties a kind to its toggles and to its two lines in the record, and ToggleOn
 * picks the line on show. Both views share the same toggles, so a caller must save the shown view
 * before it changes ToggleOn and loads the other. A master toggle for each kind sets its whole
 * list, and RefreshMasters derives it back from that list.
 */
#include "editor/SpawnToggles.h"

#include <algorithm>

#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIToggle.h"

namespace {

/// What the switch shows for the columns and for the rows.
constexpr std::string_view kViewNames[] = {"X", "Y"};

/// What each kind's toggles show.
struct SpawnLines {
    SpawnToggles::Toggles SpawnToggles::*toggles;
    SpawnLine Stage::*columns;
    SpawnLine Stage::*rows;
};

/// By TOGGLE_TYPE.
constexpr SpawnLines kLines[] = {
    {&SpawnToggles::List_Toggle_Default, &Stage::defaultSpawnLine, &Stage::defaultSpawnLineY},
    {&SpawnToggles::List_Toggle_Food, &Stage::foodSpawnLine, &Stage::foodSpawnLineY},
    {&SpawnToggles::List_Toggle_Spiral, &Stage::SpiralSpawnLine, &Stage::SpiralSpawnLineY},
    {&SpawnToggles::List_Toggle_Donut, &Stage::DonutSpawnLine, &Stage::DonutSpawnLineY},
    {&SpawnToggles::List_Toggle_TimeBomb, &Stage::TimeBombSpawnLine, &Stage::TimeBombSpawnLineY},
    {&SpawnToggles::List_Toggle_Mystery, &Stage::MysterySpawnLine, &Stage::MysterySpawnLineY},
    {&SpawnToggles::List_Toggle_Chameleon, &Stage::ChameleonSpawnLine, &Stage::ChameleonSpawnLineY},
    {&SpawnToggles::List_Toggle_Key, &Stage::KeySpawnLine, &Stage::KeySpawnLineY}};
// Checks the number of rows but not their order, on which ListOf depends.
static_assert(std::size(kLines) == kMembers<TOGGLE_TYPE>.size());

}  // namespace

SpawnToggles::Toggles& SpawnToggles::ListOf(TOGGLE_TYPE kind) {
    return this->*kLines[PositionOf(kind)].toggles;
}

const SpawnToggles::Toggles& SpawnToggles::ListOf(TOGGLE_TYPE kind) const {
    return this->*kLines[PositionOf(kind)].toggles;
}

void SpawnToggles::ToggleBoxSave(Stage& record) const {
    // Writes only the lines on show; those of the other view keep what the record held.
    for (const SpawnLines& lines : kLines)
        std::ranges::transform(this->*lines.toggles,
                               (record.*(ToggleOn ? lines.columns : lines.rows)).begin(), &UIToggle::IsOn);
}

void SpawnToggles::ToggleBoxLoad(const Stage& record) const {
    for (const SpawnLines& lines : kLines) {
        const SpawnLine& line = record.*(ToggleOn ? lines.columns : lines.rows);
        // Runs over the length of the record's line, so each list needs at least that many
        // toggles.
        for (size_t i = 0; i < line.size(); ++i) (this->*lines.toggles)[i]->SetOn(line[i]);
    }
    // Comes after the lists are set, since the masters are worked out from them.
    RefreshMasters();
    ToggleSwitchText->SetText(kViewNames[ToggleOn ? 0 : 1]);
}

void SpawnToggles::clickAllCheckToggle(TOGGLE_TYPE kind) const {
    const bool isOn = m_AllCheckToggles[PositionOf(kind)]->IsOn();
    for (UIToggle* toggle : ListOf(kind)) toggle->SetOn(isOn);
}

void SpawnToggles::RefreshMasters() const {
    // One toggle that is off turns the master off. An empty list would count as all on.
    for (const auto& [kind, name] : kMembers<TOGGLE_TYPE>)
        m_AllCheckToggles[PositionOf(kind)]->SetOn(std::ranges::all_of(ListOf(kind), &UIToggle::IsOn));
}
