#include "editor/SpawnToggles.h"

#include <algorithm>

#include "engine/widgets/UIToggle.h"

namespace {

SpawnLine Stage::*FieldOf(size_t kind, bool isColumns) {
    constexpr std::pair<SpawnLine Stage::*, SpawnLine Stage::*> kFields[] = {
        {&Stage::defaultSpawnLine, &Stage::defaultSpawnLineY},
        {&Stage::foodSpawnLine, &Stage::foodSpawnLineY},
        {&Stage::SpiralSpawnLine, &Stage::SpiralSpawnLineY},
        {&Stage::DonutSpawnLine, &Stage::DonutSpawnLineY},
        {&Stage::TimeBombSpawnLine, &Stage::TimeBombSpawnLineY},
        {&Stage::MysterySpawnLine, &Stage::MysterySpawnLineY},
        {&Stage::ChameleonSpawnLine, &Stage::ChameleonSpawnLineY},
        {&Stage::KeySpawnLine, &Stage::KeySpawnLineY}};
    return isColumns ? kFields[kind].first : kFields[kind].second;
}

}  // namespace

void SpawnToggles::ToggleBoxSave(Stage& record) const {
    for (size_t kind = 0; kind < List_Toggle.size(); ++kind)
        std::ranges::transform(List_Toggle[kind].toggles, (record.*FieldOf(kind, ToggleOn)).begin(),
                               &UIToggle::IsOn);
}

void SpawnToggles::ToggleBoxLoad(const Stage& record) const {
    for (size_t kind = 0; kind < List_Toggle.size(); ++kind) {
        const SpawnLine& line = record.*FieldOf(kind, ToggleOn);
        for (size_t i = 0; i < line.size(); ++i) List_Toggle[kind].toggles[i]->SetOn(line[i]);
    }
    RefreshMasters();
}

void SpawnToggles::clickAllCheckToggle(TOGGLE_TYPE kind) const {
    const Line& line = List_Toggle[PositionOf(kind)];
    for (UIToggle* toggle : line.toggles) toggle->SetOn(line.master->IsOn());
}

void SpawnToggles::RefreshMasters() const {
    for (const Line& line : List_Toggle)
        line.master->SetOn(std::ranges::all_of(line.toggles, &UIToggle::IsOn));
}
