/*
 * Sets up the heavy scenes, each in an engine of its own, and calls `frame` for the part to be
 * measured. Sitting opens stage 1 and brings it to rest; SwapRainbows then serves two scenes,
 * which differ in their goal and in the moment measuring begins, while MapFling moves on to the
 * map. `frame` has to step the engine, as nothing else does so in the measured loops. Any failure
 * ends the program through Require.
 */
#include "bench/HeavyScenes.h"

#include "autoplay/StageLayout.h"
#include "engine/draw/Camera.h"
#include "frame/GameManager.h"
#include "match/MatchManager.h"
#include "ui/StageItemManager.h"

namespace {

using Kind = InputEvent::Kind;

constexpr Cell kLeftRainbow{4, 4}, kRightRainbow{5, 4};

/// Plays the swap of two rainbows on a full field. `frame` measures from the moment that `counts` holds until
/// the field is at rest or the stage is over.
void SwapRainbows(uint64_t seed, int goal, const std::function<bool()>& counts, const Frame& frame) {
    Stage stage = PlainStage();
    stage.limit_Move = 20;
    for (MissionKind kind : {MissionKind::Red, MissionKind::Blue}) AddGoal(stage, kind, goal);
    for (Cell cell : {kLeftRainbow, kRightRainbow}) SetPiece(stage, cell, ItemType::Rainbow, ColorType::None);

    Sitting sitting(seed, StageFromRecord(stage));
    sitting.engine.BuildDrawList();
    sitting.driver.Make({kLeftRainbow, kRightRainbow});
    if (!sitting.driver.StepUntil(counts)) Require("the scene doesn't begin");
    // The loop has no limit of its own, and its second test relies on the order of MatchState's
    // values.
    const MatchManager& match = *MatchManager::Instance;
    while (!match.AcceptsInput() && match.m_MatchState < MatchState::GameClear) frame(sitting.engine);
}

}  // namespace

// An empty fault passes through, so a driver call's result can be handed over directly. std::exit
// doesn't unwind the stack, so the caller's locals are not destroyed.
void Require(const Fault& fault) {
    if (!fault) return;
    fmt::print(stderr, "kelvari-bench: {}\n", *fault);
    std::exit(EXIT_FAILURE);
}

// The device is declared before the engine, and the engine before the driver, because each is
// built from the one before.
Sitting::Sitting(uint64_t seed, DataManager::StageSource source) : engine(device.AsDevice(), seed) {
    // It would keep every event.
    services.clients.analytics = nullptr;
    Require(driver.Open(
        services.clients,
        {.useTutorial = false, .askConsent = false, .startStage = 1, .stageSource = std::move(source)}));
    Require(driver.BeginPlay());
    Require(driver.Settle());
}

void Sitting::GoToMap() {
    constexpr int kCleared = kStageCount / 2;
    // Replaces the whole record, with one '3' for each cleared stage; fields not named here return
    // to their defaults.
    Progress() = {
        .BestStartData = std::string(kCleared, '3'), .RateRecodeChk = true, .CurrentStage = kCleared};
    Progress().SaveData_PlayerPrefs();
    StageItemManager::Instance->Init(false);
    MatchManager::Instance->EndGame();
    StepSeconds(3);
    engine.BuildDrawList();
}

void Sitting::StepSeconds(int seconds) {
    for (int step = 0; step < seconds * Time::kStepsPerSecond; ++step) engine.Step();
}

void TwoRainbows(uint64_t seed, const Frame& frame) {
    // A goal this high keeps the swap from winning the stage.
    constexpr int kOutOfReach = 999;
    SwapRainbows(
        seed, kOutOfReach, [] { return !MatchManager::Instance->AcceptsInput(); }, frame);
}

void BonusTime(uint64_t seed, const Frame& frame) {
    // One red and one blue piece are enough to win, so the swap can bring on the bonus time; the
    // steps before it go unmeasured.
    SwapRainbows(
        seed, 1, [] { return MatchManager::Instance->m_MatchState == MatchState::BonusTime; }, frame);
}

void MapFling(uint64_t seed, const Frame& frame) {
    constexpr int kFlings = 4, kDragSteps = 6, kCoastSteps = 60;
    constexpr float kPixelsPerStep = 90;
    Sitting sitting(seed);
    sitting.GoToMap();
    const SceneObject* row = StageItemManager::Instance->m_NewStageItemLiens.front()->Object();
    const Vec3 rowAtStart = row->Position();

    for (int fling = 0; fling < kFlings; ++fling) {
        Vec2 finger = Screen::Size() * Vec2(0.5f, 0.25f);
        sitting.engine.Post({.kind = Kind::PointerDown, .position = finger});
        // Steps 0 to 5 drag the finger 90 pixels each, 540 in all, step 6 lifts it, and the other
        // 59 post nothing. Four flings make 264 frames.
        for (int step = 0; step < kDragSteps + kCoastSteps; ++step) {
            if (step < kDragSteps) finger.y += kPixelsPerStep;
            if (step <= kDragSteps)
                sitting.engine.Post(
                    {.kind = step < kDragSteps ? Kind::PointerMove : Kind::PointerUp, .position = finger});
            frame(sitting.engine);
        }
    }
    // Guards against figures taken from a map that stood still.
    if (row->Position() == rowAtStart) Require("the map doesn't move");
}
