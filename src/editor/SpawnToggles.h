#pragma once

#include <array>

#include "data/Stage.h"

class UIToggle;

/// The kinds of pieces that have spawn lines.
NAMED_ENUM(TOGGLE_TYPE, DEFAULT, FOOD, SPIRAL, DONUT, TIMEBOMB, MYSTERY, CHAMELEON, KEY)

/// Nine toggles for each spawning kind, which show either its columns or its rows.
struct SpawnToggles {
    struct Line {
        std::array<UIToggle*, MatchDefine::MaxX> toggles{};
        /// Sets all nine.
        UIToggle* master = nullptr;
    };

    /// By TOGGLE_TYPE.
    std::array<Line, kMembers<TOGGLE_TYPE>.size()> List_Toggle;
    /// They show the columns.
    bool ToggleOn = true;

    void ToggleBoxSave(Stage& record) const;
    void ToggleBoxLoad(const Stage& record) const;
    void clickAllCheckToggle(TOGGLE_TYPE kind) const;
    /// Puts each master on whose whole line is on.
    void RefreshMasters() const;
};
