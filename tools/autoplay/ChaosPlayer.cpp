/*
 * Plays a stage with random input, to see whether the game ever breaks or hangs. ChaosPlayer first
 * acts wildly for kWildSteps, with moves, taps, drags, back presses and trips to the background,
 * then calmly makes moves until the stage is decided. Between actions Pause steps the engine, and
 * Watch checks the field and the time since the last rest. The first problem lands in m_Fault,
 * which ends both loops. The choices are drawn from the caller's RandomStream. EquipForChaos
 * stocks the progress with coins and boosters, and is called separately.
 */
#include "autoplay/Controls.h"
#include "autoplay/Invariants.h"
#include "autoplay/Players.h"
#include "engine/draw/Camera.h"
#include "frame/GameManager.h"
#include "match/MatchManager.h"
#include "windows/WindowManager.h"

namespace {

constexpr int kCoins = 3000, kBoosters = 4;
constexpr int kWildSteps = 90 * Time::kStepsPerSecond;
/// The longest pause between two actions; most are much shorter.
constexpr int kLongestPause = 40;

// The state alone is not enough, because the in-game screen comes up a step before its stage
// starts.
bool IsInStage() {
    return GameManager::Instance->GetGameState() == GAMESTATE::ThreeMatch && MatchManager::Instance->m_CSD;
}

// Takes in every state declared from GameClear on, so the order of MatchState matters.
bool IsDecided() {
    return IsInStage() && MatchManager::Instance->m_MatchState >= MatchState::GameClear;
}

bool MayMove() {
    return IsInStage() && MatchManager::Instance->AcceptsInput() && !WindowManager::instance->TopWindow();
}

class ChaosPlayer {
public:
    ChaosPlayer(Driver& driver, RandomStream& random)
        : m_Driver(driver), m_Engine(driver.GetEngine()), m_Random(random) {}

    Fault Play() {
        // Pause is the loop's last part, so a fault that it finds stops the loop before another
        // action. This phase runs its full time even if the stage is decided early.
        for (const int64_t end = Time::Frame() + kWildSteps; !m_Fault && Time::Frame() < end; Pause())
            ActWildly();

        for (int64_t lastProgress = Time::Frame(); !m_Fault && !IsDecided(); Pause()) {
            if (Time::Frame() - lastProgress > Driver::kPatience)
                return "the player can't get back into play";
            // A step type other than Wait means that a turn is being played out. Without one for
            // kPatience steps, the player is taken to be lost in windows or menus.
            if (IsInStage() && MatchManager::Instance->m_StepType != StepType::Wait)
                lastProgress = Time::Frame();
            ActCalmly();
        }
        return m_Fault;
    }

private:
    /// Steps on for a moment, checking the field at each rest.
    void Pause() {
        // The action before this may have stepped the engine already, so its outcome is looked at
        // before any further step.
        Watch();
        // The upper limit is itself drawn, so short pauses come up far more often than in one even
        // draw up to kLongestPause.
        for (int steps = m_Random.Range(0, m_Random.Range(1, kLongestPause)); steps > 0 && !m_Fault;
             --steps) {
            m_Engine.Step();
            Watch();
        }
    }

    void Watch() {
        const MatchManager& match = *MatchManager::Instance;
        const bool isAtRest = IsInStage() && match.AcceptsInput();
        // Checks only as a rest begins, not on each step of it.
        if (isAtRest && !m_WasAtRest) m_Fault = FindBrokenInvariant();
        m_WasAtRest = isAtRest;

        // Bonus time may go long without a rest, so a changing score counts as a sign of life
        // there.
        const bool isScoring = match.m_MatchState == MatchState::BonusTime && match.GameScore != m_Score;
        m_Score = match.GameScore;
        // The clock restarts whenever nothing is owed, outside a stage or after its end included.
        // Only an unbroken stretch of unrest within a stage can reach kPatience.
        if (isAtRest || isScoring || !IsInStage() || IsDecided()) m_LastRest = Time::Frame();
        if (Time::Frame() - m_LastRest > Driver::kPatience) m_Fault = DescribeUnrest();
    }

    void ActWildly() {
        if (MayMove() && m_Random.Range(0, 3) > 0) return MakeMove();
        // While pieces move it mostly watches, or no turn would ever be played out.
        const bool isWatching = IsInStage() && !WindowManager::instance->TopWindow() && !MayMove();
        if (isWatching && m_Random.Range(0, 8) > 0) return;

        switch (m_Random.Range(0, 12)) {
            case 0: return m_Driver.PressBack();
            case 1:
            case 2: return m_Driver.Tap(AnyPoint());
            case 3: {
                const Vec2 from = AnyPoint();
                // Ends somewhere on the way to a second point, so drags of all lengths occur, very
                // short ones too.
                return m_Driver.Drag(from, Lerp(from, AnyPoint(), m_Random.Value()));
            }
            case 4:
                if (m_Random.Range(0, 4) > 0) return;
                // Nothing steps between the two events, so both arrive with the next step.
                m_Engine.Post({.kind = InputEvent::Kind::ToBackground});
                return m_Engine.Post({.kind = InputEvent::Kind::ToForeground});
            case 5:
            case 6: return HeadForStage();
            default: return TapControl();
        }
    }

    void ActCalmly() {
        if (MayMove()) return MakeMove();
        HeadForStage();
    }

    // Mostly goes back, but sometimes taps a control, for windows that the back key doesn't close.
    // In a stage without a window it does nothing.
    void HeadForStage() {
        if (WindowManager::instance->TopWindow())
            return m_Random.Range(0, 4) > 0 ? m_Driver.PressBack() : TapControl();
        if (!IsInStage()) TapControl();
    }

    void MakeMove() {
        if (const std::optional<Move> move = ChooseRandomMove(m_Random)) m_Driver.Make(*move);
    }

    Vec2 AnyPoint() { return Screen::Size() * Vec2{m_Random.Value(), m_Random.Value()}; }

    /// Taps one of the controls of the interface that a finger could reach now.
    void TapControl() {
        // Shuffled, so that the first one within reach is a random choice and covered ones are
        // passed over.
        std::vector<const SceneObject*> controls = ListControls();
        m_Random.Shuffle(controls);
        for (const SceneObject* control : controls) {
            if (const std::optional<Vec2> point = ReachOf(*control)) return m_Driver.Tap(*point);
        }
    }

    Driver& m_Driver;
    Engine& m_Engine;
    RandomStream& m_Random;
    Fault m_Fault;
    bool m_WasAtRest = false;
    int64_t m_LastRest = Time::Frame();
    int m_Score = 0;
};

}  // namespace

void EquipForChaos() {
    Progress().AddGold(kCoins);
    for (CashItem booster : {CashItem::Hammer, CashItem::Bomb, CashItem::Lightning}) {
        Progress().SetCover(booster, false);
        Progress().AddBooster(booster, kBoosters);
    }
}

// Each call starts with a fresh clock and no fault. An empty result means that the stage was
// decided without one.
Fault PlayChaos(Driver& driver, RandomStream& random) {
    return ChaosPlayer(driver, random).Play();
}
