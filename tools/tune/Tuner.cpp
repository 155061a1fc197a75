/*
 * Derives a stage's move limit and star scores from the spread of results over many automatic
 * games. Tune first finds how many moves the wanted share of games needs, then gathers winning
 * scores under that new limit, so the two steps can't be swapped. Measure leaves the record alone
 * and counts results on seeds of its own.
 */
#include "tune/Tuner.h"

#include <cmath>

#include "autoplay/Autoplay.h"

namespace {

/// Measuring starts at seed 1, far from those that tuning uses.
constexpr uint64_t kLimitSeeds = 100000, kScoreSeeds = 200000;
// Has to stay above kMostMoves: a game not won counts as one move more than this, which must read
// as out of range.
constexpr int kAmpleMoves = 60;
/// On these first stages a newcomer gets half as many moves again as the greedy player needs, and no fewer
/// than these.
constexpr int kOpeningStages = 10, kOpeningMoves = 20;

// Sorts its own copy and needs at least one value. With 80 values and a share of 0.96 the index is
// 76, so at least 77 values are no greater than the result.
int Quantile(std::vector<int> values, double share) {
    std::ranges::sort(values);
    return values[std::min(static_cast<size_t>(share * static_cast<double>(values.size())),
                           values.size() - 1)];
}

int64_t Rounded(int score) {
    return std::max(score / 100 * 100, 100);
}

int64_t RoundedUp(double score) {
    return static_cast<int64_t>(std::ceil(score / 100)) * 100;
}

void TuneMoves(Stage& record, int stage, int seeds, Tuning& tuning) {
    record.limit_Move = kAmpleMoves;
    std::vector<int> needed;
    for (int i = 0; i < seeds; ++i) {
        const GameReport game =
            PlayGame(record, {.stage = stage, .seed = kLimitSeeds + i, .playsBonusTime = false});
        needed.push_back(game.result == GameResult::clear ? kAmpleMoves - game.movesLeft : kAmpleMoves + 1);
        tuning.lostEarly += game.result == GameResult::fail && game.movesLeft > 0;
        tuning.stuck += game.result == GameResult::stuck;
    }
    // When too few games are won for the target, the quantile falls on the 61 of a game not won.
    // The limit is then clamped to 45, and Tune leaves the star scores alone.
    tuning.wantedMoves = Quantile(needed, TargetWinRate(stage));
    if (stage <= kOpeningStages) tuning.wantedMoves = std::max(tuning.wantedMoves * 3 / 2, kOpeningMoves);
    record.limit_Move = std::clamp(tuning.wantedMoves, kFewestMoves, kMostMoves);
}

/// Half of the wins earn two stars or more, and a fifth three; on the opening stages, most and half.
void TuneStars(Stage& record, int stage, int seeds) {
    std::vector<int> scores;
    // With 80 seeds this stops at 40 wins or after 160 games. A hard stage may yield fewer wins,
    // or none, and then the old scores stay.
    for (int i = 0; i < 2 * seeds && std::ssize(scores) < seeds / 2; ++i) {
        const GameReport game = PlayGame(record, {.stage = stage, .seed = kScoreSeeds + i});
        if (game.result == GameResult::clear) scores.push_back(game.score);
    }
    if (scores.empty()) return;
    const bool isOpening = stage <= kOpeningStages;
    record.scoreStar1 = Rounded(Quantile(scores, 0) / 2);
    // The added 100 keeps the marks rising when the winning scores lie close together.
    record.scoreStar2 = std::max(Rounded(Quantile(scores, isOpening ? 0.1 : 0.5)), record.scoreStar1 + 100);
    record.scoreStar3 = std::max(Rounded(Quantile(scores, isOpening ? 0.5 : 0.8)), record.scoreStar2 + 100);
    KeepMarksApart(record);
}

}  // namespace

void KeepMarksApart(Stage& record) {
    const auto share = [&](int64_t score) { return static_cast<double>(score) / record.scoreStar3; };
    if (share(record.scoreStar2) > 1 - kLeastMarkGap) {
        // Both move, as little as they can, around the score between them.
        const double middle = static_cast<double>(record.scoreStar2 + record.scoreStar3) / 2;
        // Scores of 9000 and 10000 have the middle 9500, which gives a top of 9500 / 0.92 = 10326.
        // Rounding outwards, to 10400 and 8600, widens the gap rather than narrowing it.
        const double top = middle / (1 - kLeastMarkGap / 2);
        record.scoreStar3 = RoundedUp(top);
        record.scoreStar2 = Rounded(static_cast<int>(top * (1 - kLeastMarkGap)));
    }
    // Comes last because it needs the final values of both higher marks; the first mark can only
    // move down.
    const auto lowest = static_cast<int>(record.scoreStar2 - kLeastMarkGap * record.scoreStar3);
    record.scoreStar1 = std::min(record.scoreStar1, Rounded(lowest));
}

double TargetWinRate(int stage) {
    constexpr double kWave[] = {0.12, 0.05, -0.03, 0.01, -0.15};
    if (stage <= kOpeningStages) return 0.97;
    // Stage 14 gets 0.94 - 0.035 - 0.15 = 0.755, while stage 20 would get 1.01 and is capped at
    // 0.96.
    const double trend = stage <= 50 ? 0.94 - stage * 0.0025 : 0.78 - (stage - 50) * 0.0015;
    return std::min(trend + kWave[stage % std::size(kWave)], 0.96);
}

Tuning Tune(Stage& record, int stage, int seeds, bool keepsMoves) {
    Tuning tuning{.wantedMoves = record.limit_Move};
    if (!keepsMoves) TuneMoves(record, stage, seeds, tuning);
    if (tuning.wantedMoves <= kMostMoves) TuneStars(record, stage, seeds);
    return tuning;
}

Measurement Measure(const Stage& record, int stage, int seeds) {
    Measurement result{.stage = stage, .games = seeds};
    for (uint64_t seed = 1; seed <= static_cast<uint64_t>(seeds); ++seed) {
        const GameReport game = PlayGame(record, {.stage = stage, .seed = seed});
        const bool isWon = game.result == GameResult::clear;
        result.wins += isWon;
        result.twoStars += isWon && game.stars >= 2;
        result.threeStars += isWon && game.stars == 3;
        result.lostToShuffle += game.failType == FailType::ShufflingOver;

        const GameReport random = PlayGame(
            record, {.stage = stage, .seed = seed, .player = PlayerKind::random, .playsBonusTime = false});
        result.randomWins += random.result == GameResult::clear;
        // Counts both players' games, so it can reach twice `games`; lostToShuffle counts the
        // first player's alone.
        result.stuck += (game.result == GameResult::stuck) + (random.result == GameResult::stuck);
    }
    return result;
}
