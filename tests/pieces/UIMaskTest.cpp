/*
 * Checks a mask both as an area that catches presses and as the mesh that is drawn. The first test
 * asks the engine what lies under a screen point, the second asks which points the built mesh
 * covers. A field changed on a finished mask is followed by Build before the result is read.
 */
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
    // Taken once, before the reshape, so later offsets still count from the old corner.
    const Vec2 origin = TestEngine::ScreenPoint(mask->Object());
    const auto covers = [&](Vec2 offset) { return engine->Pick(origin + offset) == mask->Object(); };
    EXPECT_TRUE(covers({90, 40}));
    EXPECT_FALSE(covers({-10, 40}));

    // The edges move from 0 and 100 to -20 and 70, so the quad is 90 wide.
    mask->ReshapeBounds({-20, 0}, {-30, 0});
    EXPECT_TRUE(covers({-10, 40}));
    EXPECT_FALSE(covers({90, 40}));
    EXPECT_EQ(mask->Object()->GetComponent<MeshRenderer>()->m_Mesh.vertices.back().position,
              Vec3(90, 50, -1));

    mask->createBoxCollider = false;
    mask->Build();
    EXPECT_FALSE(covers({-10, 40}));
}

TEST(UIMask, RoundedCornersLeaveTheCornersOfItsQuadOpen) {
    TestEngine engine;
    UIMask* mask = nullptr;
    engine.LoadInterface([&](SceneObject& root) {
        mask = root.CreateChild("Mask")->AddComponent<UIMask>();
        mask->size = {100, 50};
        mask->cornerRadius = 20;
        mask->Build();
    });
    const Mesh& mesh = mask->Object()->GetComponent<MeshRenderer>()->m_Mesh;
    for (const Vec2 point :
         {Vec2(50, 25), Vec2(1, 25), Vec2(99, 25), Vec2(50, 1), Vec2(50, 49), Vec2(7, 7), Vec2(93, 43)})
        EXPECT_TRUE(Covers(mesh, point)) << point.x << ", " << point.y;
    // The corner's arc is centred on (20, 20). (4, 4) is about 22.6 away, beyond the radius of 20,
    // while (7, 7) is about 18.4 away.
    for (const Vec2 point : {Vec2(1, 1), Vec2(99, 1), Vec2(1, 49), Vec2(99, 49), Vec2(4, 4)})
        EXPECT_FALSE(Covers(mesh, point)) << point.x << ", " << point.y;
    for (const MeshVertex& vertex : mesh.vertices) EXPECT_EQ(vertex.position.z, -1);

    mask->cornerRadius = 80;
    mask->Build();
    EXPECT_TRUE(Covers(mesh, {50, 25}));
    EXPECT_TRUE(Covers(mesh, {3, 25})) << "a radius beyond half the height makes round ends";
    EXPECT_FALSE(Covers(mesh, {8, 4}));
}
