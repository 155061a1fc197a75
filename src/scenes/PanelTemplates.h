#pragma once

/// The look and the authored values of every kind of panel.

#include <string_view>
#include <utility>

#include "data/GameTypes.h"

class SceneObject;

inline constexpr std::pair<PanelType, std::string_view> kCreatorSprites[] = {
    {PanelType::Creator_Food, "panel_creator_food"},
    {PanelType::Creator_Sprial, "panel_creator_spiral"},
    {PanelType::Creator_TimeBomb, "panel_creator_timebomb"},
    {PanelType::Creator_Food_Sprial, "panel_creator_food_spiral"},
    {PanelType::Creator_Food_TimeBomb, "panel_creator_food_timebomb"},
    {PanelType::Creator_Sprial_TimeBomb, "panel_creator_spiral_timebomb"},
    {PanelType::Creator_Key, "panel_creator_key"},
    {PanelType::Creator_Key_Food, "panel_creator_key_food"},
    {PanelType::Creator_Key_TimeBomb, "panel_creator_key_timebomb"},
};

/// Adds the PanelManager with a template for each kind.
void BuildPanelManager(SceneObject& managers);
