/*
 * Drives tweens, sequences, the animator and frame animation through a test engine whose step is a
 * sixtieth of a second of game time at scale 1, so expected positions follow from counting steps.
 * Each test sets motion up on a scene object, steps the engine, then compares the object's state
 * or the log that callbacks write into. Taken() empties that log, so each call sees just what was
 * logged since the one before.
 */
#include "engine/Probe.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/SpriteAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"

namespace {

class Motion : public EngineTest {
protected:
    // Linear easing makes a value partway through a plain proportion of the elapsed time.
    Tween Slide(float x, float seconds) {
        return Tween::MoveLocalX(object, x, seconds).SetEase(Ease::Linear);
    }
    float X() const { return object->LocalPosition().x; }

    // The base constructor has already set root when this initializer runs.
    SceneObject* object = root->CreateChild("object");
};

TEST_F(Motion, ATweenReadsItsStartAfterItsDelayAndCompletesOnceOnItsLastStep) {
    // The delay takes 15 steps and the slide 30. Moving the object to 40 at step 10 still counts,
    // as the start is read after the delay: at step 30 the slide is half done, 40 + 60 / 2 = 70.
    // Step 44 is the last but one, step 45 completes it.
    const Tween tween = Slide(100, 0.5f).SetDelay(0.25f).OnComplete(Logs("done"));
    engine.Step(10);
    object->SetLocalPosition({40, 0, 0});
    engine.Step(20);
    EXPECT_NEAR(X(), 70, 1e-3);
    engine.Step(14);
    EXPECT_TRUE(tween.IsPlaying());
    engine.Step();
    EXPECT_EQ(X(), 100);
    EXPECT_FALSE(tween.IsPlaying());
    engine.Step(5);
    EXPECT_EQ(Taken(), "done");
}

TEST_F(Motion, LoopsPassAndEndWhereTheirTypeSays) {
    // At 1.25 s the second loop is a quarter through: Restart gives 25, Yoyo 100 - 25 and
    // Incremental 100 + 25.
    for (const auto& [type, inSecondLoop, atEnd] : {std::tuple(LoopType::Restart, 25.0f, 100.0f),
                                                    {LoopType::Yoyo, 75, 0},
                                                    {LoopType::Incremental, 125, 200}}) {
        object->SetLocalPosition(Vec3(0));
        Slide(100, 1).SetLoops(2, type);
        engine.StepSeconds(1.25f);
        EXPECT_NEAR(X(), inSecondLoop, 1e-2);
        engine.StepSeconds(1);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(Motion, ASequenceSkipsNothingWhenOneStepCoversAllItsLoops) {
    Tween::Sequence(root)
        .Append(Tween::MoveBy(object, {10, 0, 0}, 0.1f).OnComplete(Logs("moved")))
        .AppendInterval(0.1f)
        .AppendCallback(Logs("last"))
        .InsertCallback(0, Logs("first"))
        .SetLoops(2)
        .OnComplete(Logs("done"));
    // One step now lasts about 1.67 s, more than both 0.2 s loops. Parts go by start time, then by
    // order of adding, so "moved" precedes "first": both parts start at 0.
    Time::SetScale(100);
    engine.Step();
    EXPECT_EQ(Taken(), "moved first last moved first last done");
    EXPECT_EQ(X(), 20);
}

TEST_F(Motion, EachPartOfANestedSequenceStartsWhereTheOneBeforeEnded) {
    // The inner sequence goes 0 to 60 to 30 in half a second. The outer slide then runs from 30 to
    // 130 and is halfway, at 80, after one second, as is the joined scaling from 1 to 3.
    Tween::Sequence(root)
        .Append(Tween::Sequence(root).Append(Slide(60, 0.25f)).Append(Slide(30, 0.25f)))
        .Append(Slide(130, 1))
        .Join(Tween::Scale(object, 3, 1).SetEase(Ease::Linear));
    engine.StepSeconds(1);
    EXPECT_NEAR(X(), 80, 1e-2);
    EXPECT_NEAR(object->LocalScale().x, 2, 1e-3);
}

TEST_F(Motion, ACallbackThatEndsItsSequenceEndsTheRestOfIt) {
    Tween sequence;
    // The first ending captures the handle by reference because it is assigned only after the
    // callback is built. Destroying the object must come last, since the other endings need it.
    const Action endings[] = {[&] { sequence.Kill(); }, [&] { object->KillTweens(); },
                              [&] { object->Destroy(); }};
    for (const Action& end : endings) {
        sequence =
            Tween::Sequence(object).AppendCallback(end).AppendCallback(Logs("rest")).OnComplete(Logs("done"));
        engine.Step(2);
        EXPECT_EQ(Taken(), "");
    }
}

TEST_F(Motion, ASequenceLetsGoOfATargetThatIsReusedOrDestroyedButPlaysOn) {
    SceneObject* doomed = root->CreateChild("doomed");
    // The sequence belongs to root, so losing both targets at half time stops their motion but not
    // its completion.
    Tween::Sequence(root).Append(Slide(100, 1)).Join(Tween::Scale(doomed, 5, 1)).OnComplete(Logs("done"));
    engine.StepSeconds(0.5f);
    object->SetActive(false);
    object->SetActive(true);
    doomed->Destroy();
    engine.Step();
    const SceneObject* successor = root->CreateChild("successor");

    engine.StepSeconds(1);
    EXPECT_NEAR(X(), 50, 1e-2);
    EXPECT_EQ(successor->LocalScale(), Vec2(1));
    EXPECT_EQ(Taken(), "done");
}

TEST_F(Motion, ACompletionMayReuseItsObjectAndAStaleHandleKillsNothing) {
    // Reusing the object inside the completion ends the scaling due in the same step, so its entry
    // is never logged, while the slide started afterwards belongs to the new use.
    const Tween first = Slide(10, 0.1f).OnComplete([this] {
        object->SetActive(false);
        object->SetActive(true);
        Slide(20, 0.1f);
    });
    Tween::Scale(object, 2, 0.1f).OnComplete(Logs("of the old use"));
    engine.Step(7);
    Tween::Rotate(object, 90, 0.05f);
    Tween::MoveLocalY(object, 5, 0.05f);
    // This handle's tween has completed, so the kill must leave the three newer ones running.
    first.Kill();
    engine.Step(6);
    EXPECT_EQ(object->LocalPosition(), Vec3(20, 5, 0));
    EXPECT_EQ(object->LocalRotation(), 90);
    EXPECT_EQ(Taken(), "");
}

TEST_F(Motion, TurnToTakesTheShortWayRound) {
    object->SetLocalRotation(350);
    Tween::TurnTo(object, 10, 1).SetEase(Ease::Linear);
    engine.StepSeconds(0.5f);
    // Halfway from 350 to 10 is 360, or 0 once wrapped; the long way round would be at 180.
    EXPECT_NEAR(std::remainder(object->LocalRotation(), 360.0f), 0, 1e-2);
}

TEST_F(Motion, AnAnimatorRaisesEachEventOnceALoopAndFollowsItsParameters) {
    auto* animator = object->AddComponent<Animator>();
    animator->AddState("Idle", 0.5f).At(0, Logs("top")).At(0.5f, Logs("end")).Loop().When("Hit", true, "Hit");
    // Clearing the parameter keeps Idle from going straight back to Hit.
    animator->AddState("Hit", 0.1f).At(0.1f, [=] { animator->SetBool("Hit", false); }).Then("Idle");
    engine.StepSeconds(1);
    EXPECT_EQ(Taken(), "top end top end");
    animator->SetBool("Hit", true);
    engine.Step(5);
    EXPECT_EQ(animator->CurrentState(), "Hit");
    engine.Step(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(Motion, AnAnimationEventThatReusesItsObjectEndsTheClip) {
    auto* animator = object->AddComponent<Animator>();
    animator->m_IgnoreTimeScale = true;
    const Action reuse = [this] {
        object->SetActive(false);
        object->SetActive(true);
    };
    animator->AddState("Open", 1);
    // Had the old clip played on, "after" would be logged and Then would select Close again. Reuse
    // returns to Open, the first state added, whose 1 s outlasts the 20 steps.
    animator->AddState("Close", 0.1f).At(0.1f, reuse).At(0.1f, Logs("after")).Then("Close");
    animator->Play("Close");
    Time::SetScale(0);
    engine.Step(20);
    EXPECT_EQ(animator->CurrentState(), "Open");
    EXPECT_EQ(Taken(), "");
}

TEST_F(Motion, FramesWithoutLoopEndOnTheLastAndPlayAgainFromTheFirst) {
    const Sprite frames[3];
    const auto* renderer = object->AddComponent<SpriteRenderer>();
    auto* animation = object->AddComponent<SpriteAnimation>();
    animation->m_Loop = false;
    animation->SetFrames({&frames[0], &frames[1], &frames[2]});
    engine.StepSeconds(1);
    EXPECT_EQ(renderer->m_Sprite, &frames[2]);
    EXPECT_FALSE(animation->IsPlaying());
    animation->Play();
    // No step lies between Play and this check, so the first frame must show at once.
    EXPECT_EQ(renderer->m_Sprite, &frames[0]);
}

}  // namespace
