// What one frame costs: the game's own work, the whole frame on the rasteriser, and allocations.

#include "bench/HeavyScenes.h"
#include "bench/Measure.h"
#include "desktop/OffscreenCanvas.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Random.h"

namespace {

constexpr Vec2 kScreen = ScreenShape().size;

/// Stepping and building the draw list.
void OwnWork(benchmark::State& state, HeavyScene* scene) {
    constexpr int kSeeds = 10;
    std::vector<double> times;
    size_t drawCalls = 0;
    const Frame frame = [&](Engine& engine) {
        const double start = ThreadMilliseconds();
        engine.Step();
        drawCalls = std::max(drawCalls, engine.BuildDrawList().batches.size());
        times.push_back(ThreadMilliseconds() - start);
    };
    while (state.KeepRunning()) {
        for (int seed = 1; seed <= kSeeds; ++seed) scene(seed, frame);
    }
    state.counters = {{"median_ms", Percentile(times, 50)},
                      {"p99_ms", Percentile(times, 99)},
                      {"draw_calls", static_cast<double>(drawCalls)}};
    state.SetLabel("aim: p99 <= 1 ms, <= 20 calls");
}

/// A background and 843 blended quads: three layers on each cell, and 600 sparks.
DrawList BareFrame() {
    constexpr int kLayers = 3, kSparks = 600;
    constexpr float kCell = 70, kSpark = 32;
    DrawList list;
    Painter painter(list);
    painter.BeginCamera(kScreen / 2.0f, kScreen);
    painter.BeginRenderer({}, 1, std::nullopt);
    painter.Picture(*FindSprite("Backdrop", "backdrop_0"), {-kScreen / 2.0f, kScreen / 2.0f}, {});

    const Sprite& gem = *FindSprite("Board", "item_01");
    const auto put = [&](Vec2 place, float size) {
        const Vec2 centre = (place - Vec2(MatchDefine::MaxX - 1) / 2.0f) * kCell;
        painter.Quad(gem.texture, Rect{centre - size / 2, centre + size / 2}, gem.uv, {});
    };
    for (int quad = 0; quad < kLayers * MatchDefine::CellCount; ++quad) {
        const Cell cell = Cell::At(quad % MatchDefine::CellCount);
        put(Vec2(cell.x, cell.y), kCell);
    }
    RandomStream random;
    for (int spark = 0; spark < kSparks; ++spark)
        put(Vec2{random.Value(), random.Value()} * (MatchDefine::MaxX - 1.0f), kSpark);
    return list;
}

struct FrameTimes {
    /// The second is summed over all threads, and says more on a busy machine.
    std::vector<double> wall, processor;

    void Add(const Action& frame) {
        const double wallStart = WallMilliseconds(), processorStart = ProcessMilliseconds();
        frame();
        wall.push_back(WallMilliseconds() - wallStart);
        processor.push_back(ProcessMilliseconds() - processorStart);
    }
};

/// The bare frame is drawn in turn with the game's, so that both meet the same machine.
void WholeFrame(benchmark::State& state, HeavyScene* scene) {
    const HeadlessDevice device;
    OffscreenCanvas canvas(kScreen, device.resources);
    std::optional<DrawList> bare;
    FrameTimes game, floor;
    const Frame frame = [&](Engine& engine) {
        if (!bare) {
            // The textures and shaders that a game has by then.
            canvas.Draw(bare.emplace(BareFrame()));
            canvas.Draw(engine.BuildDrawList());
        }
        game.Add([&] {
            engine.Step();
            canvas.Draw(engine.BuildDrawList());
        });
        floor.Add([&] { canvas.Draw(*bare); });
    };
    while (state.KeepRunning()) scene(1, frame);
    state.counters = {{"p99_ms", Percentile(game.wall, 99)},
                      {"bare_p99_ms", Percentile(floor.wall, 99)},
                      {"ratio_p99", Percentile(game.wall, 99) / Percentile(floor.wall, 99)},
                      {"cpu_ratio_p99", Percentile(game.processor, 99) / Percentile(floor.processor, 99)},
                      {"cpu_ratio_median", Percentile(game.processor, 50) / Percentile(floor.processor, 50)}};
    state.SetLabel("aim: p99 < 16.7 ms, ratio <= 1.5");
}

/// After as long a time before, in which the lists have grown to their size.
double AllocationsWhileIdle(Engine& engine) {
    constexpr int kSteps = 30 * Time::kStepsPerSecond;
    int64_t before = 0;
    for (int step = 0; step < 2 * kSteps; ++step) {
        if (step == kSteps) before = AllocationCount();
        engine.Step();
        engine.BuildDrawList();
    }
    return static_cast<double>(AllocationCount() - before);
}

void IdleAllocations(benchmark::State& state) {
    while (state.KeepRunning()) {
        Sitting sitting(1);
        state.counters["in_a_stage"] = AllocationsWhileIdle(sitting.engine);
        sitting.GoToMap();
        state.counters["on_the_map"] = AllocationsWhileIdle(sitting.engine);
    }
    state.SetLabel("in 30 s; aim: 0");
}

FIGURES_OF(OwnWork, TwoRainbows);
FIGURES_OF(OwnWork, BonusTime);
FIGURES_OF(OwnWork, MapFling);
FIGURES_OF(WholeFrame, TwoRainbows);
FIGURES_OF(WholeFrame, BonusTime);
FIGURES_OF(WholeFrame, MapFling);
FIGURES(IdleAllocations);

}  // namespace
