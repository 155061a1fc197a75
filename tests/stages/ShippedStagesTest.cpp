/*
 * Checks the packaged stages first as plain data, for ranges, repeats and the spread of goals and
 * mechanics, and then in running games. LoadStages supplies either the whole set or one run of
 * kStagesPerTest, and MechanicsOf reduces a stage to names that can be counted. The EachStage
 * tests take the first number of a run as their parameter, so each run passes or fails by itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "autoplay/Autoplay.h"
#include "engine/widgets/UISprite.h"
#include "support/Game.h"
#include "ui/UI_ThreeMatch.h"

namespace {

// The number of stages has to be a multiple of this. Otherwise the last run would ask for stages
// past the end or some would be left out.
constexpr int kStagesPerTest = 25;

/// Stage n is at n - 1. They are read before any engine of a test exists.
std::vector<Stage> LoadStages(int first = 1, int count = kStageCount) {
    std::vector<Stage> stages;
    for (int number = first; number < first + count; ++number) {
        std::string reason;
        const auto stage = LoadPackagedStage(number, &reason);
        EXPECT_TRUE(stage) << "stage " << number << ": " << reason;
        // A stage that fails to load is reported and left out, which moves the later ones forward.
        // Callers that turn an index into a stage number rely on all of them having loaded.
        if (stage) stages.push_back(*stage);
    }
    return stages;
}

/// The kinds of piece and panel that a stage starts with or lets in.
std::set<std::string> MechanicsOf(const Stage& stage) {
    // Names let pieces and panels share one set, in which a mechanic counts once however many
    // cells hold it.
    std::set<std::string> names;
    for (const ItemType item : stage.items) names.emplace(NameOf(item));
    for (const SpawnFields& spawn : kSpawnFields) {
        if (stage.*spawn.MaxExist > 0) names.emplace(NameOf(spawn.kind));
    }
    for (const Pannels& cell : stage.panels) {
        for (const PanelData& panel : cell.listinfo) names.emplace(NameOf(panel.paneltype));
    }
    if (stage.Bear_MaxExist > 0) names.emplace(NameOf(ItemType::JellyBear));
    return names;
}

TEST(ShippedStages, KeepToTheRulesOfTheirDesign) {
    const std::vector<Stage> stages = LoadStages();
    ASSERT_EQ(stages.size(), kStageCount);

    std::set<std::vector<bool>> shapes;
    for (size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE("stage " + std::to_string(i + 1));
        const Stage& stage = stages[i];
        EXPECT_TRUE(stage.limit_Move >= 12 && stage.limit_Move <= 45);
        EXPECT_TRUE(0 < stage.scoreStar1 && stage.scoreStar1 < stage.scoreStar2 &&
                    stage.scoreStar2 < stage.scoreStar3);

        // Only the stages before this one, so each pair is compared once.
        const std::span earlier(stages.data(), i);
        EXPECT_TRUE(std::ranges::none_of(earlier, [&](const Stage& other) {
            return other.panels == stage.panels && other.items == stage.items;
        })) << "repeats an earlier layout";
        const auto hasSameMainGoal = [&](const Stage& other) {
            return other.missionInfo[0].type == stage.missionInfo[0].type;
        };
        // From stage 14 on, the main goal may not be the same four times in a row. The test of i
        // comes first and also ensures that there are three earlier stages for last(3) to take.
        EXPECT_FALSE(i >= 13 && std::ranges::all_of(earlier.last(3), hasSameMainGoal));

        // One flag per cell, true where the board has a hole. Stages with the same holes share a
        // shape, whatever lies on their cells.
        std::vector<bool> shape;
        for (const Pannels& cell : stage.panels) shape.push_back(cell.Find(PanelType::Default_Empty));
        shapes.insert(shape);
    }
    EXPECT_GE(shapes.size(), 100);
    EXPECT_GE(std::ranges::count_if(stages, &Stage::isUseGravity), 30);
}

TEST(ShippedStages, UseEverythingThatTheGameHas) {
    std::map<std::string, int> stagesWith;
    std::set<MissionKind> goals;
    for (const Stage& stage : LoadStages()) {
        for (const std::string& name : MechanicsOf(stage)) ++stagesWith[name];
        for (const MissionInfo& goal : stage.missionInfo) goals.insert(goal.kind);
    }
    // All kinds of goal but one must occur in some stage.
    EXPECT_EQ(goals.size(), std::size(kMembers<MissionKind>) - 1);

    // The creators are one mechanic, and so are the foods and the special pieces, which any match can make.
    for (const auto& member : kMembers<PanelType>) {
        const PanelType panel = member.value;
        const bool isCreator = panel <= PanelType::Creator_Food && panel >= PanelType::Creator_Key_TimeBomb;
        // Indexing the map yields 0 for a name that no stage has, so an unused panel fails here
        // and is not passed over.
        EXPECT_GE(stagesWith[std::string(NameOf(panel))], isCreator ? 1 : 8) << NameOf(panel);
    }
    using enum ItemType;
    for (const auto& member : kMembers<ItemType>) {
        const ItemType item = member.value;
        if (item == CondItem_Last || item == BonusCross || item == BonusBomb) continue;
        // The condition takes in both sides of the "or": pieces before CondItem_Last and foods
        // need one stage, the others need eight.
        EXPECT_GE(stagesWith[std::string(NameOf(item))], item < CondItem_Last || IsFood(item) ? 1 : 8)
            << NameOf(item);
    }
}

TEST(ShippedStages, KeepTheMarksOfTheScoreGaugeApartOnTheNarrowestScreen) {
    const std::vector<Stage> stages = LoadStages();
    Game game(stages.front(), {.screen = {{640, 1422}, 60}});
    UI_ThreeMatch& screen = *UI_ThreeMatch::Instance;
    for (size_t i = 0; i < stages.size(); ++i) {
        // One game serves for all stages: only the three scores of its own stage data are
        // overwritten, and ScoreUIInit places the marks anew from them.
        Stage& shown = *game.Match().m_CSD;
        shown.scoreStar1 = stages[i].scoreStar1;
        shown.scoreStar2 = stages[i].scoreStar2;
        shown.scoreStar3 = stages[i].scoreStar3;
        screen.ScoreUIInit();
        // The marks share a parent, and each is as wide as its picture.
        const auto edge = [&](size_t mark, float side) {
            // A side of 1 gives the right edge and -1 the left. A mark at 100 that is 40 wide
            // reaches from 80 to 120, and the next may begin at 120 but not before.
            const SceneObject* object = screen.m_scoreMarks[mark];
            return object->LocalPosition().x + side * object->GetComponent<UISprite>()->m_Size.x / 2;
        };
        for (size_t mark = 0; mark + 1 < screen.m_scoreMarks.size(); ++mark) {
            EXPECT_LE(edge(mark, 1), edge(mark + 1, -1)) << "stage " << i + 1 << ", mark " << mark + 1;
        }
    }
}

/// Takes the first of kStagesPerTest stages.
class EachStage : public testing::TestWithParam<int> {};

TEST_P(EachStage, IsClearedByTheGreedyPlayer) {
    constexpr uint64_t kSeeds = 40;
    int number = GetParam();
    for (const Stage& stage : LoadStages(number, kStagesPerTest)) {
        GameReport report{.result = GameResult::fail};
        // A stage passes if one of up to 40 seeds clears it. The report starts as a fail so that
        // the loop is entered, and a result other than fail or clear ends it at once and is
        // reported.
        for (uint64_t seed = 1; seed <= kSeeds && report.result == GameResult::fail; ++seed) {
            report = PlayGame(stage, {.stage = number, .seed = seed});
        }
        EXPECT_EQ(NameOf(report.result), "clear") << "stage " << number << ' ' << report.reason;
        ++number;
    }
}

TEST_P(EachStage, FillsEveryFloorCellOnceItsBlockersAreGone) {
    int number = GetParam();
    for (Stage stage : LoadStages(number, kStagesPerTest)) {
        for (Pannels& cell : stage.panels) {
            // Removes the panels that play can clear away, so what remains is the lasting floor of
            // the stage.
            std::erase_if(cell.listinfo, [](const PanelData& panel) {
                using enum PanelType;
                const std::set gone = {Bread_Block, IceCream_Block, Cake_A,   Cake_B,
                                       Cake_C,      Cake_D,         Cracker,  S_Tree,
                                       Ring,        Lolly_Cage,     Ice_Cage, Bottle_Cage};
                return gone.contains(panel.paneltype);
            });
        }
        stage.items.fill(ItemType::None);
        stage.appearColor.fill(true);
        // A goal far out of reach keeps the game from being won while the board fills. The two
        // mission flags are set to agree with the new list.
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 9999}};
        stage.isOrderNMission = true;
        stage.isFoodMission = false;

        Game game(stage);
        // With no pieces placed at the start, a piece on a cell must have come in during play, so
        // an empty cell is one that the falling pieces cannot reach.
        for (const Board* board : Game::Match().m_ListBoard) {
            EXPECT_FALSE(board->IsNowItemEmpty())
                << "stage " << number << " at " << board->X << ',' << board->Y;
        }
        ++number;
    }
}

// The range leaves out its end and moves on by a full run, so the parameters are 1, 26, 51 and so
// on.
INSTANTIATE_TEST_SUITE_P(ShippedStages, EachStage, testing::Range(1, kStageCount, kStagesPerTest));

}  // namespace
