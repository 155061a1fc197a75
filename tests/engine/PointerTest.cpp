/*
 * Checks which object a screen point picks, and how presses, moves, releases and wheel turns
 * become hook calls or scrolling. Targets are probes with a square collider that log the hooks
 * they get, and input goes through the test engine to whatever lies under the pointer. The
 * scrolling tests add a view over the whole screen whose rows compete with it for the same finger.
 * Scroll positions run from 0 to the view's maximum and grow as the finger moves up.
 */
#include <set>

#include "engine/Probe.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UIWrapContent.h"

namespace {

// Half of the 640 by 1136 interface, where an object at the local origin of root appears.
constexpr Vec2 kMiddle{320, 568};

class Pointer : public EngineTest {
protected:
    // The collider reaches 50 units to each side of the object's position. Add clears the log, so
    // create targets before the input whose entries matter.
    Probe* Target(const std::string& name, Vec3 at = Vec3(0), SceneObject* parent = nullptr) {
        Probe* probe = Add(name, parent);
        probe->Object()->SetLocalPosition(at);
        probe->Object()->AddComponent<Collider>(Vec2(100));
        return probe;
    }

    // An empty string stands for no hit.
    std::string Picked(Vec2 point = kMiddle) {
        const SceneObject* picked = engine->Pick(point);
        return picked ? picked->Name() : "";
    }
};

TEST_F(Pointer, DepthThenCameraThenPanelThenSortingOrderThenHierarchyDecide) {
    Target("near", {0, 0, -1});
    Target("panel")->Object()->AddComponent<UIPanel>(1);
    Target("sorted")->Object()->AddComponent<SpriteRenderer>()->m_SortingOrder = 1;
    Target("earlier");
    Target("later");
    SceneObject* camera = engine->Root()->CreateChild("camera");
    camera->AddComponent<Camera>();
    Target("second camera", Vec3(0), camera);

    for (const char* expected : {"near", "second camera", "panel", "sorted", "later", "earlier"}) {
        // Must be an ASSERT: the next line dereferences the picked object, then disables its
        // collider so that the next rank comes to the top.
        ASSERT_EQ(Picked(), expected);
        engine->Pick(kMiddle)->GetComponent<Collider>()->SetEnabled(false);
    }
    EXPECT_EQ(Picked(), "");
}

TEST_F(Pointer, PickingFollowsTransformsAndClips) {
    SceneObject* object = Target("t")->Object();
    // Scaled to 300 by 100 and turned upright, the box reaches 150 up and 50 sideways, so 140
    // above hits and 60 beside misses. The 200 unit clip then cuts at 100.
    object->SetLocalScale({-3, 1});
    object->SetLocalRotation(90);
    EXPECT_EQ(Picked(kMiddle + Vec2(0, 140)), "t");
    EXPECT_EQ(Picked(kMiddle + Vec2(60, 0)), "");
    root->AddComponent<UIPanel>()->m_Clip = Rect::Around({}, Vec2(200));
    EXPECT_EQ(Picked(kMiddle + Vec2(0, 140)), "");
    object->SetLocalScale(0);
    EXPECT_EQ(Picked(), "");
}

TEST_F(Pointer, OnlyAReleaseOverThePressedObjectInTheSameUseClicks) {
    SceneObject* object = Target("t")->Object();
    const Action reuse = [=] {
        object->SetActive(false);
        object->SetActive(true);
    };
    // The cases share one object in turn, so the one that destroys it stands last.
    const std::pair<Action, const char*> cases[] = {
        {[] {}, "t.Press t.Release t.Click"},
        {[&] {
             engine.Move({10, 10});
         },
         "t.Press t.Release"},
        {[&] { engine.SetBackground(true); }, "t.Press t.Release"},
        {[&] { engine->Post({.kind = InputEvent::Kind::PointerDown, .button = PointerButton::Right}); },
         "t.Press t.Release t.Click"},
        {reuse, "t.Press t.Disable t.Enable"},
        {[=] { object->Destroy(); }, "t.Press t.Disable t.Destroy"},
    };
    for (const auto& [meanwhile, expected] : cases) {
        engine.Press(kMiddle);
        meanwhile();
        engine.Release();
        EXPECT_EQ(Taken(), expected);
    }
}

TEST_F(Pointer, AClickThatReusesItsObjectDoesNotReachTheNextUse) {
    Probe* first = Target("first");
    // Added directly rather than through Add, so its waking stays in the log; hence the checks
    // look for single entries instead of comparing the whole.
    first->Object()->AddComponent<Probe>(log, "second");
    first->on["Click"] = [=] {
        first->Object()->SetActive(false);
        first->Object()->SetActive(true);
    };
    engine.Click(kMiddle);
    EXPECT_THAT(log, testing::Contains("first.Click"));
    EXPECT_THAT(log, testing::Not(testing::Contains("second.Click")));
}

TEST_F(Pointer, AFastSwipeEntersEverythingOnItsWayInOrder) {
    // Created out of order, so the expected a, b, c can come only from the path. The single move
    // jumps past b and c and ends beyond both. Probes don't log Enter by default, so the reaction
    // logs the bare name.
    for (const auto& [name, x] : {std::pair("c", 200), {"a", 0}, {"b", 100}})
        Target(name, {x, 0, 0})->on["Enter"] = Logs(name);
    engine.Press(kMiddle);
    engine.Move(kMiddle + Vec2(300, 0));
    EXPECT_EQ(Taken(), "a a.Press b c");
}

class Scrolling : public Pointer {
protected:
    // The view member is initialized before this body runs.
    Scrolling() {
        view->Object()->AddComponent<Collider>(Vec2(640, 1136));
        view->m_Content = view->Object()->CreateChild("content");
        view->m_MaxScroll = 5000;
    }

