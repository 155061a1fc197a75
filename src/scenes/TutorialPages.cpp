/// Every page of the tutorial, stage by stage. Cells are (column, row) from the top left of the stage's
/// record, so a page has to follow when its stage is redrawn.

#include "engine/motion/Tweener.h"
#include "engine/widgets/UIGrid.h"
#include "scenes/TutorialScene.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"

namespace {

using Cell = glm::ivec2;
using enum TextId;
constexpr ColorType R = ColorType::RED, Y = ColorType::YELLOW, G = ColorType::GREEN, B = ColorType::BLUE,
                    P = ColorType::PURPLE, O = ColorType::ORANGE;

// Where the talk box stands, seen from the middle of the field.
constexpr float kTop = 356, kAbove = 290, kMiddle = 10, kBelow = -330;

/// One cut-out over a block of cells, from its top left to its bottom right.
BoardInfo Block(Cell first, Cell last) {
    return {.coordinate = {first.x, last.y}, .addSize = Vec2(last - first) * BoardInfo::kCellSize};
}

BoardInfo One(Cell cell) {
    return {.coordinate = cell};
}

/// Exits, warps and bear starts are drawn across an edge of their cells, and reach this far beyond it.
constexpr float kOverhang = 20;

BoardInfo AndAbove(BoardInfo cutOut) {
    cutOut.addSize.y += kOverhang;
    return cutOut;
}

BoardInfo AndBelow(BoardInfo cutOut) {
    cutOut.addPos.y += kOverhang;
    return AndAbove(cutOut);
}

BoardInfo Touch(Cell cell) {
    return {.touch = true, .coordinate = cell};
}

/// Enough of these colours, one after the other, for the refill after a swap and its chain of matches.
std::vector<ColorType> InTurn(const std::vector<ColorType>& colors) {
    constexpr size_t kSeeds = 40;
    std::vector<ColorType> seeds;
    for (size_t i = 0; i < kSeeds; ++i) seeds.push_back(colors[i % colors.size()]);
    return seeds;
}

struct CellPage {
    int stage;
    TextId text;
    float talkBox;
    std::vector<BoardInfo> cells;
    std::vector<ColorType> seeds = {};
};

/// These stages fix every colour, and the seeds fix the refill: the swap always plays out alike, and leaves
/// the new special piece where the next page shows it.
std::vector<CellPage> SwapLessons() {
    // clang-format off
    return {
        {1, TutorialSwap,          kAbove,  {Touch({4, 3}), Touch({4, 4}), Block({3, 4}, {5, 4})},
                                            InTurn({R, Y, B, P})},
        {2, TutorialMakeLine,      kAbove,  {Touch({4, 3}), Touch({4, 4}), Block({2, 4}, {5, 4})},
                                            InTurn({Y, G, B, P})},
        {2, TutorialLine,          kAbove,  {One({4, 4})}},
        {3, TutorialMakeButterfly, kAbove,  {Touch({4, 3}), Touch({4, 4}), Block({3, 4}, {4, 5})},
                                            InTurn({R, Y, G, O})},
        {3, TutorialButterfly,     kAbove,  {One({4, 5})}},
        {4, TutorialMakeBomb,      kAbove,  {Touch({2, 5}), Touch({3, 5}),
                                             Block({3, 3}, {3, 5}), Block({3, 5}, {5, 5})},
                                            InTurn({R, G, B, P})},
        {4, TutorialBomb,          kAbove,  {One({3, 5})}},
        {5, TutorialMakeCross,     kAbove,  {Touch({4, 6}), Touch({4, 5}),
                                             Block({4, 3}, {4, 5}), Block({3, 5}, {5, 5})},
                                            InTurn({R, Y, G, O})},
        {5, TutorialCross,         kAbove,  {One({4, 5})}},
        {6, TutorialMakeRainbow,   kAbove,  {Touch({4, 3}), Touch({4, 4}), Block({2, 4}, {6, 4})},
                                            InTurn({Y, G, B, P, O})},
        {6, TutorialRainbow,       kAbove,  {One({4, 4})}},
        {7, TutorialCombine,       kAbove,  {Touch({3, 4}), Touch({4, 4})}},
        {7, TutorialCombined,      kMiddle, {}},
    };
    // clang-format on
}

std::vector<CellPage> Introductions() {
    // clang-format off
    return {
        {9,   TutorialWafer,          kAbove,  {Block({2, 3}, {6, 5})}},
        {15,  TutorialBread,          kMiddle, {Block({1, 6}, {7, 6}), Block({2, 7}, {6, 7})}},
        {20,  TutorialFood,           kMiddle, {One({4, 1}), AndBelow(Block({2, 7}, {6, 7}))}},
        {25,  TutorialLollyCage,      kAbove,  {Block({2, 3}, {6, 5})}},
        {30,  TutorialDonut,          kAbove,  {Block({2, 3}, {6, 5})}},
        {35,  TutorialFlow,           kBelow,  {Block({2, 2}, {6, 5})}},
        {40,  TutorialIceCage,        kAbove,  {Block({2, 4}, {6, 6})}},
        {45,  TutorialJam,            kAbove,  {Block({3, 3}, {5, 4})}},
        {50,  TutorialStele,          kAbove,  {Block({1, 4}, {6, 6})}},
        {55,  TutorialJellyBear,      kMiddle, {AndBelow(Block({2, 7}, {6, 7}))}},
        {60,  TutorialFixedBlock,     kAbove,  {One({2, 3}), One({6, 3}), One({4, 5})}},
        {65,  TutorialWarp,           kMiddle, {AndBelow(Block({1, 7}, {3, 7})), AndAbove(Block({5, 1}, {7, 1}))}},
        {70,  TutorialSpiral,         kAbove,  {Block({2, 3}, {6, 4})}},
        {75,  TutorialIceCream,       kMiddle, {Block({1, 6}, {7, 7})}},
        {80,  TutorialBelt,           kAbove,  {Block({1, 3}, {7, 3})}},
        {85,  TutorialTimeBomb,       kAbove,  {One({2, 2}), One({6, 2}), One({4, 5})}},
        {90,  TutorialCracker,        kAbove,  {One({2, 5}), One({4, 5}), One({6, 5})}},
        {95,  TutorialCake,           kAbove,  {Block({3, 3}, {4, 4})}},
        {100, TutorialBottleCage,     kBelow,  {One({2, 1}), One({6, 1}), Block({2, 5}, {6, 5})}},
        {105, TutorialMystery,        kAbove,  {Block({2, 2}, {6, 4})}},
        {110, TutorialSmallTree,      kAbove,  {One({2, 3}), One({6, 3}), One({4, 5})}},
        {115, TutorialCreator,        kMiddle, {One({2, 1}), One({4, 1}), One({6, 1})}},
        {120, TutorialChameleon,      kAbove,  {Block({2, 2}, {6, 4})}},
        {125, TutorialJellyMon,       kAbove,  {One({4, 3})}},
        {130, TutorialRing,           kAbove,  {One({2, 4}), One({4, 4}), One({6, 4})}},
        {135, TutorialIceCreamSource, kMiddle, {One({4, 7})}},
        {140, TutorialMagicColor,     kAbove,  {Block({2, 2}, {6, 4})}},
        {145, TutorialJewelTree,      kAbove,  {Block({3, 3}, {4, 4})}},
        {150, TutorialGhost,          kAbove,  {One({3, 2}), One({5, 2})}},
        {155, TutorialSpring,         kTop,    {Block({4, 1}, {4, 7})}},
    };
    // clang-format on
}

/// By booster: the stage that unlocks it, what is said at its button, and what at the cell to try it on.
struct BoosterLesson {
    int stage;
    TextId pick, use;
    Cell cell;
};
constexpr BoosterLesson kBoosterLessons[kCashItemCount] = {
    {8, TutorialPickHammer, TutorialUseHammer, {4, 4}},
    {11, TutorialPickCrossBomb, TutorialUseCrossBomb, {4, 4}},
    {14, TutorialPickThunder, TutorialUseThunder, {4, 3}}};

/// Adds pages, and numbers those of a stage in the order in which they come.
struct Author {
    TutorialManager& tutorial;
    UI_ThreeMatch& screen;

