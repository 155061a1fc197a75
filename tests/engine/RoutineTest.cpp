/*
 * Checks coroutine routines and delayed calls started on a probe component: how many steps a wait
 * takes, in what order things resume, and what stopping, disabling, reusing or destroying their
 * owner does to them. A routine runs up to its first wait inside StartRoutine, and later parts run
 * as the engine steps. Steps and guards write to the shared log, which shows both what ran and
 * what was unwound.
 */
#include "engine/Probe.h"
#include "engine/scene/Time.h"

namespace {

class Routines : public EngineTest {
protected:
    /// Logs when the frame that holds it is destroyed.
    struct Guard {
        Action onExit;
        ~Guard() { onExit(); }
    };

    /// Calls the steps one frame apart, the first at once.
    static Routine Co_Steps(std::vector<Action> steps) {
        // The vector is a by-value parameter and so lives in the coroutine's frame, which keeps
        // this reference valid across waits.
        for (const Action& step : steps) {
            step();
            co_await NextFrame();
        }
    }

    // Only the innermost level waits. The guard is declared first, so "exit" follows "done" on a
    // normal finish and appears alone when the frame is destroyed during a wait.
    Routine Co_Nested(int depth, float seconds) {
        const Guard guard{Logs(fmt::format("exit{}", depth))};
        if (depth > 0) co_await Co_Nested(depth - 1, seconds);
        if (depth == 0 && seconds > 0) co_await Seconds(seconds);
        log.push_back(fmt::format("done{}", depth));
    }

