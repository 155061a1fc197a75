// kelvari-journey: one unbroken run from a fresh install through the stages and the screens between them.

#include "autoplay/Tool.h"
#include "autoplay/Traveller.h"
#include "engine/device/MissingAssets.h"
#include "engine/scene/Random.h"
#include "frame/GameManager.h"
#include "headless/HeadlessDevice.h"
#include "headless/ScriptedServices.h"

namespace {

// The limit is tested with greater than, so the 301st attempt ends the journey.
constexpr int kMostAttempts = 300;

Fault ClearStage(Driver& driver, RandomStream& random, int stage) {
    // Before the game's scenes have run there is no manager, and progress must not be touched.
    // That counts as not cleared.
    const auto isCleared = [stage] { return GameManager::Instance && Progress().CurrentStage >= stage; };
    const auto attempts = [stage] { return GameData::SSD_GetData(stage).TotalPlayCnt; };
    const Fault fault = TravelUntil(driver, random, [&] {
        // True for one step in each second of game time, which keeps the drawing and the look at
        // the attempts cheap.
        const bool looks = Time::Frame() % Time::kStepsPerSecond == 0;
        // What can't be drawn shows itself only when it is drawn.
        if (looks) driver.GetEngine().BuildDrawList();
        return isCleared() || (looks && attempts() > kMostAttempts);
    });
    if (fault) return fault;
    // Asked after the journey to this stage, so an asset missed in any screen on the way is blamed
    // on this stage, even if it was cleared.
    if (!MissingAssets::Take().empty()) return "an asset is missing";
    // The travel also ends when the attempts run out, so the goal has to be asked once more.
    return isCleared() ? Fault() : fmt::format("not cleared in {} attempts", kMostAttempts);
}

}  // namespace

int main(int argc, char** argv) {
    int lastStage = kStageCount;
    uint64_t seed = 1;
    CLI::App app(
        "Plays from a fresh install through the stages and the screens between them, by touch alone.",
        "kelvari-journey");
    app.add_option("--to", lastStage, "The last stage")->check(CLI::Range(1, kStageCount));
    app.add_option("--seed", seed, "Of the game and the player");
    if (const std::optional<int> exitCode = StartTool(app, argc, argv)) return *exitCode;

    HeadlessDevice device;
    // Clock, services and ads are set up before the engine and the first scene can ask for them.
    device.clock.ServeTime();
    ScriptedServices services;
    services.ads.isServing = true;
    services.ads.autoEnding = ScriptedAds::Ending::Rewarded;
    Engine engine(device.AsDevice(), seed);
    RegisterScenes(engine, *Driver::ProgramSettings(), services.clients);
    engine.LoadScene(kLogoScene);

    Driver driver(engine);
    // The complement gives the player a stream of its own, unlike the game's, from the same single
    // seed.
    RandomStream random(~seed);
    // The same game goes on from stage to stage, and nothing is reset in between. A stage that
    // progress has already passed is done at the first look.
    for (int stage = 1; stage <= lastStage; ++stage) {
        if (const Fault fault = ClearStage(driver, random, stage)) {
            fmt::print("stage {}: {}\n", stage, *fault);
            return EXIT_FAILURE;
        }
    }
    // Past the last result, and into a stage again.
    if (const Fault fault = TravelUntil(driver, random, StageAwaitingMove)) {
        fmt::print("after stage {}: {}\n", lastStage, *fault);
        return EXIT_FAILURE;
    }
    // Whole-number division: 119 seconds of game time are printed as 1 minute. It is time in the
    // game, not on the clock.
    fmt::print("journey: {} stages cleared with {} stars in {} minutes of play\n", Progress().CurrentStage,
               Progress().MyStar, Time::Frame() / Time::kStepsPerSecond / 60);
    return EXIT_SUCCESS;
}
