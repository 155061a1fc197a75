/*
 * Drives the scene engine through loads, steps, presses, tweens and events, and compares the order
 * of what happened with an expected text. Probe components and the actions made by Logs append
 * words to the shared log. Taken returns those words joined by spaces and leaves the log empty, so
 * a second call shows just what came in between. What Add itself sets off does not show up in the
 * expected texts. Where setup leaves other words behind, the log is cleared by hand before the
 * part under test.
 */
#include <set>

#include "engine/Probe.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Event.h"
#include "engine/scene/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Collider.h"

namespace {

using Scene = EngineTest;

// Both parameters are taken by value because a coroutine copies them into its own frame. They
// therefore outlive the StartRoutine call that received the temporaries. The action runs once,
// when the wait is over.
Routine After(RoutineWait wait, Action call) {
    co_await wait;
    call();
}

// The hidden b wakes, but it is switched off before enabling begins, so it gets neither Enable nor
// Disable and still gets its Destroy. The copy c, made from a template during the load, takes part
// in the same rounds as a. Loading an empty scene is what unloads the first one.
TEST_F(Scene, AllAwakesComeBeforeTheFirstEnableAndAllDisablesBeforeTheFirstDestroy) {
    engine.Load([this](SceneObject& scene) {
        scene.CreateChild("a")->AddComponent<Probe>(log, "a");
        SceneObject* hidden = scene.CreateChild("b");
        hidden->AddComponent<Probe>(log, "b");
        hidden->SetActive(false);
        scene.Instantiate({"c", [this](SceneObject& copy) { copy.AddComponent<Probe>(log, "c"); }});
    });
    EXPECT_EQ(Taken(), "a.Awake b.Awake c.Awake a.Enable c.Enable");
    engine.Load([](SceneObject&) {});
    EXPECT_EQ(Taken(), "a.Disable c.Disable a.Destroy b.Destroy c.Destroy");
}

// The actions are registered in a different order from the one expected, so the result shows the
// order of the step itself and not that of registration. Destroy is called before the step, yet
// doomed.Destroy comes last, because destruction waits for the end of a step.
TEST_F(Scene, AStepRunsInItsWrittenOrder) {
    Probe* probe = Add("p");
    probe->logsFrames = true;
    probe->Object()->AddComponent<Collider>(Vec2(100));
    probe->StartRoutine(After(EndOfFrame(), Logs("end")));
    Tween::Sequence(root).AppendCallback(Logs("tween"));
    probe->StartRoutine(After(NextFrame(), Logs("routine")));
    probe->StartRoutine(After(NextPhysicsStep(), Logs("physics")));
    Add("doomed")->Object()->Destroy();
    // Drops what switching off doomed has logged, so that the text starts with the step.
    log.clear();

    // The press runs a whole step of its own. The pointer events reach p even before its Start.
    engine.Press({320, 568});
    EXPECT_EQ(Taken(),
              "p.Enter p.Press p.Start p.Fixed physics p.Update routine tween p.Late end doomed.Destroy");
}

TEST_F(Scene, AtTimeScaleZeroOnlyFramesPass) {
    Probe* probe = Add("p");
    // Takes p through its Start before frames are logged, which is why no p.Start appears below.
    engine.Step();
    probe->logsFrames = true;
    probe->Invoke(0.01f, Logs("invoke"));
    probe->StartRoutine(After(Seconds(0.01f), Logs("seconds")));
    probe->StartRoutine(After(NextPhysicsStep(), Logs("physics")));
    probe->StartRoutine(After(NextFrame(), Logs("frame")));
    Tween::Scale(root, 1, 0.01f).OnComplete(Logs("tween"));

    Time::SetScale(0);
    // Two frames pass without a physics step. The wait for the next frame ends in the first of
    // them, while the invoke, the wait in seconds and the tween stand still.
    engine.Step(2);
    EXPECT_EQ(Taken(), "p.Update frame p.Late p.Update p.Late");
    Time::SetScale(1);
    // One step at normal scale is longer than 0.01 seconds, so all that was held back finishes in
    // it.
    engine.Step();
    EXPECT_EQ(Taken(), "p.Fixed physics p.Update invoke seconds tween p.Late");
}

// The handler runs in the middle of the update round. The object switched off has had its Fixed
// call but loses Update and Late. The one switched on still owes its Start, gets it before its
// Late call, and has no Update in this step.
TEST_F(Scene, WhatAnUpdateSwitchesOffIsSkippedAndWhatItSwitchesOnStartsFirst) {
    Probe *first = Add("first"), *off = Add("off"), *on = Add("on");
    on->Object()->SetActive(false);
    engine.Step();
    off->logsFrames = on->logsFrames = true;
    first->on["Update"] = [=] {
        off->Object()->SetActive(false);
        on->Object()->SetActive(true);
    };
    log.clear();
    engine.Step();
    EXPECT_EQ(Taken(), "off.Fixed off.Disable on.Enable on.Start on.Late");
}

// Switching off and on inside Update ends one use and begins another while the round is still
// running. If the new use joined that round, the count would pass 5 or the step would not end.
TEST_F(Scene, AComponentThatIsReusedInItsOwnUpdateGetsOneUpdateAStep) {
    Probe* probe = Add("p");
    int updates = 0;
    probe->on["Update"] = [&] {
        ++updates;
        probe->Object()->SetActive(false);
        probe->Object()->SetActive(true);
    };
    engine.Step(5);
    EXPECT_EQ(updates, 5);
}

// Switching on reaches the parent before the child. The parent's handler switches the object off
// again before the child's turn, so the child must hear neither call.
TEST_F(Scene, AnObjectSwitchedOffWhileItIsSwitchedOnNeverHearsOfEither) {
    Probe* parent = Add("parent");
    Add("child", parent->Object());
    parent->Object()->SetActive(false);
    log.clear();
    parent->on["Enable"] = [=] { parent->Object()->SetActive(false); };
    parent->Object()->SetActive(true);
    EXPECT_EQ(Taken(), "parent.Enable parent.Disable");
}

// The parent is switched on again while its child has not yet heard of the switching off. The
// child's Disable still has to come before the parent's new Enable, or the two uses would overlap.
TEST_F(Scene, AnObjectReusedWhileItIsSwitchedOffEndsOneUseBeforeTheNextEverywhere) {
    Probe* parent = Add("parent");
    Add("child", parent->Object());
    parent->on["Disable"] = [=] {
        parent->on.clear();
        parent->Object()->SetActive(true);
    };
    parent->Object()->SetActive(false);
    EXPECT_EQ(Taken(), "parent.Disable child.Disable parent.Enable child.Enable");
}

TEST_F(Scene, DestroyingInAnyOrderAndFromInsideDestroysEachOnce) {
    Probe *parent = Add("parent"), *other = Add("other");
    Probe *doomed = Add("doomed", parent->Object()), *late = Add("late", parent->Object());
    // Runs during the destroying: late is already going down with its parent, and other is still
    // switched on, which is why other.Disable appears in the log.
    parent->on["Destroy"] = [=] {
        late->Object()->Destroy();
        other->Object()->Destroy();
    };
    doomed->Object()->Destroy();
    parent->Object()->Destroy();
    parent->Object()->Destroy();
    // An object marked for destruction must not come back to life. If it did, a second
    // parent.Disable would turn up in the log.
    parent->Object()->SetActive(true);
    log.clear();

    // The second step leaves room for objects whose destruction was asked for during the first.
    engine.Step(2);
    EXPECT_THAT(log, testing::UnorderedElementsAre("doomed.Destroy", "parent.Destroy", "late.Destroy",
                                                   "other.Disable", "other.Destroy"));
    EXPECT_TRUE(root->Children().empty());
    // Memory that was freed twice could be handed out twice. Two of the five new objects would
    // then share an address and the set would hold fewer than 5.
    const std::set fresh = {Add("a")->Object(), Add("b")->Object(), Add("c")->Object(), Add("d")->Object(),
                            Add("e")->Object()};
    EXPECT_EQ(fresh.size(), 5u) << "an object was freed twice";
}

// A Ref is bound to one use of a component. Switching the root off and on starts a new use, so
// firstUse turns false, although GetInAnyUse still finds the same probe. After destruction both
// ways give nothing, even though a new object lives at the old address.
TEST_F(Scene, ARefNeverReachesTheNextUseOrTheNextObject) {
    Probe* probe = Add("p");
    SceneObject* place = probe->Object();
    const Ref<Probe> firstUse = probe;
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(firstUse);
    EXPECT_EQ(firstUse.GetInAnyUse(), probe);

    const Ref<Probe> secondUse = probe;
    place->Destroy();
    engine.Step();
    // The new object has to land in the old place, otherwise the checks below would prove nothing.
    ASSERT_EQ(Add("successor")->Object(), place);
    EXPECT_FALSE(secondUse);
    EXPECT_EQ(secondUse.GetInAnyUse(), nullptr);
}

// The new parent is moved, turned, unevenly scaled and mirrored, so a conversion that skips one of
// these shifts the world position by more than the tolerance. As that parent is off, moving in
// gives Disable and moving back gives Enable.
TEST_F(Scene, ReparentingKeepsTheWorldPositionAndFollowsTheNewParentsActivity) {
    SceneObject* turned = root->CreateChild("turned", {40, 10, -2});
    turned->SetLocalRotation(90);
    turned->SetLocalScale({2, -3});
    turned->SetActive(false);
    Probe* probe = Add("p");
    probe->Object()->SetPosition({0.3f, -0.2f, 1});

    probe->Object()->SetParent(turned);
    EXPECT_LT(glm::distance(probe->Object()->Position(), Vec3(0.3f, -0.2f, 1)), 1e-5f);
    probe->Object()->SetParent(root);
    EXPECT_EQ(Taken(), "p.Disable p.Enable");
}

// The move happens inside Awake, while the scene is still loading. The second load would otherwise
// add Disable and Destroy to the text.
TEST_F(Scene, AnObjectThatMovesToThePersistentRootAsItWakesLivesOn) {
    engine.Load([this](SceneObject& scene) {
        auto* probe = scene.CreateChild("p")->AddComponent<Probe>(log, "p");
        probe->on["Awake"] = [this, probe] { probe->Object()->SetParent(engine->PersistentRoot()); };
    });
    engine.Load([](SceneObject&) {});
    EXPECT_EQ(Taken(), "p.Awake p.Enable");
}

TEST_F(Scene, UnloadingLeavesNothingOfTheSceneBehind) {
    static Probe* instance = nullptr;
    Event<> event;
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watch = held;
    // Moving held into the closure leaves the closure as sole owner. From here on the use count
    // tells how many copies of stale exist.
    const Action stale = [this, held = std::move(held)] { log.emplace_back("stale"); };

    Probe* probe = Add("p");
    probe->Publish(instance);
    probe->Invoke(0.1f, stale);
    event.Subscribe(probe, stale);
    Tween::Scale(probe->Object(), 2, 0.1f).OnComplete(stale);
    // Work that is started while the probe is being destroyed has to be dropped as well, or stale
    // would be logged in the second that follows.
    probe->on["Destroy"] = [=] {
        probe->Invoke(0.1f, stale);
        Tween::Scale(probe->Object(), 2, 0.1f).OnComplete(stale);
    };
    // The load must set the scale back to 1. At 0 the timers would stand still and the missing
    // calls would prove nothing.
    Time::SetScale(0);

    engine.Load([](SceneObject&) {});
    engine.StepSeconds(1);
    event.Raise();
    EXPECT_EQ(Taken(), "p.Disable p.Destroy");
    EXPECT_EQ(instance, nullptr);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(watch.use_count(), 1) << "a callback is still held";
}

// In the first raise b is gone before its turn and a2 is too new to be called, which leaves a1 and
// c. Subscribing a again replaces its handler and puts it at the end, so the second raise gives c
// and then a2. The running handler logs a1 after it has been replaced, so it has to stay alive
// until it returns.
TEST_F(Scene, HandlersMayChangeAnEventWhileItIsRaised) {
    Probe *a = Add("a"), *b = Add("b"), *c = Add("c");
    Event<> event;
    event.Subscribe(a, [&] {
        event.Unsubscribe(b);
        event.Subscribe(a, Logs("a2"));
        log.emplace_back("a1");
    });
    event.Subscribe(b, Logs("b"));
    event.Subscribe(c, Logs("c"));
    event.Raise();
    EXPECT_EQ(Taken(), "a1 c");
    event.Raise();
    EXPECT_EQ(Taken(), "c a2");
}

// Restarting sets the game's generator back to its seed. The visual draw in between would change
// the result if both shared one state.
TEST_F(Scene, TheSeedFixesTheGamesDrawsWhateverTheVisualOnesDo) {
    const uint64_t first = Random::Game.Next();
    engine.Restart();
    Random::Visual.Next();
    EXPECT_EQ(Random::Game.Next(), first);
}

}  // namespace