    Probe* probe = Add("p");
};

TEST_F(Routines, AWaitTakesExactlyItsStepsHoweverLongTheGameHasRun) {
    // Runs the clock up to about 3,333 s first, where rounding in a float total would show.
    engine.Step(200'000);
    // Waits round up to whole steps: 0.11 s is 6.6 steps and takes 7, and zero still takes one.
    // Yet 0.1f, a hair above a tenth, must stay at 6. At scale 2 a second passes in 30 steps.
    for (const auto& [seconds, scale, steps] : {std::tuple(0.0f, 1.0f, 1),
                                                {0.1f, 1, 6},
                                                {0.3f, 1, 18},
                                                {0.11f, 1, 7},
                                                {10, 1, 600},
                                                {1, 2, 30},
                                                {1, 0.5f, 120}}) {
        Time::SetScale(scale);
        const int64_t start = Time::Frame();
        const RoutineHandle call = probe->Invoke(seconds, [] {});
        ASSERT_TRUE(engine.StepUntil([&] { return !call.IsRunning(); }, 20));
        EXPECT_EQ(Time::Frame() - start, steps) << seconds << " s at scale " << scale;
    }
}

TEST_F(Routines, NestedOnesRunAsOneAndCostNoFrame) {
    probe->StartRoutine(Co_Nested(2, 0));
    // No step has run yet, so all three levels finished within StartRoutine.
    EXPECT_EQ(Taken(), "done0 exit0 done1 exit1 done2 exit2");
    probe->StartRoutine(Co_Nested(1, 0.1f));
    engine.Step(5);
    EXPECT_EQ(Taken(), "");
    engine.Step();
    EXPECT_EQ(Taken(), "done0 exit0 done1 exit1");
}

TEST_F(Routines, StoppingUnwindsANestFromTheInside) {
    probe->StartRoutine(Co_Nested(2, 0.1f)).Stop();
    // Runs well past the 0.1 s wait to show that no level resumes to log "done".
    engine.StepSeconds(1);
    EXPECT_EQ(Taken(), "exit0 exit1 exit2");
}

TEST_F(Routines, OneThatEndsItselfRunsToItsNextWaitAndNoFurther) {
    SceneObject* object = probe->Object();
    const Action reuse = [=] {
        object->SetActive(false);
        object->SetActive(true);
    };
    // Destroying the object comes last because the probe goes with it.
    const Action endings[] = {[&] { probe->StopAllRoutines(); }, reuse, [=] { object->Destroy(); }};
    for (const Action& end : endings) {
        int reached = 0;
        const Action endThenCount = [&] {
            end();
            reached = 1;
        };
        // The empty first step puts the ending into a resumed routine. A count of 1 shows that the
        // code after end() still ran, and that the step after the next wait did not.
        probe->StartRoutine(Co_Steps({[] {}, endThenCount, [&] { reached = 2; }}));
        engine.Step(4);
        EXPECT_EQ(reached, 1);
    }
}

TEST_F(Routines, OneStartedForTheNextUseSurvivesTheOneThatStartedIt) {
    const Action reuse = [this] {
        probe->Object()->SetActive(false);
        probe->Object()->SetActive(true);
        probe->StartRoutine(Co_Steps({Logs("new1"), Logs("new2")}));
    };
    // The replacement logs "new1" at once, inside the old routine's own step; "old" must never
    // follow.
    probe->StartRoutine(Co_Steps({[] {}, reuse, Logs("old")}));
    engine.Step();
    EXPECT_EQ(Taken(), "p.Disable p.Enable new1");
    engine.Step(3);
    EXPECT_EQ(Taken(), "new2");
}

TEST_F(Routines, OneMayStopTheRoutineThatIsStartingIt) {
    const Action startInner = [this] {
        // The inner routine stops both while the outer is still inside StartRoutine. Control must
        // still come back to log "returned", after which neither goes past its wait.
        probe->StartRoutine(Co_Steps({[this] { probe->StopAllRoutines(); }, Logs("inner")}));
        log.emplace_back("returned");
    };
    probe->StartRoutine(Co_Steps({startInner, Logs("outer")}));
    engine.Step(3);
    EXPECT_EQ(Taken(), "returned");
}

TEST_F(Routines, ThoseDueTogetherRunInStartingOrderUnlessStoppedMeanwhile) {
    RoutineHandle victim;
    // Captured by reference, as the handle is assigned two calls later.
    probe->Invoke(0.1f, [&] { victim.Stop(); });
    probe->Invoke(0.1f, Logs("first"));
    victim = probe->Invoke(0.1f, Logs("victim"));
    // 0.09 s is 5.4 steps and rounds up to 6, the same step as the others, so it runs last despite
    // the shorter delay.
    probe->Invoke(0.09f, Logs("second"));
    engine.Step(6);
    EXPECT_EQ(Taken(), "first second");
}

TEST_F(Routines, AStaleHandleStopsNothing) {
    RoutineHandle stale = probe->Invoke(0, [] {});
    engine.Step();
    probe->Invoke(0, Logs("successor"));
    EXPECT_FALSE(stale.IsRunning());
    // The finished call's handle must not cancel the successor, which is still pending.
    stale.Stop();
    engine.Step();
    EXPECT_EQ(Taken(), "successor");
}

TEST_F(Routines, RoutinesAndDelayedCallsAreStoppedApartAndOutliveDisabling) {
    probe->Invoke(0, Logs("call"));
    probe->StartRoutine(Co_Steps({[] {}, Logs("stopped")}));
    // Stops the routine but leaves the delayed call; CancelInvokes below does the reverse. Both
    // survivors run on a disabled component.
    probe->StopAllRoutines();
    probe->SetEnabled(false);
    engine.Step();
    probe->Invoke(0, Logs("cancelled"));
    probe->StartRoutine(Co_Steps({[] {}, Logs("routine")}));
    probe->CancelInvokes();
    engine.Step();
    EXPECT_EQ(Taken(), "p.Disable call routine");
}

TEST_F(Routines, NothingStartsUnderAnInactiveParent) {
    root->SetActive(false);
    // A started routine would log "ran" at once. Its absence after root is active again shows that
    // the start was dropped, not postponed.
    EXPECT_FALSE(probe->StartRoutine(Co_Steps({Logs("ran")})).IsRunning());
    root->SetActive(true);
    engine.Step(2);
    EXPECT_EQ(Taken(), "p.Disable p.Enable");
}

}  // namespace
