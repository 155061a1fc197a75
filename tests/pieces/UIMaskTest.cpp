#include "pieces/UIMask.h"

#include <gtest/gtest.h>

#include "engine/draw/MeshRenderer.h"
#include "support/TestEngine.h"

TEST(UIMask, HidesAndCatchesPressesOverItsQuadAlsoAfterAReshape) {
    TestEngine engine;
    UIMask* mask = nullptr;
    engine.LoadInterface([&](SceneObject& root) {
        mask = root.CreateChild("Mask")->AddComponent<UIMask>();
        mask->size = {100, 50};
    });
    const Vec2 origin = TestEngine::ScreenPoint(mask->Object());
    const auto covers = [&](Vec2 offset) { return engine->Pick(origin + offset) == mask->Object(); };
    EXPECT_TRUE(covers({90, 40}));
    EXPECT_FALSE(covers({-10, 40}));

    mask->ReshapeBounds({-20, 0}, {-30, 0});
    EXPECT_TRUE(covers({-10, 40}));
    EXPECT_FALSE(covers({90, 40}));
    EXPECT_EQ(mask->Object()->GetComponent<MeshRenderer>()->m_Mesh.vertices.back().position,
              Vec3(90, 50, -1));

    mask->createBoxCollider = false;
    mask->Build();
    EXPECT_FALSE(covers({-10, 40}));
}