    TutorialInfo& Add(const CellPage& page) const {
        auto& pages = tutorial.List_TutoInfo;
        const auto number = static_cast<int>(std::ranges::count(pages, page.stage, &TutorialInfo::m_Stage));
        TutorialInfo& info = pages.emplace_back();
        info.m_Stage = page.stage;
        info.m_Page = number;
        info.m_TextTableIndex = page.text;
        info.m_TalkBox_Hight = page.talkBox;
        info.List_MaskBoard = page.cells;
        info.List_Seed = page.seeds;
        return info;
    }

    /// A page with the arrow on a control, cut out in its own rounded outline. Those to be touched are the
    /// boosters, in the bottom bar; the others are in the top bar.
    void PointAt(const CellPage& page, SceneObject* control, Vec2 bound, float cornerRadius,
                 bool touch) const {
        TutorialInfo& info = Add(page);
        info.List_MaskTarget = {
            {.touch = touch, .arrow = true, .bound = bound, .cornerRadius = cornerRadius}};
        info.isCashItem = touch;
        info.m_ArrowBottom = !touch;
        screen.List_Tutorial_Target.push_back({info.m_Stage, info.m_Page, 0, control});
    }
};

}  // namespace

void AuthorTutorialPages(TutorialManager& tutorial, UI_ThreeMatch& screen) {
    const Author author{tutorial, screen};
    for (const CellPage& page : SwapLessons()) author.Add(page);

    SceneObject* movesBadge = screen.m_movesScale->Object()->Parent();
    // The goal tray's corners are rounded by 24, and the cut-out stands a little clear of it.
    author.PointAt({1, TutorialGoals, kMiddle, {}}, screen.m_GoalGrid->Object(), {456, 104}, 30, false);
    author.PointAt({1, TutorialMoves, kMiddle, {}}, movesBadge, Vec2(156), 78, false);

    for (int i = 0; i < kCashItemCount; ++i) {
        const BoosterLesson& lesson = kBoosterLessons[i];
        tutorial.TutorialItemUnlockStage[i] = lesson.stage;
        author.PointAt({lesson.stage, lesson.pick, kMiddle, {}}, screen.m_cashItemButtons[i], Vec2(120), 60,
                       true);
        author.Add({lesson.stage, lesson.use, kBelow, {Touch(lesson.cell)}});
    }

    for (const CellPage& page : Introductions()) author.Add(page);
    author.Add({125, TutorialJellyMonAim, kAbove, {Touch({1, 6}), Block({0, 5}, {2, 7})}}).m_Page =
        TutorialInfo::kJellyMonPage;
}
