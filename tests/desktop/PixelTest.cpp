/*
 * Draws small scenes off screen and reads their pixels back to check stacking, masks, clipping,
 * blending and text. Square and Label hang widgets under the interface root, and every Capture
 * builds a new draw list, so a test changes an object and captures again to see the effect. At and
 * BoundsOf both count from the middle of the screen.
 */
#include <gmock/gmock.h>

#include "desktop/OffscreenCanvas.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UISprite.h"
#include "support/TestEngine.h"

namespace {

using Rgb = Snapshot::Rgb;

constexpr Vec2 kScreen{640, 1136};
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kNone{0, 0, 0}, kInk{255, 255, 255};

/// One interface unit is one pixel.
class Pixels : public testing::Test {
protected:
    Pixels() {
        // The root has to be known before Square or Label is called, as both create their objects
        // under it.
        engine.LoadInterface([this](SceneObject& uiRoot) { root = &uiRoot; });
    }

    UISprite* Square(Rgb color, Vec3 at = Vec3(0), SceneObject* parent = nullptr) {
        auto* square =
            (parent ? parent : root)->CreateChild("square", at)->AddComponent<UISprite>("Interface", "white");
        square->m_Size = Vec2(200);
        square->m_Color = Color::Bytes(color[0], color[1], color[2]);
        return square;
    }

    UILabel* Label(std::string text, const TextStyle& style, Vec3 at = Vec3(0)) {
        return root->CreateChild("label", at)->AddComponent<UILabel>(std::move(text), style);
    }

    Snapshot Capture() { return canvas.Capture(engine->BuildDrawList()); }
    Rgb At(Vec2 point = Vec2(0)) { return Capture().At(point + kScreen / 2.0f); }

    /// What the pixels of that colour cover, from the middle of the screen.
    Rect BoundsOf(Rgb color) {
        const Snapshot snapshot = Capture();
        // The bounds start inside out, so the first matching pixel sets both corners. With no
        // match they stay that way.
        Rect bounds{kScreen, -kScreen};
        for (int y = 0; y < snapshot.height; ++y) {
            for (int x = 0; x < snapshot.width; ++x) {
                if (snapshot.At({x, y}) != color) continue;
                const Vec2 point = Vec2(x, y) - kScreen / 2.0f;
                // A pixel covers one whole unit, so its far edge is one beyond its coordinate.
                bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point + 1.0f)};
            }
        }
        return bounds;
    }

    // The engine comes before the canvas, which is built from the engine's resources and is
    // destroyed first.
    TestEngine engine;
    OffscreenCanvas canvas{kScreen, engine.device.resources};
    SceneObject* root = nullptr;
};

TEST_F(Pixels, PanelThenSortingOrderThenDepthThenHierarchyDecideWhatIsOnTop) {
    // The red values 1 to 5 are too dark to matter as colours and serve to tell the squares apart.
    UISprite* squares[] = {Square({1, 0, 0}, {0, 0, 9}), Square({2, 0, 0}, {0, 0, 5}),
                           Square({3, 0, 0}, {0, 0, -1}), Square({5, 0, 0}), Square({4, 0, 0})};
    squares[0]->Object()->AddComponent<UIPanel>(1);
    squares[1]->m_SortingOrder = 1;
    // Square 0 is the furthest away yet wins by its panel, then 1 by sorting order and 2 by depth.
    // Squares 3 and 4 tie, so the later sibling is on top. Disabling each winner uncovers the
    // next.
    for (const int top : {0, 1, 2, 4, 3}) {
        EXPECT_EQ(At()[0], std::lround(squares[top]->m_Color.r * 255));
        squares[top]->SetEnabled(false);
    }
    EXPECT_EQ(At(), kNone);
}

TEST_F(Pixels, AMaskHidesOnlyWhatItsCameraDrawsLaterAndFurtherAway) {
    // Order -2 is drawn before the mask at -1, so the blue stays visible although it lies further
    // away.
    Square(kBlue, {0, 0, 5})->m_SortingOrder = -2;
    auto* mask = root->CreateChild("mask")->AddComponent<MeshRenderer>();
    mask->m_IsMask = true;
    mask->m_SortingOrder = -1;
    // The mask covers only the left half, so -40 is behind it and 40 is beside it.
    mask->m_Mesh = {{{{-90, -90, 0}}, {{0, -90, 0}}, {{0, 90, 0}}, {{-90, 90, 0}}}, {0, 1, 2, 0, 2, 3}};
    SceneObject* piece = Square(kRed, {0, 0, 0.001f})->Object();
    EXPECT_EQ(At({-40, 0}), kBlue);
    EXPECT_EQ(At({40, 0}), kRed);

    // Just in front of the mask, the same piece is no longer hidden.
    piece->SetLocalPosition({0, 0, -0.001f});
    EXPECT_EQ(At({-40, 0}), kRed);

    SceneObject* camera = engine->Root()->CreateChild("camera");
    camera->AddComponent<Camera>();
    auto* elsewhere = camera->CreateChild("mask", {0.4f, 0, 0})->AddComponent<MeshRenderer>();
    elsewhere->m_IsMask = true;
    elsewhere->m_SortingOrder = -1;
    elsewhere->m_Mesh = mask->m_Mesh;
    elsewhere->Object()->SetLocalScale(0.001f);
    // The green square is further away than the interface's mask but belongs to another camera, so
    // that mask has no hold on it.
    Square(kGreen, {0, 0, 50}, camera);
    EXPECT_EQ(At({-40, 0}), kGreen);
}

