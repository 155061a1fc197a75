#pragma once

/// Sets a stage's move limit and star scores from automatic play, and measures the outcome on other seeds.

#include <cstdint>
#include <span>
#include <string>

#include "data/Stage.h"

inline constexpr int kFewestMoves = 12, kMostMoves = 45;
/// The share of the three-star score that keeps two marks of the score gauge from overlapping: a mark is a
/// little narrower than this share of the gauge.
inline constexpr double kLeastMarkGap = 0.16;

/// How often the greedy player should win: less as the game goes on, in waves of five stages that end on a
/// hard one.
double TargetWinRate(int stage);

struct Tuning {
    /// The limit that the target asks for. Outside kFewestMoves to kMostMoves, the stage's goals or colours
    /// need changing.
    int wantedMoves = 0;
    /// Games that no number of moves would have won: a time bomb went off, or no shuffle helped.
    int lostEarly = 0;
    int stuck = 0;
};

/// Moves the star scores as little as it takes to keep every two marks of the gauge apart.
void KeepMarksApart(Stage& record);

/// With `keepsMoves`, only the star scores change.
Tuning Tune(Stage& record, int stage, int seeds, bool keepsMoves = false);

struct Measurement {
    int stage = 0, games = 0;
    int wins = 0, twoStars = 0, threeStars = 0;
    int randomWins = 0;
    int lostToShuffle = 0, stuck = 0;

    double WinRate() const { return static_cast<double>(wins) / games; }
};

Measurement Measure(const Stage& record, int stage, int seeds);

/// The win rate by stage, as an SVG.
std::string Chart(std::span<const Measurement> stages);
