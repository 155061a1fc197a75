// Whole games by the automatic players, and the program around them.

#include "autoplay/Autoplay.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "autoplay/Invariants.h"
#include "autoplay/RandomStage.h"
#include "autoplay/Workers.h"
#include "support/Game.h"
#include "support/Shell.h"

namespace {

// Plays 30 random stages with each kind of player. The comparison relies on the order of
// GameResult, in which the outcomes after fail are the ones that must not happen. Every fifth
// stage is played again with the same request and has to give an equal report.
TEST(Autoplay, MixedStagesNeverGetStuckAndASeedRepeatsItsGame) {
    for (const auto& [player, name] : kMembers<PlayerKind>) {
        for (int number = 1; number <= 30; ++number) {
            const GameRequest request{.stage = number, .player = player};
            const GameReport report = PlayGame(RandomStage(number), request);
            EXPECT_LE(report.result, GameResult::fail) << name << ' ' << ReportLine(request, report);
            if (number % 5 == 0) {
                EXPECT_EQ(PlayGame(RandomStage(number), request), report) << name << ' ' << number;
            }
        }
    }
}

// With three colours new matches form easily, so falling pieces could keep a cascade going. The
// goal of 100,000 is out of reach in three moves, which leaves fail as the proper end.
TEST(Autoplay, TheCascadesOfThreeColoursEnd) {
    Stage stage = WithGoal(PlainStage(3), MissionKind::Blue, 100'000);
    stage.limit_Move = 3;
    EXPECT_EQ(PlayGame(stage, {.player = PlayerKind::random}).result, GameResult::fail);
}

/// A full field that asks for one kind of goal, set up the way a stage would.
Stage StageAskingFor(MissionKind kind, int count, int moves) {
    Stage stage = WithGoal(PlainStage(5), kind, count);
    stage.limit_Move = moves;
    // Puts one panel on every step-th column of a row, starting at column 0. A step of 2 gives
    // columns 0, 2, 4 and so on.
    const auto lay = [&stage](PanelType type, int row, int step = 1) {
        for (int x = 0; x < MatchDefine::MaxX; x += step) AddPanel(stage, {x, row}, {type, 1});
    };
    // What is laid here has to agree with the count passed in, such as 2 for the two steles or the
    // two food pieces. Kinds without a case, such as Red and Line, are played on the plain field.
    switch (kind) {
        case MissionKind::Bread:
            for (int row : {7, 8}) lay(PanelType::Bread_Block, row);
            break;
        case MissionKind::IceCream: lay(PanelType::IceCream_Block, 8); break;
        case MissionKind::Wafer:
            for (int row : {1, 4, 7}) lay(PanelType::Wafer_floor, row);
            break;
        case MissionKind::Jam: lay(PanelType::Jam, 4); break;
        case MissionKind::Stele:
            for (Cell corner : {Cell{0, 1}, Cell{6, 5}}) AddStele(stage, corner, SteleType::Stele_3X2);
            break;
        case MissionKind::Parfait:
            lay(PanelType::FoodArrive, 8);
            for (int x : {2, 6}) SetPiece(stage, {x, 0}, FoodItemOf(kind));
            break;
        case MissionKind::Bear:
            lay(PanelType::JellyBearStart, 8, 2);
            stage.Bear_MaxExist = 3;
            break;
        case MissionKind::Bottle:
            AddPanel(stage, {4, 8}, {PanelType::Bottle_Cage, 3});
            for (int x : {1, 4, 7}) SetPiece(stage, {x, 2}, ItemType::Key);
            break;
        case MissionKind::TimeBomb:
            for (int x : {1, 4, 7}) SetPiece(stage, {x, 2}, ItemType::TimeBomb);
            break;
        default: break;
    }
    return stage;
}

TEST(Autoplay, TheGreedyPlayerBeatsTheRandomOneAtEveryKindOfGoal) {
    using enum MissionKind;
    // A quarter of the games is the required lead: if the random player wins 4 of 20, the greedy
    // one needs at least 9.
    constexpr int kGames = 20;
    const std::tuple<MissionKind, int, int> goals[] = {{Red, 35, 12},    {Bread, 0, 14}, {IceCream, 0, 12},
                                                       {Wafer, 0, 12},   {Jam, 0, 24},   {Stele, 2, 12},
                                                       {Parfait, 2, 18}, {Bear, 6, 11},  {Bottle, 0, 7},
                                                       {TimeBomb, 0, 7}, {Line, 5, 12},  {Bomb_Line, 1, 25}};
    for (const auto& [kind, count, moves] : goals) {
        const Stage stage = StageAskingFor(kind, count, moves);
        const auto wins = [&stage](PlayerKind player) {
            int won = 0;
            // Both players get the same seeds on the same stage, so a difference in wins comes
            // from how they play.
            for (uint64_t seed = 1; seed <= kGames; ++seed) {
                won += PlayGame(stage, {.seed = seed, .player = player, .playsBonusTime = false}).result ==
                       GameResult::clear;
            }
            return won;
        };
        const int greedy = wins(PlayerKind::greedy), random = wins(PlayerKind::random);
        EXPECT_GE(greedy, random + kGames / 4) << NameOf(kind);
    }
}

/// The lines that kelvari-autoplay prints, and last its exit code.
std::vector<nlohmann::json> RunAutoplay(const std::string& options) {
    // The echo adds the exit code as a line of its own, which also parses as a JSON number and so
    // ends up last. Error output is dropped, because a line that is not JSON would make the parser
    // throw.
    std::istringstream output(*RunShell(fmt::format("'{}/kelvari-autoplay' {} 2>/dev/null; echo $?",
                                                    HeadlessDevice::ProgramFolder(), options)));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(output, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AutoplayProgram, TheNumberOfJobsChangesNothing) {
    const auto alone = RunAutoplay("--stages 1-1 --seeds 3-7");
    // Five seeds give five lines, plus the exit code.
    ASSERT_EQ(alone.size(), 5u + 1);
    EXPECT_EQ(alone[4]["seed"], 7);
    EXPECT_EQ(alone.back(), 0);
    // Comparing all lines also fixes their order, whichever job finishes first.
    EXPECT_EQ(RunAutoplay("--stages 1-1 --seeds 3-7 --jobs 3"), alone);
}

TEST(AutoplayProgram, TracesTheGivenSwaps) {
    const ScratchFolder folder;
    // Swapping the third cells of the two rows brings the upper R down beside the other two and
    // completes R R R. The first swap, G with B, matches nothing.
    const Stage stage = WithSpareMove(WithGoal(StageFrom({"G B R bread3", "R R Y"}), MissionKind::Red, 50));
    ASSERT_TRUE(DataManager::SaveToFile(folder / "stage.json", stage));
    // The division binds tighter than the plus, so the path is put together first and then added
    // to the options.
    const auto lines = RunAutoplay("--trace --swaps 0,0:1,0 2,0:2,1 --stage-file " + folder / "stage.json");
    // The lines are the board at the start, the board after each of the two swaps, the result and
    // the exit code.
    ASSERT_EQ(lines.size(), 3u + 1 + 1);
    EXPECT_EQ(lines[0]["colors"][1], "BLUE");
    EXPECT_EQ(lines[0]["items"][3], "None");
    EXPECT_EQ(lines[0]["panels"][3].dump(), R"([{"defence":3,"paneltype":"Bread_Block"}])");
    // A swap without a match leaves the board and the counts as they were.
    EXPECT_EQ(lines[1], lines[0]);
    // The three red pieces of the second swap bring the goal from 50 to 47.
    EXPECT_EQ(lines[2]["goals"][0], 47);
    EXPECT_EQ(lines[3]["result"], "stopped");
    EXPECT_EQ(lines[3]["movesLeft"], 29);
}

TEST(AutoplayProgram, RejectsBadRecordsAndRefusesBadOptions) {
    // An empty record and a stage number past the end still give a result line with a reason, and
    // the exit code is 2.
    for (const char* options : {"--stage-file /dev/null", "--stages 301-301"}) {
        const auto lines = RunAutoplay(options);
        ASSERT_EQ(lines.size(), 2u) << options;
        EXPECT_EQ(lines[0]["result"], "rejected");
        EXPECT_TRUE(lines[0].contains("reason"));
        EXPECT_EQ(lines[1], 2);
    }
    for (const char* options :
         {"", "--stages 2-1", "--stages 1 --player lazy", "--stages 1 --swaps 9,0:8,0"}) {
        // Bad options stop the program before it prints a result, so the exit code 3 is the sole
        // entry. The braces make a list with one element, not a list of three.
        EXPECT_EQ(RunAutoplay(options), std::vector<nlohmann::json>{3}) << options;
    }
}

TEST(Autoplay, BrokenInvariantsAreNoticed) {
    // Each action breaks the state in one way: a flag left set, an item away from its cell, two
    // cells holding each other's items, an item created over another, or a goal count that no
    // longer adds up.
    const Action breakages[] = {
        [] {
            Game::At({0, 0}).IsDropAnim = true;
        },
        [] {
            Game::At({0, 0}).m_item->Object()->Translate({0.1f, 0, 0});
        },
        [] {
            std::swap(Game::At({0, 0}).m_item, Game::At({1, 0}).m_item);
        },
        [] {
            Game::At({0, 0}).CreateItem(ItemType::Normal, ColorType::RED);
        },
        [] { Game::Match().SpecialEffect = true; },
        [] { --Game::Missions().List_MsInfo_PC[0].count; },
    };
    // The loop variable must be a reference, since its distance from the start of the array gives
    // the index in the message.
    for (const Action& breakage : breakages) {
        // A new game for each breakage keeps the damage of one from being noticed in place of the
        // next. It has to exist before the action runs, because the actions reach it through
        // Game's static functions.
        Game game(StageFrom({"G B R", "R R Y"}));
        breakage();
        EXPECT_TRUE(FindBrokenInvariant()) << &breakage - breakages;
    }
}

// Six tasks run in two worker processes. The worker with task 2 exits without an answer, which
// arrives as an empty optional and is written as x. Tasks 3 to 5 are still answered, and the
// answers come in the order of their index.
TEST(Autoplay, ADeadWorkerLosesOnlyItsOwnTask) {
    std::string answers;
    RunInWorkers(
        6, 2,
        [](int64_t index) {
            // Ends the worker process at once, without running exit handlers or flushing buffers
            // taken over from the test program.
            if (index == 2) _exit(1);
            return std::to_string(index);
        },
        [&](int64_t, const std::optional<std::string>& answer) { answers += answer.value_or("x"); });
    EXPECT_EQ(answers, "01x345");
}

}  // namespace
