/*
 * Drives the running game frame by frame towards a goal. TravelUntil steps the engine and at
 * intervals asks ChooseOnwardGesture for one gesture, which the driver then performs. That gesture
 * is a greedy move when a stage awaits one and no tutorial runs, and otherwise a tap on the
 * consent panel or on a control that leads on. Game state is read afresh for every gesture, so
 * nothing is remembered between them but the time of the last turn.
 */
#include "autoplay/Traveller.h"

#include "autoplay/Controls.h"
#include "autoplay/Invariants.h"
#include "autoplay/Players.h"
#include "engine/draw/Camera.h"
#include "frame/Agreement.h"
#include "frame/GameManager.h"
#include "match/MatchManager.h"
#include "ui/TutorialManager.h"
#include "windows/WindowManager.h"

namespace {

/// The controls that lead on, wherever they are shown.
constexpr std::string_view kOnward[] = {"Play", "Next",  "Skip", "TapAnywhere", "Exit",   "Ok",
                                        "Box",  "Claim", "Map",  "Replay",      "GiveUp", "Continue"};
// Counted in engine frames. The check of the field keeps the same beat.
constexpr int kStepsBetweenGestures = 20;

Gesture TapAt(Vec2 point) {
    return {point, point};
}

// Privacy is ticked first and service at a later gesture. Once both are agreed this gives nothing,
// which lets TapOnward press the button that leads on.
std::optional<Gesture> TickConsent() {
    const auto* consent = GameManager::Instance->m_uICamera->Object()->GetComponentInChildren<Agreement>();
    if (!consent || !consent->IsLive() || (consent->isAgreePrivacy && consent->isAgreeService)) return {};
    const SceneObject* tick = consent->isAgreePrivacy ? consent->ServiceCheck : consent->PrivacyCheck;
    return TapAt(GameManager::Instance->m_uICamera->WorldToScreen(tick->Position()));
}

std::optional<Gesture> TapOnward(RandomStream& random) {
    std::vector<Vec2> points;
    for (const SceneObject* control : ListControls()) {
        if (std::ranges::count(kOnward, control->Name()) == 0) continue;
        if (const std::optional<Vec2> point = ReachOf(*control)) points.push_back(*point);
    }
    return points.empty() ? std::nullopt : std::optional(TapAt(random.Pick(points)));
}

// An exchange is a drag from one cell to the other, but a launch is a tap on one of them: on the
// target while the match is in JellyMonDrop, on the start before that.
std::optional<Gesture> MakeMove(const Driver& driver, RandomStream& random) {
    const std::optional<Move> move = ChooseGreedyMove(random);
    if (!move || !driver.IsInReach(move->from) || !driver.IsInReach(move->to)) return std::nullopt;
    const Vec2 from = Driver::ScreenPoint(move->from), to = Driver::ScreenPoint(move->to);
    if (!move->isLaunch) return Gesture{from, to};
    return TapAt(MatchManager::Instance->m_TouchState == TouchState::JellyMonDrop ? to : from);
}

}  // namespace

int StageAwaitingMove() {
    const MatchManager* match = MatchManager::Instance;
    return match && match->AcceptsInput() && !WindowManager::instance->TopWindow() ? match->m_StageIndex : 0;
}

std::optional<Gesture> ChooseOnwardGesture(Driver& driver, RandomStream& random) {
    if (!GameManager::Instance) return std::nullopt;
    if (StageAwaitingMove() > 0 && !TutorialManager::IsRunning()) return MakeMove(driver, random);
    const bool isOnTitle = GameManager::Instance->GetGameState() == GAMESTATE::Main;
    const std::optional<Gesture> tick = isOnTitle ? TickConsent() : std::nullopt;
    return tick ? tick : TapOnward(random);
}

// The goal is tested before each step, so a goal that is already met costs no frame.
Fault TravelUntil(Driver& driver, RandomStream& random, const std::function<bool()>& goal) {
    for (int64_t lastTurn = Time::Frame(); !goal(); driver.GetEngine().Step()) {
        // Only a switch of pieces renews the patience; taps on windows and controls do not. The
        // fault names the top window if there is one.
        if (Time::Frame() - lastTurn > Driver::kPatience) {
            const BaseWindow* window = WindowManager::instance->TopWindow();
            return window ? "no way on from " + window->Object()->Name() : DescribeUnrest();
        }
        if (MatchManager::Instance && MatchManager::Instance->isSwitching) lastTurn = Time::Frame();
        // The continue still runs the loop's Step, so the game moves on between gestures.
        if (Time::Frame() % kStepsBetweenGestures != 0) continue;

        if (Fault fault = StageAwaitingMove() > 0 ? FindBrokenInvariant() : Fault()) return fault;
        if (const std::optional<Gesture> gesture = ChooseOnwardGesture(driver, random))
            driver.Drag(gesture->from, gesture->to);
    }
    return std::nullopt;
}
