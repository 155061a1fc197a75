#pragma once

/// The kinds of pieces, panels and goals, and the size of the field. The members' names are stored in stage
/// records, so they never change.

#include "data/NamedEnum.h"

namespace MatchDefine {

inline constexpr int MaxX = 9;
inline constexpr int MaxY = 9;
inline constexpr int CellCount = MaxX * MaxY;
inline constexpr int MaxColor = 6;
/// World units between the centres of neighbouring cells.
inline constexpr float BoardWidth = 0.72f;
inline constexpr float BoardHeight = 0.72f;
inline constexpr int RewardBoxStageMin = 23;
inline constexpr int GameContinueFreeStageMax = 20;
inline constexpr int AppearColorMin = 4;

}  // namespace MatchDefine

inline constexpr int kStageCount = 300;
inline constexpr int kMaxStars = 3;
inline constexpr int kCashItemCount = 3;

// clang-format off
NAMED_ENUM(ItemType,
    None = -1, Normal, Butterfly, Line_X, Line_Y, Line_C, Bomb, Rainbow, CondItem_Last,
    Donut = 20, Spiral, JellyBear, TimeBomb,
    Mystery = 30, Chameleon,
    JellyMon = 35, Ghost,
    Key = 40,
    BonusCross = 90, BonusBomb,
    Misson_Food1 = 100, Misson_Food2, Misson_Food3, Misson_Food4, Misson_Food5, Misson_Food6)

/// `Rnd` is one of the stage's colours, chosen when the piece is made.
NAMED_ENUM(ColorType, None, RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE, Rnd)

/// The value is also the depth: positive kinds lie under the piece, negative ones over it.
NAMED_ENUM(PanelType,
    JellyBearStart = -33, FoodArrive, Warp_Out, Warp_In,
    Creator_Key_TimeBomb = -28, Creator_Key_Food, Creator_Key, Creator_Sprial_TimeBomb, Creator_Food_TimeBomb,
    Creator_Food_Sprial, Creator_TimeBomb, Creator_Sprial, Creator_Food,
    Bottle_Cage = -12, Ice_Cage, Lolly_Cage,
    Fixed_Block = 19, Bread_Block, IceCream_Creator, IceCream_Block, ConveyerBelt,
    Cake_A, Cake_B, Cake_C, Cake_D, Cracker, S_Tree, MagicColor, Ring,
    JewelTree_A, JewelTree_B, JewelTree_C, JewelTree_D,
    Jam = 79, Wafer_floor, Stele_Hide, Stele,
    Creator_Empty = 90,
    Default_Full = 100, Default_Empty)

/// The side from which pieces fall into a cell. `List` is no direction: it marks a start cell of the drop lists.
NAMED_ENUM(DROP_DIR, U, D, L, R, List)

NAMED_ENUM(MissionType, OrderN, OrderS, Wafer, Food, Bear, IceCream, Jam, Stele)

/// The six colours have the values of ColorType.
NAMED_ENUM(MissionKind,
    None, Red, Yellow, Green, Blue, Purple, Orange,
    Donut, Spiral, Bread, LollyCage, IceCage, Cracker, Bottle, S_Tree,
    Line, Line_Line, Cross, Cross_Line, Cross_Cross, Bomb, Bomb_Line, Bomb_Cross, Bomb_Bomb,
    Rainbow, Rainbow_Line, Rainbow_Cross, Rainbow_Bomb, Rainbow_Rainbow,
    TimeBomb, Wafer,
    StrawberryCake, ChocolatePiece, MintCake, Parfait, WhiteCake, Hamburger,
    Bear, IceCream, Jam, Stele)

/// Across by down; stored as a stele's defence.
NAMED_ENUM(SteleType, Stele_2X1 = 1, Stele_1X2, Stele_2X2, Stele_3X2, Stele_2X3)

/// The boosters.
NAMED_ENUM(CashItem, None = -1, Hammer, Bomb, Lightning)

NAMED_ENUM(ConveyerBeltType, Start, Mid, End)
NAMED_ENUM(ConveyerBeltDir, Left, Top, Right, Bottom)

/// The rows of MysteryData.
NAMED_ENUM(MysterySettingType,
    Mystery_Basic, Mystery_Easy, Mystery_Normal, Mystery_Hard, Mystery_Candy, Mystery_Special, Mystery_Icecream,
    Mystery_IceCreamCreator, Mystery_Bear, Mystery_Empty)

/// The rows of S_TreeData.
NAMED_ENUM(S_TreeSettingType, Basic, Easy, Normal, Hard, Last_Test)
// clang-format on

/// A piece that a match of four or more leaves behind.
constexpr bool IsSpecial(ItemType type) {
    return type > ItemType::Normal && type < ItemType::CondItem_Last;
}

constexpr bool IsFood(ItemType type) {
    return type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6;
}

/// A kind of piece that has no colour: it is made, stored and drawn without one, and a stage record needs
/// none for it.
constexpr bool IsColorless(ItemType type) {
    using enum ItemType;
    return type == Rainbow || type == Ghost || type == Donut || type == Spiral || type == BonusCross ||
           type == BonusBomb || IsFood(type);
}
constexpr bool IsFood(MissionKind kind) {
    return kind >= MissionKind::StrawberryCake && kind <= MissionKind::Hamburger;
}

inline constexpr int kFoodKindToItem =
    static_cast<int>(ItemType::Misson_Food1) - static_cast<int>(MissionKind::StrawberryCake);

constexpr ItemType FoodItemOf(MissionKind food) {
    return static_cast<ItemType>(static_cast<int>(food) + kFoodKindToItem);
}
constexpr MissionKind FoodKindOf(ItemType food) {
    return static_cast<MissionKind>(static_cast<int>(food) - kFoodKindToItem);
}

/// A number of columns and rows, or a step by them; y grows downward.
struct CellSpan {
    int x, y;
};

constexpr CellSpan SteleSize(SteleType type) {
    constexpr CellSpan kSizes[] = {{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}};
    const int position = PositionOf(type);
    return position < 0 ? CellSpan{0, 0} : kSizes[position];
}

constexpr CellSpan StepToward(ConveyerBeltDir side) {
    constexpr CellSpan kSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    return kSteps[static_cast<int>(side)];
}
