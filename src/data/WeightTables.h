#pragma once

/// The two tables of chances: what a mystery piece turns into, and what a tree releases.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/GameTypes.h"

class RandomStream;

struct MysteryData {
    static constexpr int kColumns = 21;

    /// One row for each MysterySettingType.
    std::vector<std::array<int, kColumns>> List_Prob{kMembers<MysterySettingType>.size()};
    std::vector<int> total, totalonlyItem;

    /// A missing row or a weight out of range, or nothing.
    std::optional<std::string> FindFault() const;
    /// Sums the rows; needed before Draw.
    void InitTotal();
    /// A column, by its weight; 0 (a plain piece) when there is no weight. `onlyItem` leaves out the columns
    /// that bring a panel.
    int Draw(MysterySettingType row, bool onlyItem, RandomStream& random) const;
};

struct S_TreeData {
    static constexpr std::array kOutcomes = {
        ItemType::Normal,  ItemType::Line_X,    ItemType::Line_Y,   ItemType::Line_C,    ItemType::Bomb,
        ItemType::Rainbow, ItemType::Donut,     ItemType::Spiral,   ItemType::JellyBear, ItemType::TimeBomb,
        ItemType::Mystery, ItemType::Chameleon, ItemType::JellyMon, ItemType::Ghost,     ItemType::Key};

    /// One row for each S_TreeSettingType.
    std::vector<std::array<int, kOutcomes.size()>> List_Prob{kMembers<S_TreeSettingType>.size()};
    std::vector<int> total;

    /// A missing row or a weight out of range, or nothing.
    std::optional<std::string> FindFault() const;
    /// Sums the rows; needed before Draw.
    void InitTotal();
    /// A column of kOutcomes, by its weight; 0 (a plain piece) when there is no weight.
    int Draw(S_TreeSettingType row, RandomStream& random) const;
};
