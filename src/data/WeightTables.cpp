/*
 * Draws a column at random from a row of integer weights, so that a column's chance is its weight
 * divided by the row's sum. InitTotal stores the sums and Draw reads them, so a later change to
 * List_Prob calls for InitTotal again. Draw indexes the rows by enum value without a check, which
 * is why FindFault looks for missing rows.
 */
#include "data/WeightTables.h"

#include <numeric>

#include "engine/scene/Random.h"

namespace {

/// Keeps a row's sum within an int.
constexpr int kMaxWeight = 100'000'000;

using MysteryRow = std::array<int, MysteryData::kColumns>;

// Columns keep their places and the rest become zero, so a draw from the result still gives an
// index into the full row.
MysteryRow PiecesOnly(const MysteryRow& row) {
    MysteryRow kept{};
    for (int column : {0, 1, 2, 3, 4, 16, 17, 18, 20}) kept[column] = row[column];
    return kept;
}

int Sum(const auto& row) {
    return std::accumulate(row.begin(), row.end(), 0);
}

// With weights 3, 0, 2 and a start of 3, `left` goes 0, 0, -2 and column 2 is taken. A zero weight
// never turns `left` negative, so its column can't be drawn.
int DrawColumn(const auto& row, int total, RandomStream& random) {
    int left = random.Range(0, total);
    for (size_t column = 0; column < row.size(); ++column) {
        left -= row[column];
        if (left < 0) return static_cast<int>(column);
    }
    return 0;
}

std::optional<std::string> FindWeightFault(const auto& rows, size_t rowCount) {
    if (rows.size() < rowCount) return "a row is missing";
    for (const auto& row : rows) {
        for (int weight : row) {
            // The widest row has 21 columns, and 21 times 100,000,000 is 2,100,000,000, just under
            // the int limit of 2,147,483,647.
            if (weight < 0 || weight > kMaxWeight) return "a weight is out of range";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> MysteryData::FindFault() const {
    return FindWeightFault(List_Prob, kMembers<MysterySettingType>.size());
}

void MysteryData::InitTotal() {
    total.clear();
    totalonlyItem.clear();
    for (const MysteryRow& row : List_Prob) {
        total.push_back(Sum(row));
        totalonlyItem.push_back(Sum(PiecesOnly(row)));
    }
}

int MysteryData::Draw(MysterySettingType row, bool onlyItem, RandomStream& random) const {
    const auto index = static_cast<size_t>(row);
    return onlyItem ? DrawColumn(PiecesOnly(List_Prob[index]), totalonlyItem[index], random)
                    : DrawColumn(List_Prob[index], total[index], random);
}

std::optional<std::string> S_TreeData::FindFault() const {
    return FindWeightFault(List_Prob, kMembers<S_TreeSettingType>.size());
}

void S_TreeData::InitTotal() {
    total.clear();
    for (const auto& row : List_Prob) total.push_back(Sum(row));
}

int S_TreeData::Draw(S_TreeSettingType row, RandomStream& random) const {
    const auto index = static_cast<size_t>(row);
    return DrawColumn(List_Prob[index], total[index], random);
}
