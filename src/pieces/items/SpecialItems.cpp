/*
 * Bursts single special pieces and releases the combinations of two, leaving the effects
 * themselves to AbilityManager. CombineBrust notes the partner in m_Conbinetype, and ReportGoals
 * reads it from there to add the combined goal to the piece's own. Some abilities take the
 * completion along and decide when it runs; for the others the piece calls it at once or puts it
 * off.
 */
#include "pieces/items/SpecialItems.h"

#include "abilities/AbilityManager.h"
#include "match/MatchManager.h"

namespace {

constexpr int kBombRange = 1, kBombBombRange = 3;
constexpr float kBonusBombLinger = 0.3f;

/// The goals that a special piece counts for: as itself, and by the partner that it combined with.
struct SpecialGoals {
    ItemType type;
    // Pairings that a row below leaves out are zero-initialised, so None has to be the zero value
    // of MissionKind for ReportGoals to skip them.
    MissionKind own, withLine{}, withCross{}, withBomb{}, withRainbow{};

    MissionKind With(ItemType partner) const {
        switch (partner) {
            case ItemType::Line_X:
            case ItemType::Line_Y: return withLine;
            case ItemType::Line_C: return withCross;
            case ItemType::Bomb: return withBomb;
            case ItemType::Rainbow: return withRainbow;
            default: return MissionKind::None;
        }
    }
};

using Goal = MissionKind;
// A row names partners only up to its own strength. Bomb with Line_C counts as Bomb_Cross from the
// bomb's row, while Line_C with Bomb adds nothing.
constexpr SpecialGoals kSpecialGoals[] = {
    {ItemType::Line_X, Goal::Line, Goal::Line_Line},
    {ItemType::Line_Y, Goal::Line, Goal::Line_Line},
    {ItemType::Line_C, Goal::Cross, Goal::Cross_Line, Goal::Cross_Cross},
    {ItemType::Bomb, Goal::Bomb, Goal::Bomb_Line, Goal::Bomb_Cross, Goal::Bomb_Bomb},
    {ItemType::Rainbow, Goal::Rainbow, Goal::Rainbow_Line, Goal::Rainbow_Cross, Goal::Rainbow_Bomb,
     Goal::Rainbow_Rainbow},
};

AbilityManager& Abilities() {
    return *AbilityManager::Instance;
}

}  // namespace

bool SpecialItem::CheckCombine(ItemType combinetype) const {
    // The kinds stand in order of strength, and the stronger of two performs. The two lines are equals.
    const ItemType strongest = m_ItemType == ItemType::Line_X ? ItemType::Line_Y : m_ItemType;
    // A Line_X accepts a Line_Y because its bound was raised; a Line_C refuses a Bomb, which
    // accepts the pair from its own side. This rests on the order of the enumerators.
    return combinetype >= ItemType::Butterfly && combinetype <= strongest;
}

void SpecialItem::CombineBrust(ItemType combinetype, Action Complete) {
    // Stored before the check, so a refused partner is remembered too.
    m_Conbinetype = combinetype;
    if (CheckCombine(combinetype)) {
        Combine(combinetype, std::move(Complete));
    } else {
        // A refused combination still has to answer, or the caller would wait for it.
        Complete();
    }
}

void SpecialItem::ReportGoals() {
    for (const SpecialGoals& goals : kSpecialGoals) {
        if (goals.type != m_ItemType) continue;
        // A bomb that combined with a cross reports Bomb and then Bomb_Cross; with a butterfly it
        // reports Bomb alone.
        Report(MissionType::OrderS, goals.own);
        const MissionKind combined = goals.With(m_Conbinetype);
        if (combined != MissionKind::None) Report(MissionType::OrderS, combined);
    }
}

void LineXItem::Brust(Action Complete) {
    Abilities().Ability_LineX(m_Board, m_Color);
    Complete();
}

void LineYItem::Brust(Action Complete) {
    Abilities().Ability_LineY(m_Board, m_Color);
    Complete();
}

void LineItem::Combine(ItemType partner, Action Complete) {
    // Whatever passed CheckCombine and isn't a butterfly is treated as a line.
    if (partner != ItemType::Butterfly) {
        Abilities().Ability_LineLine();
        return CompleteNextFrame(std::move(Complete));
    }
    if (m_ItemType == ItemType::Line_X) {
        Abilities().Ability_LineXButterfly();
    } else {
        Abilities().Ability_LineYButterfly();
    }
    Complete();
}

void LineCItem::Brust(Action Complete) {
    Abilities().Ability_Cross(m_Board, m_Color);
    Complete();
}

void LineCItem::Combine(ItemType partner, Action Complete) {
    // Another cross comes this way as well as a line; only the goals tell the two apart.
    if (partner != ItemType::Butterfly) {
        Abilities().Ability_CrossLine(m_Color);
        return CompleteNextFrame(std::move(Complete));
    }
    Abilities().Ability_CrossButterfly();
    Complete();
}

void BombItem::Brust(Action Complete) {
    // The ability receives the completion and so decides when this burst is over.
    Abilities().Ability_Bomb(m_Board, this, kBombRange, std::move(Complete));
}

void BombItem::Combine(ItemType partner, Action Complete) {
    switch (partner) {
        case ItemType::Butterfly:
            Abilities().Ability_BombButterfly();
            Complete();
            break;
        case ItemType::Line_C: Abilities().Ability_BombCross(std::move(Complete)); break;
        case ItemType::Bomb: Abilities().Ability_BombBomb(kBombBombRange, std::move(Complete)); break;
        default: Abilities().Ability_BombLine(std::move(Complete));
    }
}

int BonusItem::GetDestoryScore(bool /*combo*/) {
    // The counter is shared through MatchManager and grows after it is read: at 3 this piece
    // scores three times DestoryScore and the next one four times. Each call advances it, so ask
    // once per piece.
    return DestoryScore * MatchManager::Instance->BonusComboCnt++;
}

void BonusCrossItem::Brust(Action Complete) {
    Abilities().Ability_BonusCross(m_Board);
    CompleteNextFrame(std::move(Complete));
}

void BonusBombItem::Brust(Action Complete) {
    Abilities().Ability_BonusBomb(m_Board);
    // The ability gets no completion, so this delay alone decides when the burst counts as done.
    Invoke(kBonusBombLinger, std::move(Complete));
}
