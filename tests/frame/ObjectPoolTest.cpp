/*
 * Takes copies from an ObjectPool and gives them back by hand, by timer, at the end of a clip or
 * all at once. The fixture loads a scene with one pool. Take puts a copy under the scene's root,
 * and a returned copy is switched off and moved under the pool.
 */
#include <gtest/gtest.h>

#include "engine/motion/Animator.h"
#include "frame/ObjectPool.h"
#include "frame/Restore.h"
#include "match/Board.h"
#include "support/TestEngine.h"

namespace {

class Pool : public testing::Test {
protected:
    Pool() {
        test.Load([this](SceneObject& root) { pool = root.CreateChild("Pool")->AddComponent<ObjectPool>(); });
    }

    SceneObject* Take(const TemplatePtr& recipe) { return pool->GetObject(recipe, test->Root()); }

    TestEngine test;
    ObjectPool* pool = nullptr;
    const TemplatePtr plain = MakeTemplate("Plain", [](SceneObject&) {});
};

// The pool made by the first Take makes CreatePool return false. The returned copy is handed out
// again with its scale of 0.1 set back to 1, while the other copy is still in use.
TEST_F(Pool, GrowsOnlyWhenNoCopyIsFree) {
    SceneObject* first = Take(plain);
    EXPECT_NE(Take(plain), first);
    EXPECT_FALSE(pool->CreatePool(plain, 5));
    first->SetLocalScale(0.1f);
    pool->Restore(first);
    EXPECT_EQ(pool->Object()->Children(), std::vector{first});
    EXPECT_EQ(Take(plain), first);
    EXPECT_EQ(first->LocalScale(), Vec2(1));
}

TEST_F(Pool, ADestroyedCopyIsNeverHandedOut) {
    // With 0 steps the destroyed copy is still waiting for the end of a step, with 1 it is already
    // gone. Neither may be picked.
    for (int steps : {0, 1}) {
        Take(plain)->Destroy();
        test.Step(steps);
        const Ref<SceneObject> next = Take(plain);
        test.Step();
        EXPECT_TRUE(next && next->IsActiveInHierarchy());
    }
}

// The piece lies under a cell that carries a Board. Restoring takes the piece out and leaves the
// cell switched on.
TEST_F(Pool, RestoringAllLeavesTheCells) {
    SceneObject* cell = Take(MakeTemplate("Cell", [](SceneObject& root) { root.AddComponent<Board>(); }));
    const SceneObject* piece = pool->GetObject(plain, cell);
    pool->Restore_All();
    EXPECT_TRUE(cell->IsActive());
    EXPECT_FALSE(piece->IsActive());
    EXPECT_EQ(piece->Parent(), pool->Object());
}

TEST_F(Pool, ATimedReturnBelongsToOneUse) {
    const TemplatePtr effect =
        MakeTemplate("Effect", [](SceneObject& root) { root.AddComponent<EffectRestore>(1); });
    SceneObject* copy = Take(effect);
    test.StepSeconds(0.8f);
    // Ends the first use at 0.8 of its 1 second. If its timer ran on, it would return the second
    // use after 0.2 seconds.
    pool->Restore(copy);
    Take(effect);
    test.StepSeconds(0.8f);
    // The new time counts from this call and replaces what was left: the copy is still out after
    // 1.9 seconds and back after 2.1.
    copy->GetComponent<BaseRestore>()->SetRestoreTime(2);
    test.StepSeconds(1.9f);
    EXPECT_TRUE(copy->IsActive());
    test.StepSeconds(0.2f);
    EXPECT_FALSE(copy->IsActive());
}

TEST_F(Pool, AnAnimatedCopyReturnsWhenItsClipEnds) {
    const SceneObject* copy = Take(MakeTemplate("Clip", [](SceneObject& root) {
        root.AddComponent<Animator>()->AddState("Once", 0.5f);
        root.AddComponent<AnimatorRestore>();
    }));
    // The clip lasts 0.5 seconds, so the copy is checked at 0.45 and again at 0.55.
    test.StepSeconds(0.45f);
    EXPECT_TRUE(copy->IsActive());
    test.StepSeconds(0.1f);
    EXPECT_FALSE(copy->IsActive());
}

}  // namespace
