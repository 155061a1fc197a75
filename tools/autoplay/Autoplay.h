#pragma once

/// One whole game on the headless device, from fresh progress, played by an automatic player.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/Cell.h"
#include "data/Stage.h"
#include "match/MatchTypes.h"

// clang-format off
NAMED_ENUM(PlayerKind, greedy, random, chaos)
NAMED_ENUM(GameResult, clear, fail, stopped, rejected, stuck)
// clang-format on

struct GameRequest {
    /// The number that the game takes the stage for.
    int stage = 1;
    uint64_t seed = 1;
    PlayerKind player = PlayerKind::greedy;
    /// When there are any, exactly these are made instead of the player's moves.
    std::vector<Move> swaps;
    /// False ends a won game at once, with the score and the stars that it has before bonus time.
    bool playsBonusTime = true;
    /// Called at the first rest and at the rest after each move, while the scene can be looked at.
    std::function<void()> onRest;
};

struct GameReport {
    GameResult result = GameResult::stuck;
    /// Why it is stuck or rejected.
    std::string reason;
    /// Before bonus time.
    int movesLeft = 0;
    int score = 0;
    int stars = 0;
    int64_t frames = 0;
    FailType failType = FailType::None;
    /// What is left of each goal.
    std::vector<int> goals;

    bool operator==(const GameReport&) const = default;
};

/// The same record and request always give the same report. No other engine may exist meanwhile.
GameReport PlayGame(const Stage& record, const GameRequest& request);

/// The packaged stage of that number, or null and the reason. No engine may exist meanwhile.
std::unique_ptr<Stage> LoadPackagedStage(int stage, std::string* reason = nullptr);

/// One line of JSON, without its line break.
std::string ReportLine(const GameRequest& request, const GameReport& report);
/// The same for the field of the stage in play.
std::string FieldLine();
