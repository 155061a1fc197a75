#pragma once

#include <vector>

#include "data/GameTypes.h"
#include "match/BaseStep.h"

class Board;
class JellyMon;

/// Lets the field settle. Each frame it refills, finds the matches among the cells that ask for a check,
/// decides which special pieces they leave, and bursts them, until nothing moves any more.
class MatchingStep final : public BaseStep {
public:
    void Step_Process() override;

private:
    void CheckFood();
    void CheckRing();
    /// True when there was a match.
    bool CheckMatchCondition();
    /// Whether `bd` is part of the shape that leaves this piece; `Normal` stands for a plain line of three.
    bool SpecailItemCondition(const Board* bd, ItemType type);
    bool IsCorner(const Board* bd) const;
    void MarkGroup(Board* bd, ItemType type);
    void SetSpecailItem(Board* bd, ItemType type);
    void SetSpecialEffect(const Board* bd);
    void FeedMonster(JellyMon* monster);
    void MergeInto(const Board* bd);

    /// The runs through the examined cell, without it. Once a shape is found, `list_x` is its whole group.
    std::vector<Board*> list_x, list_y;
    /// The cells that are part of some shape in this frame.
    std::vector<Board*> m_Candidates;
};
