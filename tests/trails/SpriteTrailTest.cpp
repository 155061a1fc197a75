/*
 * Drives sprite trails frame by frame in a small scene and reads back the copies they leave. The
 * fixture loads a camera with one moving sprite, plays frames of a chosen length and turns the
 * live copies into lists of numbers to compare. The later tests take the pools beneath the trails
 * on their own, then the settings resource that sizes them. Manager and pools are shared
 * instances, so a test starts from a freshly loaded scene or a pool of its own.
 */
#include "trails/SpriteTrail.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Time.h"
#include "support/Shell.h"
#include "support/TestEngine.h"
#include "trails/PoolManager.h"
#include "trails/SpriteTrailManager.h"

namespace Trail2D {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

class Trail : public testing::Test {
protected:
    static constexpr int kSourceOrder = 7;

    // The members are initialised before this body runs, so the pointers filled in by Load() are
    // not reset to null afterwards.
    Trail() { Load(); }

    // May be called again within a test: `mover` and `trail` then point into the new scene.
    void Load() {
        engine.Load([this](SceneObject& root) {
            SceneObject* view = root.CreateChild("Camera");
            view->AddComponent<Camera>()->m_OrthographicSize = 10;
            mover = view->CreateChild("Mover");
            mover->AddComponent<SpriteRenderer>(&picture)->m_SortingOrder = kSourceOrder;
            trail = mover->AddComponent<SpriteTrail>();
        });
    }

    /// One frame of that length, in which the object goes to `x`.
    void MoveTo(float x, float seconds = Time::kStep) {
        mover->SetLocalPosition({x, 0, 0});
        // A single step lasts kStep times the scale, which makes it `seconds` long. The scale goes
        // back to 1 so that later steps have their usual length.
        Time::SetScale(seconds / Time::kStep);
        engine.Step();
        Time::SetScale(1);
    }

    std::vector<TrailElement*> Copies() const { return SpriteTrailManager::instance().ElementsOf(trail); }

    template <class Read>
    std::vector<float> OfEachCopy(Read read) const {
        std::vector<float> values;
        for (const TrailElement* copy : Copies()) values.push_back(read(*copy->spriteRenderer()));
        return values;
    }
    static float X(const SpriteRenderer& copy) { return copy.Object()->Position().x; }
    static float Alpha(const SpriteRenderer& copy) { return copy.m_Color.a; }
    static float Order(const SpriteRenderer& copy) { return static_cast<float>(copy.m_SortingOrder); }
    static auto Near(std::vector<float> values) { return Pointwise(FloatNear(1e-3f), std::move(values)); }

