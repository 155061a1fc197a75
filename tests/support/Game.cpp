/*
 * Plays one stage through the `Driver`, which makes the gestures and runs the engine until the
 * field rests. The constructor checks the stage, opens the game and, unless told otherwise, begins
 * play. Faults while opening or beginning throw, since nothing after them could work; faults in
 * later waits are recorded as failures and the test goes on.
 */
#include "support/Game.h"

#include <gtest/gtest.h>

namespace {

void Expect(const Fault& fault) {
    if (fault) ADD_FAILURE() << *fault;
}

/// For what no test can go on without.
void Require(const Fault& fault) {
    if (fault) throw std::runtime_error(*fault);
}

}  // namespace

Game::Game(const Stage& stage, const GameOptions& options) : TestEngine(options.screen, options.seed) {
    Require(FindStageFault(stage));
    // Set before the driver opens the game, so that start-up already finds the ads as the options
    // want them.
    services.ads.isServing = options.servesAds;
    Require(m_Driver.Open(services.clients,
                          {.useTutorial = options.useTutorial,
                           .askConsent = false,
                           .startStage = options.stage,
                           .stageSource = StageFromRecord(stage)},
                          options.prepare));
    if (options.beginsPlay) BeginPlay();
}

void Game::BeginPlay() {
    Require(m_Driver.BeginPlay());
    Settle();
}

void Game::Drag(Cell from, Cell to) {
    m_Driver.Make({from, to});
}

void Game::Tap(Cell cell) {
    m_Driver.Tap(Driver::ScreenPoint(cell));
}

void Game::Settle() {
    Expect(m_Driver.Settle());
}

void Game::FinishTurn() {
    Expect(m_Driver.FinishTurn());
}

void Game::FinishBonusTime() {
    Expect(m_Driver.FinishBonusTime());
}

void Game::Play(Cell from, Cell to) {
    Drag(from, to);
    FinishTurn();
}

// Bursts the board directly, without a gesture, then waits just as `Play` does.
void Game::Burst(Cell cell) {
    At(cell).Brust();
    FinishTurn();
}

void Game::Refill(std::string_view colors) {
    // Colours left over from an earlier call are dropped, not queued before the new ones.
    Board::ListSeed.clear();
    for (char letter : colors) Board::ListSeed.push_back(ColorOfLetter(letter));
    Board::IsTutorialSeed = true;
}

int Game::LayersAt(Cell cell, PanelType type) {
    const Panel* panel = At(cell).GetPanel(type);
    return panel ? panel->Defence : 0;
}

// One string per row, with cells parted by single spaces, such as `R G* #`. The panel test comes
// first, so a cell that can't hold a piece shows `#` whatever its kind.
Game::Picture Game::Pieces(int columns, int rows) {
    Picture picture(rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (x > 0) picture[y] += ' ';
            picture[y] += At({x, y}).IsPanelItemExist() ? PieceSign(KindAt({x, y}), ColorAt({x, y})) : "#";
        }
    }
    return picture;
}
