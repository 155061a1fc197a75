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

TEST(Autoplay, BrokenInvariantsAreNoticed) {
    const Action breakages[] = {
        [] { Game::At({0, 0}).IsDropAnim = true; },
        [] { Game::At({0, 0}).m_item->Object()->Translate({0.1f, 0, 0}); },
        [] { std::swap(Game::At({0, 0}).m_item, Game::At({1, 0}).m_item); },
        [] { Game::At({0, 0}).CreateItem(ItemType::Normal, ColorType::RED); },
        [] { Game::Match().SpecialEffect = true; },
        [] { --Game::Missions().List_MsInfo_PC[0].count; },
    };
    for (const Action& breakage : breakages) {
        Game game(StageFrom({"G B R", "R R Y"}));
        breakage();
        EXPECT_TRUE(FindBrokenInvariant()) << &breakage - breakages;
    }
}

TEST(Autoplay, ADeadWorkerLosesOnlyItsOwnTask) {
    std::string answers;
    RunInWorkers(
        6, 2,
        [](int64_t index) {
            if (index == 2) _exit(1);
            return std::to_string(index);
        },
        [&](int64_t, const std::optional<std::string>& answer) { answers += answer.value_or("x"); });
    EXPECT_EQ(answers, "01x345");
}

}  // namespace