    Texture texture;
    Sprite picture{.texture = &texture, .size = Vec2(50)};
    // Declared after the picture, so it is destroyed first, while the picture its renderers point
    // to still exists.
    TestEngine engine;
    SceneObject* mover = nullptr;
    SpriteTrail* trail = nullptr;
};

TEST_F(Trail, ALongFrameDropsCopiesAlongTheWayAndCarriesTheRestOver) {
    trail->m_Properties.overrideColor = true;
    // A copy is due every 0.1 s. At 40 units a second they fall at 4 and 8, and the last 0.05 s is
    // kept.
    MoveTo(10, 0.25f);
    EXPECT_THAT(OfEachCopy(X), Near({4, 8}));
    const std::vector<float> alphas = OfEachCopy(Alpha);
    // Born 0.1 s apart and fading over one second, the older copy is 0.1 fainter although both
    // came from the same frame.
    EXPECT_NEAR(alphas.at(1) - alphas.at(0), 0.1f, 1e-3f);

    // The 0.05 s kept from before needs 0.05 s more, half of this frame, so the copy lies halfway
    // between 10 and 20.
    MoveTo(20, 0.1f);
    EXPECT_THAT(OfEachCopy(X), Near({4, 8, 15}));
}

TEST_F(Trail, ByDistanceItCountsTheWayAndRestsWhileStanding) {
    trail->m_Properties.emitMethod = EmitMethod::Distance;
    MoveTo(0.6f);
    engine.Step(10);
    EXPECT_TRUE(Copies().empty());
    // The 0.6 covered before the rest still counts: 0.4 more completes the first unit at 1, and
    // the next is complete at 2.
    MoveTo(2.5f);
    EXPECT_THAT(OfEachCopy(X), Near({1, 2}));
}

TEST_F(Trail, StandingStillLeavesCopiesOnlyWhenTheAssetInForceAsksForIt) {
    MoveTo(0, 0.25f);
    EXPECT_TRUE(Copies().empty());

    // The asset takes precedence over the trail's own properties, which still ask for movement.
    trail->m_PropertyAsset =
        std::make_shared<TrailPropertyAsset>(TrailPropertyAsset{{.onlyWhenMoved = false}});
    MoveTo(0, 0.25f);
    // Two copies are what this frame's 0.25 s gives. Had the earlier rest been saved up, there
    // would be five.
    EXPECT_THAT(OfEachCopy(X), Near({0, 0}));

    trail->Stop();
    MoveTo(5, 0.25f);
    EXPECT_EQ(Copies().size(), 2u);
}

TEST_F(Trail, CopiesChangeColourAndSizeOverTheirLife) {
    mover->SetLocalScale(2);
    // With the trail stopped, the two copies emitted by hand are the only ones; Emit() works
    // regardless.
    trail->Stop();
    trail->Emit(
        {.overrideColor = true, .lifeColor = {1, 0, 0, 0.8f}, .overrideScale = true, .scale = {3, 1}});
    trail->Emit({.overrideColor = true,
                 .lifeColorType = LifeColorType::Gradient,
                 .lifeGradient = {{0, kBlack}, {1, kWhite}},
                 .overrideScale = true,
                 .scaleType = ScaleType::Curve,
                 .scaleCurveY = {{0, 1}, {1, 0}}});
    // Half of the one-second life passes. The first alpha falls from 0.8 to 0.4, while the second
    // copy keeps its alpha and is midway from black to white.
    MoveTo(0, 0.5f);

    EXPECT_THAT(OfEachCopy(Alpha), Near({0.4f, 1}));
    EXPECT_THAT(OfEachCopy([](const auto& copy) { return copy.m_Color.g; }), Near({0, 0.5f}));
    // Sizes multiply the object's own scale of 2: {3, 1} gives {6, 2}, and the curve, at 0.5 by
    // now, gives a height of 1.
    EXPECT_THAT(OfEachCopy([](const auto& copy) { return copy.Object()->LocalScale().x; }), Near({6, 2}));
    EXPECT_THAT(OfEachCopy([](const auto& copy) { return copy.Object()->LocalScale().y; }), Near({2, 1}));
}

TEST_F(Trail, OlderCopiesLieUnderNewerOnesAndEachIsDrawnOnce) {
    for (const float lifeTime : {1.0f, 0.2f, 1.0f}) trail->Emit({.lifeTime = lifeTime});
    engine.Step();
    EXPECT_THAT(OfEachCopy(Order), ElementsAre(kSourceOrder - 3, kSourceOrder - 2, kSourceOrder - 1));
    // Four vertices for each sprite: three copies and the object itself.
    EXPECT_EQ(engine->BuildDrawList().vertices.size(), 4u * (3 + 1));

    // Going to where the object already stands adds no copies. The middle one dies after 0.2 s,
    // and the oldest moves up from 4 to 5 to close the gap.
    MoveTo(0, 0.3f);
    EXPECT_THAT(OfEachCopy(Order), ElementsAre(kSourceOrder - 2, kSourceOrder - 1));
}

TEST_F(Trail, EverythingGoesBackToThePools) {
    const std::pair<const char*, Action> endings[] = {
        {"old age", [this] { engine.StepSeconds(1.1f); }},
        {"removal", [this] { trail->RemoveAll(); }},
        {"disabling", [this] { trail->m_RemoveTrailOnDisabled = true, trail->SetEnabled(false); }},
        {"the owner's end", [this] { mover->Destroy(), engine.StepSeconds(1.1f); }},
        {"a new scene", [this] { trail->m_RemoveTrailOnDisabled = true, Load(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        Load();
        // 0.35 s leaves room for copies at 0.1, 0.2 and 0.3 s.
        MoveTo(5, 0.35f);
        ASSERT_EQ(PoolManager::instance().spritePool.countActive(), 3);
        end();
        const PoolManager& pools = PoolManager::instance();
        EXPECT_EQ(SpriteTrailManager::instance().GetElementCount(trail), 0);
        // Loading filled the pool to this count, so fewer would mean a lost copy and more a
        // needless new one.
        EXPECT_EQ(pools.spritePool.countInactive(), PoolManager::settings().defaultPoolCount);
        EXPECT_EQ(pools.groupPool.countActive(), 0);
        EXPECT_EQ(pools.elementPool.countActive(), 0);
    }
}

TEST_F(Trail, IntervalsAndLivesOfZeroOrLessDoNoHarm) {
    // Grows through all passes, because the default properties leave no copy without movement.
    float x = 0;
    for (const float value : {0.0f, -1.0f}) {
        for (const EmitMethod method : {EmitMethod::Time, EmitMethod::Distance}) {
            trail->m_Properties = {.emitMethod = method, .emitDelay = value, .emitDistance = value};
            MoveTo(++x);
            // An interval of no length gives one copy a frame, at the object's new place.
            EXPECT_THAT(OfEachCopy(X), Near({x}));
            trail->RemoveAll();
        }
        trail->Emit({.lifeTime = value, .overrideColor = true});
        EXPECT_THAT(OfEachCopy(Alpha), ElementsAre(0));
        engine.Step();
        EXPECT_TRUE(Copies().empty());
    }
}

TEST_F(Trail, ASecondReleaseIsReportedAndChangesNothing) {
    trail->Emit();
    trail->Emit();
    const std::vector<TrailElement*> copies = Copies();
    for (TrailElement* copy : copies) trail->Remove(copy);

    testing::internal::CaptureStderr();
    // If this were accepted, the same record would be free twice and two later copies would share
    // it.
    trail->Remove(copies.front());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("already released to pool"));
    EXPECT_EQ(PoolManager::instance().elementPool.countInactive(), 2);
    EXPECT_EQ(PoolManager::instance().spritePool.countActive(), 0);
}

TEST_F(Trail, DestroyedObjectsAreNeverHandedOut) {
    ComponentPool<SpriteRenderer> pool("Copy", mover);
    pool.Prepare(3);
    // Spares are handed out from the last child backwards, so this destroys the one that is due
    // next.
    mover->Children().back()->Destroy();
    engine.Step();
    const SpriteRenderer* survivor = pool.Get();
    EXPECT_EQ(survivor->Object(), mover->Children().back());
    EXPECT_EQ(pool.countAll(), 2);

    // Ends the spares only; the copy in use stays under its parent.
    pool.DestroyAll();
    engine.Step();
    EXPECT_EQ(pool.countInactive(), 0);
    EXPECT_THAT(mover->Children(), ElementsAre(survivor->Object()));
}

// Counts the objects alive, to show when the pool ends a record. Without copying, a record has to
// stay where it was made.
struct Counted {
    static inline int live = 0;
    Counted() { ++live; }
    Counted(const Counted&) = delete;
    ~Counted() { --live; }
    int value = 0;
};

TEST(RecordPool, ClearingEndsTheFreeRecordsAndLeavesThoseInUseToComeBack) {
    {
        ObjectPool<Counted> pool;
        Counted* kept = pool.Get();
        Counted* freed = pool.Get();
        ASSERT_TRUE(pool.Release(freed));
        kept->value = 7;

        pool.Clear();
        // The record in use is no longer counted either, though it lives on with its value.
        EXPECT_EQ(pool.countAll(), 0);
        EXPECT_EQ(pool.countInactive(), 0);
        EXPECT_EQ(Counted::live, 1);
        EXPECT_EQ(kept->value, 7);

        testing::internal::CaptureStderr();
        EXPECT_FALSE(pool.Release(freed)) << "it is gone";
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("already released to pool"));
        EXPECT_TRUE(pool.Release(kept));
        EXPECT_EQ(pool.Get(), kept);
        // The returned record is reused but stays uncounted. The next Get() finds nothing free and
        // makes the one that brings the count to 1.
        EXPECT_EQ(pool.countAll(), 0);
        EXPECT_NE(pool.Get(), kept);
        EXPECT_EQ(pool.countAll(), 1);
    }
    EXPECT_EQ(Counted::live, 0) << "the pool ends what it made";
}

TEST(Settings, TheAuthoredCountSizesThePoolsAndTheDefaultsStandInForWhatIsMissing) {
    // The case without a resource has to come first, since the file written by the others stays in
    // the folder. It spells out the defaults that `{}` relies on further down.
    const std::pair<const char*, TrailSettings> cases[] = {
        {nullptr, {.dontDestroyPool = true, .hideInHierachy = true, .defaultPoolCount = 64}},
        {R"({"defaultPoolCount": 5, "hideInHierachy": false})",
         {.hideInHierachy = false, .defaultPoolCount = 5}},
        {R"({"defaultPoolCount": "5", "dontDestroyPool": 0})", {}},
        {"[5]", {}},
        {"{", {}},
    };
    ScratchFolder folder;
    TestEngine engine;
    engine.device.resources = FolderResources(folder.Path());
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text ? text : "no resource");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the scene loads.
        if (text) std::ofstream(folder / "trail_settings.json") << text;
        engine.Load([](SceneObject&) {});
        const PoolManager& pools = PoolManager::instance();
        const TrailSettings& settings = PoolManager::settings();
        EXPECT_EQ(settings.dontDestroyPool, expected.dontDestroyPool);
        EXPECT_EQ(settings.hideInHierachy, expected.hideInHierachy);
        EXPECT_EQ(settings.defaultPoolCount, expected.defaultPoolCount);
        EXPECT_EQ(pools.spritePool.countAll(), expected.defaultPoolCount);
        EXPECT_EQ(pools.spritePool.countInactive(), expected.defaultPoolCount);
    }
}

TEST(Settings, ThePackagedOnesAreRead) {
    TestEngine engine;
    engine.Load([](SceneObject&) {});
    const auto text = engine.device.resources.Read("trail_settings.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(PoolManager::instance().spritePool.countAll(), TrailSettings::Parse(*text).defaultPoolCount);
    // If both counts were equal, the check above would pass even with the file ignored.
    EXPECT_NE(TrailSettings::Parse(*text).defaultPoolCount, TrailSettings{}.defaultPoolCount);
}

}  // namespace
}  // namespace Trail2D
