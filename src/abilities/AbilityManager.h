#pragma once

#include <initializer_list>
#include <span>

#include "data/GameTypes.h"
#include "engine/scene/Ref.h"
#include "match/MatchTypes.h"

class Board;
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
    void Ability_LineLine();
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
    /// `complete` may be empty.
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
    static constexpr float kStrongShake = 0.05f;
    /// Seconds from one cell of a sweep to the next.
    static constexpr float kLineBeat = 0.1f, kCrossBeat = 0.13f;

    /// One of a bomb combination's sweeps: from this neighbour of the centre, in that direction.
    struct Lane {
        SQR_DIR start, toward;
    };

    // What the abilities share
    void Shake(float power) { StartRoutine(Co_Shake(power)); }
    Routine Co_Shake(float power);
    /// Sweeps outward from the neighbours of `centre`.
    void Sweep(Board* centre, std::initializer_list<SQR_DIR> directions, float beat);
    Routine Shot_Dir(Board* board, SQR_DIR dir, bool jam, float beat);
    void BigSweep(Board* centre, std::span<const Lane> lanes, bool isSkip);
    Routine BigShot_Dir(Board* board, SQR_DIR dir, bool jam, bool isSkip);

    Routine Co_Ability_Bomb(Board* board, Item* item, int range, Action complete);
    Routine Co_Ability_BombBomb(int range, Action complete);
    Routine Co_Ability_BombLine(Action complete);
    Routine Co_Ability_BombCross(Action complete);

    /// `merged`: the piece that was dragged onto the rainbow, if that is how they met.
    Routine Co_Ability_RainBowColorBrust(Board* board, ColorType color, Action complete,
                                         Ref<Item> merged = {});
    Routine Co_StrikeColor(Board* origin, Ref<SceneObject> source, ColorType color);
    void Convert(Board* board, ItemType type) { StartRoutine(Co_Ability_RainBowChangeItem(board, type)); }
    Routine Co_Ability_RainBowChangeItem(Board* board, ItemType type);
    void RainbowChangeEffectArrived(Board* targetBoard, ItemType type, bool jam);
    Routine Co_Ability_RainbowRainbow(Board* board, Action complete);

    void Carry(ItemType carried);
    Routine Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine);
    Routine Co_Ability_Ghost(Board* board, Action complete, bool iscombine);

    Routine Co_Ability_BonusBomb(Board* board);
    Routine Co_Ability_CakePanel(Board* board, Action complete);
    Routine Co_Ability_JellyMon(Board* board, int range, Action complete);

    MatchManager* m_MatchMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;
};
