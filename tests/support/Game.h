#pragma once

#include <string>
#include <vector>

#include "autoplay/Driver.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "support/StagePicture.h"
#include "support/TestEngine.h"

struct GameOptions {
    uint64_t seed = 1;
    /// The number that the game takes the stage for.
    int stage = 1;
    /// May change the progress before the stage starts.
    Action prepare;
    bool useTutorial = false;
    bool servesAds = false;
    /// False leaves the mission window up.
    bool beginsPlay = true;
    ScreenShape screen;
};

/// One stage on the real play scene, played through real presses. It starts at the stage's first rest.
/// Whatever runs to a rest fails the test when there is none, or when an invariant is broken there.
class Game : public TestEngine {
public:
    using Picture = std::vector<std::string>;

    explicit Game(const Stage& stage, const GameOptions& options = {});

    /// Closes the mission window, and settles.
    void BeginPlay();
    // These two only deliver the gesture.
    void Drag(Cell from, Cell to);
    void Tap(Cell cell);
    /// Runs until it is the player's move, through a shuffle if need be, or until the stage is decided.
    void Settle();
    /// The same, but it stops where a shuffle would begin to change the colours.
    void FinishTurn();
    void FinishBonusTime();
    /// A drag, and FinishTurn.
    void Play(Cell from, Cell to);
    /// A burst of one cell that is no move, like the hammer's, and FinishTurn.
    void Burst(Cell cell);
    /// Fixes the colours of the next pieces to enter, such as "RGB".
    void Refill(std::string_view colors);

    static MatchManager& Match() { return *MatchManager::Instance; }
    static MissionManager& Missions() { return *MissionManager::Instance; }
    static Board& At(Cell cell) { return Driver::BoardAt(cell); }
    static ItemType KindAt(Cell cell) { return At(cell).ItemKind(); }
    static ColorType ColorAt(Cell cell) {
        return At(cell).m_item ? At(cell).m_item->m_Color : ColorType::None;
    }
    /// The Defence of the cell's panel of that kind; 0 without one.
    static int LayersAt(Cell cell, PanelType type);
    static int Count(ItemType kind) { return static_cast<int>(Match().ItemsOf(kind).size()); }
    static int GoalLeft(MissionKind kind) { return Missions().GetMissionLeftCnt(kind); }
    static int MovesLeft() { return Match().m_CSD->limit_Move; }
    static int Score() { return Match().GameScore; }
    static MatchState State() { return Match().m_MatchState; }
    /// The pieces of the top left cells as StageFrom would draw them, without panels; `#` where none may
    /// stand.
    static Picture Pieces(int columns, int rows);

private:
    Driver m_Driver{GetEngine()};
};
