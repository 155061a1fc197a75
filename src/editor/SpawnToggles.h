#pragma once

#include <array>

#include "data/Stage.h"

class UILabel;
class UIToggle;

/// The kinds of pieces that have spawn lines.
NAMED_ENUM(TOGGLE_TYPE, DEFAULT, FOOD, SPIRAL, DONUT, TIMEBOMB, MYSTERY, CHAMELEON, KEY)

/// Nine toggles for each spawning kind, which show either its columns or its rows.
struct SpawnToggles {
    /// By column or row.
    using Toggles = std::array<UIToggle*, MatchDefine::MaxX>;

    Toggles List_Toggle_Default{}, List_Toggle_Food{}, List_Toggle_Spiral{}, List_Toggle_Donut{},
        List_Toggle_TimeBomb{}, List_Toggle_Mystery{}, List_Toggle_Chameleon{}, List_Toggle_Key{};
    /// By TOGGLE_TYPE: each sets all nine of its kind.
    std::array<UIToggle*, kMembers<TOGGLE_TYPE>.size()> m_AllCheckToggles{};
    /// They show the columns.
    bool ToggleOn = true;
    /// Tells which: "X" for the columns, "Y" for the rows.
    UILabel* ToggleSwitchText = nullptr;

    Toggles& ListOf(TOGGLE_TYPE kind);
    const Toggles& ListOf(TOGGLE_TYPE kind) const;

    void ToggleBoxSave(Stage& record) const;
    /// Also tells which lines they show.
    void ToggleBoxLoad(const Stage& record) const;
    void clickAllCheckToggle(TOGGLE_TYPE kind) const;
    /// Puts on each master whose whole line is on.
    void RefreshMasters() const;
};
