#pragma once

#include <functional>
#include <optional>
#include <string>

#include "autoplay/Cell.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "scenes/Scenes.h"

class Board;

/// What has gone wrong with a game, if anything has.
using Fault = std::optional<std::string>;

/// A player's hand on the real play scene. It steps the engine, and touches the game only through input.
class Driver {
public:
    /// What doesn't come to rest in this many steps is stuck.
    static constexpr int kPatience = 120 * Time::kStepsPerSecond;

    explicit Driver(Engine& engine) : m_Engine(engine) {}

    /// The settings beside the running program. Null, and one line saying why, when they can't be used.
    static const Settings* ProgramSettings(std::string* error = nullptr);
    static Board& BoardAt(Cell cell);
    static Vec2 ScreenPoint(Cell cell);

    /// Loads the play scene and runs it until the stage is built and its mission window is up. `prepare` may
    /// change the progress once that is loaded.
    [[nodiscard]] Fault Open(const ServiceClients& clients, PlayOptions options, const Action& prepare = {});
    /// Closes the mission window, and runs until play has begun.
    [[nodiscard]] Fault BeginPlay();

    // Each of these is delivered in one step.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void PressBack();
    /// A launch takes two taps.
    void Make(const Move& move);
    /// Whether a press there would reach the cell's piece.
    bool IsInReach(Cell cell) const;

    /// False when the condition still doesn't hold after kPatience steps.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition);
    /// Runs until it is the player's move or the stage is decided, and checks the field.
    [[nodiscard]] Fault Settle();
    /// The same, but it stops where a shuffle begins.
    [[nodiscard]] Fault FinishTurn();
    /// Runs through bonus time, if the stage is in it.
    [[nodiscard]] Fault FinishBonusTime();

    Engine& GetEngine() { return m_Engine; }

private:
    Fault RunToRest(const std::function<bool()>& isAtRest);

    Engine& m_Engine;
};
