/*
 * Works the play scene by posting input and stepping the engine, then reads the game's state to
 * see what came of it. Open comes first, then BeginPlay; after that, moves alternate with Settle
 * or FinishTurn, and FinishBonusTime plays out a won stage. Waiting goes through StepUntil, so a
 * game that hangs ends in a Fault instead of an endless loop.
 */
#include "autoplay/Driver.h"

#include "autoplay/Invariants.h"
#include "data/Settings.h"
#include "engine/draw/Camera.h"
#include "frame/GameManager.h"
#include "headless/HeadlessDevice.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "windows/WindowManager.h"

namespace {

using Kind = InputEvent::Kind;

MatchState State() {
    return MatchManager::Instance->m_MatchState;
}

// Counts every state declared from BonusTime on, so the order of MatchState matters.
bool IsBetweenTurns() {
    return MatchManager::Instance->AcceptsInput() || State() >= MatchState::BonusTime;
}

}  // namespace

// Loaded once, on the first call. Later calls give the same pointer or the same reason, and the
// pointer stays good while the program runs.
const Settings* Driver::ProgramSettings(std::string* error) {
    static std::string reason;
    static const std::optional<Settings> settings =
        Settings::Load({HeadlessDevice::ProgramFolder() + "/settings.json"}, reason);
    if (error) *error = reason;
    return settings ? &*settings : nullptr;
}

// The cell must be on the grid: {9, 0} has index 9, which is the first cell of the next row, and
// at() would not object.
Board& Driver::BoardAt(Cell cell) {
    return *MatchManager::Instance->m_ListBoard.at(cell.Index());
}

Vec2 Driver::ScreenPoint(Cell cell) {
    return GameManager::Instance->m_matchCamera->WorldToScreen(BoardAt(cell).GetBoardPos());
}

Fault Driver::Open(const ServiceClients& clients, PlayOptions options, const Action& prepare) {
    std::string error;
    const Settings* settings = ProgramSettings(&error);
    if (!settings) return error;
    RegisterScenes(m_Engine, *settings, clients, std::move(options));
    m_Engine.LoadScene(kPlayScene);
    m_Engine.Step();

    // The in-game screen comes up a step before its stage starts.
    if (!StepUntil([] { return GameManager::Instance->GetGameState() == GAMESTATE::ThreeMatch; })) {
        return "the start-up doesn't reach the stage";
    }
    // Must come before the next step, which starts the stage, so that the stage starts with the
    // changed progress.
    if (prepare) prepare();
    m_Engine.Step();
    return WindowManager::instance->IsActive(WindowIds::mission_window) ? Fault() : "the stage doesn't start";
}

Fault Driver::BeginPlay() {
    PressBack();
    return StepUntil([] { return State() != MatchState::PrepareGame; }) ? Fault() : "play doesn't begin";
}

void Driver::Tap(Vec2 point) {
    m_Engine.Post({.kind = Kind::PointerDown, .position = point});
    m_Engine.Post({.kind = Kind::PointerUp, .position = point});
    m_Engine.Step();
}

// Only the two ends are posted, with no pointer movement between them.
void Driver::Drag(Vec2 from, Vec2 to) {
    m_Engine.Post({.kind = Kind::PointerDown, .position = from});
    m_Engine.Post({.kind = Kind::PointerUp, .position = to});
    m_Engine.Step();
}

void Driver::PressBack() {
    m_Engine.Post({.kind = Kind::KeyDown, .key = Key::Back});
    m_Engine.Post({.kind = Kind::KeyUp, .key = Key::Back});
    m_Engine.Step();
}

void Driver::Make(const Move& move) {
    if (!move.isLaunch) return Drag(ScreenPoint(move.from), ScreenPoint(move.to));
    // The first tap picks up the monster. It is left out when the game already waits for the place
    // to drop it.
    if (MatchManager::Instance->m_TouchState != TouchState::JellyMonDrop) Tap(ScreenPoint(move.from));
    Tap(ScreenPoint(move.to));
}

// False for an empty cell, and also when something else, such as a window, lies over the piece.
bool Driver::IsInReach(Cell cell) const {
    const Item* item = BoardAt(cell).m_item;
    return item && m_Engine.Pick(ScreenPoint(cell)) == item->Object();
}

bool Driver::StepUntil(const std::function<bool()>& condition) {
    // Tested before the first step, so a condition that already holds costs none, and once more
    // after the last of the kPatience steps.
    for (int steps = 0; !condition(); ++steps) {
        if (steps == kPatience) return false;
        m_Engine.Step();
    }
    return true;
}

Fault Driver::RunToRest(const std::function<bool()>& isAtRest) {
    if (!StepUntil(isAtRest)) return DescribeUnrest();
    // The wait can also end while matching still goes on, as when the stage is decided; the field
    // is not checked then.
    return MatchManager::Instance->m_StepType == StepType::Matching ? Fault() : FindBrokenInvariant();
}

Fault Driver::Settle() {
    return RunToRest(IsBetweenTurns);
}

Fault Driver::FinishTurn() {
    return RunToRest([] { return IsBetweenTurns() || State() == MatchState::Shuffling; });
}

Fault Driver::FinishBonusTime() {
    // Many moves left make a long bonus time, so it need only come to rest now and then.
    while (State() == MatchState::BonusTime) {
        // Each change of score starts a new wait, so kPatience limits the time between two
        // changes, not the whole of bonus time.
        const int score = MatchManager::Instance->GameScore;
        const bool goesOn = StepUntil([score] {
            return State() != MatchState::BonusTime || MatchManager::Instance->GameScore != score;
        });
        if (!goesOn) return DescribeUnrest();
    }
    return FindBrokenInvariant();
}