    UIScrollView* view = root->CreateChild("view")->AddComponent<UIScrollView>();
};

TEST_F(Scrolling, ATapClicksARowButADragScrollsInstead) {
    Target("row", Vec3(0), view->m_Content);
    engine.Drag(kMiddle, kMiddle + Vec2(0, 5));
    EXPECT_EQ(Taken(), "row.Press row.Release row.Click");
    EXPECT_EQ(view->Scroll(), 0);

    engine.Press(kMiddle);
    // Each move is shorter than the 5 pixel drag that passed for a tap above, so the distance has
    // to count from the press.
    for (int pixels = 1; pixels <= 200; ++pixels) engine.Move(kMiddle + Vec2(0, pixels));
    engine.StepSeconds(0.5f);
    engine.Release();
    engine.StepSeconds(1);
    EXPECT_EQ(Taken(), "row.Press row.Release");
    EXPECT_NEAR(view->Scroll(), 200, 15) << "a finger that rested leaves no glide";
}

TEST_F(Scrolling, AFlingGlidesEvenWhileTheGameIsFrozenAndATouchStopsIt) {
    Time::SetScale(0);
    engine.Drag(kMiddle, kMiddle + Vec2(0, 200));
    engine.Step(10);
    // The finger covered just 200, so anything beyond that is glide.
    EXPECT_GT(view->Scroll(), 400);
    engine.Press(kMiddle);
    const float stoppedAt = view->Scroll();
    engine.Step(10);
    EXPECT_EQ(view->Scroll(), stoppedAt);
}

TEST_F(Scrolling, ItComesToRestExactlyOnEitherEnd) {
    // Pulls the content past its lower end; the wheel below overshoots the upper one. Both ends
    // are compared exactly, so settling merely close by fails.
    engine.Drag(kMiddle, kMiddle - Vec2(0, 500));
    EXPECT_LT(view->Scroll(), 0);
    engine.StepSeconds(2);
    EXPECT_EQ(view->Scroll(), 0);
    engine.Wheel(kMiddle, -200);
    engine.StepSeconds(3);
    EXPECT_EQ(view->Scroll(), 5000);
}

TEST_F(Scrolling, ADisabledViewStaysPutAndLeavesPressesToItsRows) {
    Target("row", Vec3(0), view->m_Content);
    view->SetEnabled(false);
    // 40 units stay within the row's 50, so the release is still over it and clicks.
    engine.Drag(kMiddle, kMiddle + Vec2(0, 40));
    engine.Wheel(kMiddle, -3);
    view->SetEnabled(true);
    engine.Step(10);
    EXPECT_EQ(view->Scroll(), 0);
    EXPECT_EQ(Taken(), "row.Press row.Release row.Click");
}

TEST_F(Scrolling, RecycledRowsCoverTheViewAndAreBoundOnlyWhenTheyMove) {
    std::map<const SceneObject*, int> bound;
    int bindings = 0;
    for (int i = 0; i < 5; ++i) view->m_Content->CreateChild("row");
    auto* list = view->m_Content->AddComponent<UIWrapContent>();
    list->minIndex = -50;
    list->onInitializeItem = [&](SceneObject* row, int, int realIndex) {
        // Real indices run from 0 down to minIndex; negated, they number the rows from 0 to 50.
        bound[row] = -realIndex;
        ++bindings;
    };

    // Five rows lie around scroll / 100, held within 0 to 50: 300 gives rows 1 to 5, 5000 gives 46
    // to 50. Going on to 4700 needs 45 to 49, so a single row is bound anew.
    for (const auto& [scroll, firstRow, newBindings] :
         {std::tuple(0.0f, 0, 5), {300, 1, 1}, {310, 1, 0}, {5000, 46, 5}, {4700, 45, 1}, {-50, 0, 5}}) {
        view->SetScroll(scroll);
        engine.Step();
        std::set<int> rows;
        for (const auto& [row, index] : bound) {
            EXPECT_EQ(row->LocalPosition().y, -100.0f * static_cast<float>(index));
            // Stored relative to the first expected row, and in a set, so a duplicate or a gap
            // breaks the 0 to 4 match.
            rows.insert(index - firstRow);
        }
        EXPECT_THAT(rows, testing::ElementsAre(0, 1, 2, 3, 4)) << "at " << scroll;
        EXPECT_EQ(std::exchange(bindings, 0), newBindings) << "at " << scroll;
    }
}

}  // namespace