TEST_F(Pixels, PanelsClipToThePixelAndFadeWhatIsInside) {
    auto* outer = root->CreateChild("outer", {10, 20, 0})->AddComponent<UIPanel>();
    outer->m_Clip = Rect{{-50, -30}, {60, 40}};
    auto* inner = outer->Object()->CreateChild("inner")->AddComponent<UIPanel>();
    inner->m_Clip = Rect{{0, -80}, {80, 80}};
    Square(kRed, Vec3(0), inner->Object());
    // Outer's clip, moved by {10, 20}, spans -40 to 70 across and -10 to 60 up; inner's spans 10
    // to 90 and -60 to 100. What they share is 10 to 70 by -10 to 60.
    EXPECT_EQ(BoundsOf(kRed), (Rect{{10, -10}, {70, 60}}));

    outer->m_Alpha = inner->m_Alpha = 0.5f;
    // Nested alphas multiply: a quarter of 255 is about 64.
    EXPECT_NEAR(At({30, 30})[0], 64, 1);
}

TEST_F(Pixels, AdditiveAddsLightAndTranslucentCovers) {
    Square(kRed);
    UISprite* over = Square(kGreen);
    over->m_Color.a = 0.5f;
    // Half of 255 is 127.5, so the red that is left may round either way.
    EXPECT_THAT(At(), testing::ElementsAre(testing::AnyOf(127, 128), 128, 0));
    over->m_Additive = true;
    EXPECT_EQ(At(), (Rgb{255, 128, 0}));
}

TEST_F(Pixels, CapitalsStandInTheMiddleWithAnEvenOutlineThatNeverCoversANeighbour) {
    UILabel* label = Label("HOH", {.size = 80});
    const Snapshot plain = Capture();
    const Rect fill = BoundsOf(kInk);
    EXPECT_LE(glm::length(fill.Centre()), 1.5f);

    label->m_Style.outlineWidth = 20;
    label->m_Style.outlineColor = Color::Hex(0xff0000);
    const Snapshot outlined = Capture();
    // An outline of 20 on each side adds 40 to both width and height.
    EXPECT_LE(glm::distance(BoundsOf(kRed).Size(), fill.Size() + 40.0f), 2);
    for (size_t i = 0; i < plain.pixels.size(); ++i)
        ASSERT_TRUE(plain.pixels[i] != kInk || outlined.pixels[i] == kInk);
    EXPECT_EQ(At(), kRed) << "the O's counter is closed, without a hole";
}

TEST_F(Pixels, TextAtRestIsAsCrispBetweenPixelsAsOnThem) {
    SceneObject* label = Label("Crisp", {.size = 24})->Object();
    const Snapshot onPixel = Capture();
    label->SetLocalPosition({0.4f, -0.3f, 0});
    // This capture still sees the label as just moved; only the next one finds it at rest.
    Capture();
    EXPECT_TRUE(Capture().pixels == onPixel.pixels);
}

TEST_F(Pixels, TextStaysWholeInTheFrameThatFillsTheGlyphAtlas) {
    Label("Steady", {.size = 40, .outlineWidth = 3, .outlineColor = Color::Hex(0xff0000)});
    const Snapshot before = Capture();

    // Far above the visible screen, so it takes room in the atlas without changing a pixel.
    UILabel* glutton = Label("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {.size = 190}, {0, 2000, 0});
    const uint32_t generation = GlyphAtlas::Shared().Generation();
    // Each smaller size asks for new glyphs until the atlas moves on to another generation. The
    // capture that causes this is compared as well, before the loop ends.
    for (; GlyphAtlas::Shared().Generation() == generation; --glutton->m_Style.size) {
        ASSERT_GT(glutton->m_Style.size, 100) << "the atlas never filled";
        ASSERT_TRUE(Capture().pixels == before.pixels);
    }
}

}  // namespace
