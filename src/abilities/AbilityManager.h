#pragma once

#include <vector>

#include "data/GameTypes.h"
#include "engine/scene/Ref.h"
#include "match/MatchTypes.h"

class Board;
class ButterFlyItem;
class CakePanel;
class EffectManager;
class Item;
class MatchManager;

/// Everything that bursts more than one cell: special pieces alone and combined, boosters, bonus pieces, the
/// cake and the jelly monster. Each ability is a timed routine that bursts cells; a special piece among them
/// starts its own, and so abilities chain.
///
/// An ability outlives the piece that started it, so it keeps cells and colours, and pieces only in a Ref. It
/// holds the turn open for as long as it has bursts to make. `complete` lets the cell of the starting piece
/// finish its burst.
class AbilityManager final : public Component {
public:
    static inline AbilityManager* Instance = nullptr;

    Color BonusBombColor = Color::Bytes(255, 174, 240);

    /// Ends every ability, for a stage that is being left.
    void Clear();

    // Lines, the cross and the bomb. The combinations work from Item::Swap_A and Item::Swap_B.
    void Ability_LineX(Board* board, ColorType color);
    void Ability_LineY(Board* board, ColorType color);
    void Ability_Cross(Board* board, ColorType color);
    void Ability_LineLine(ColorType color);
    void Ability_CrossLine(ColorType color);
    void Ability_Bomb(Board* board, Item* item, int range, Action complete);
    void Ability_BombBomb(int range, Action complete);
    void Ability_BombLine(Action complete);
    void Ability_BombCross(Action complete);

    // The rainbow
    void Ability_Rainbow(Board* board, Action complete);
    void Ability_RainbowNormal(Board* board, Action complete);
    void Ability_RainbowButterfly(Board* board) { Convert(board, ItemType::Butterfly); }
    void Ability_RainbowLine(Board* board) { Convert(board, ItemType::Line_X); }
    void Ability_RainbowCross(Board* board) { Convert(board, ItemType::Line_C); }
    void Ability_RainbowBomb(Board* board) { Convert(board, ItemType::Bomb); }
    /// `complete` may be empty. Without a swapped pair the blast centres on `board`.
    void Ability_RainbowRainbow(Board* board, Action complete);

    // The butterfly and the ghost
    /// `combine` is the special piece that it carries to its target.
    void Ability_Butterfly(Board* bd, ColorType color, ItemType combine);
    void Ability_ButterflyButterfly();
    void Ability_LineXButterfly() { Carry(ItemType::Line_X); }
    void Ability_LineYButterfly() { Carry(ItemType::Line_Y); }
    void Ability_CrossButterfly() { Carry(ItemType::Line_C); }
    void Ability_BombButterfly() { Carry(ItemType::Bomb); }
    void Ability_Ghost(Board* board, Action complete, bool iscombine);

    /// The cell that a butterfly should burst to help the goals most; null when nothing can burst.
    Board* GetFlyTargetBoard(bool isJam) const;

    // Bonus pieces, the cake and the jelly monster
    void Ability_BonusBomb(Board* board);
    void Ability_BonusCross(Board* board);
    /// `board` is the cake's top left cell.
    void Ability_CakePanel(Board* board, Action complete);
    void Ability_JellyMon(Board* board, int range, Action complete);

    // Boosters, for the caller to start. Only colour thunder calls `complete`, which may be empty.
    Routine Hammer(Board* board, Action complete);
    Routine CrossBomb(Board* board, Action complete);
    Routine ColorThunder(Board* board, Action complete);

    void Awake() override { Publish(Instance); }
    void Start() override;

private:
    MatchManager* m_MatchMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;

    void Convert(Board* board, ItemType type);
    void Carry(ItemType carried);
};
