/*
 * Lays out strings and checks line breaks, sizes, glyph ids and reports of missing assets, then
 * draws a label at many scales. Lay runs the layout with the default font, and LinesOf turns its
 * glyphs into a count for each line. Most checks need no scene. The last one goes through a
 * UILabel and reads the engine's draw list.
 */
#include <set>

#include "engine/Probe.h"
#include "engine/device/MissingAssets.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/UILabel.h"

namespace {

class Text : public EngineTest {
protected:
    static TextLayout Lay(std::string_view text, const TextStyle& style) {
        return LayOutText(text, *Font::Default(), style);
    }

    /// How many glyphs each line has.
    static std::vector<int> LinesOf(const TextLayout& layout) {
        // Glyphs on one line share a pen height. The height is negated because y points up and the
        // map sorts upwards, so the top line comes first.
        std::map<float, int> counts;
        for (const TextLayout::Glyph& glyph : layout.glyphs) ++counts[-glyph.pen.y];
        std::vector<int> lines;
        for (const auto& [baseline, count] : counts) lines.push_back(count);
        return lines;
    }
};

// Spaces at which a line may break leave no glyph: "one two" counts 6. A written backslash and n,
// a line feed and a CR LF pair each break once. The no-break space holds the exclamation mark to
// its word and counts as a glyph. Korean breaks at the space, Chinese between characters. Five
// characters of size 30 fit into 160, but a full stop or a small kana may not begin a line, so the
// character before it moves down too.
TEST_F(Text, LinesBreakWhereEachScriptAllows) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"one two three", {6, 5}},    {"a\\nb\nc\r\nd", {1, 1, 1, 1}}, {"Bonne nuit\u00a0!", {5, 6}},
        {"가나다 라마바사", {3, 4}},  {"一二三四五六七", {5, 2}},      {"一二三四五。六", {4, 3}},
        {"一二三四チャンス", {4, 4}},
    };
    for (const auto& [text, lines] : cases) {
        // A box height of 0 sets no limit, which is why the size stays at 30.
        const TextLayout layout =
            Lay(text, {.size = 30, .box = {160, 0}, .align = TextAlign::Left, .wrap = true});
        EXPECT_EQ(LinesOf(layout), lines) << text;
        EXPECT_EQ(layout.size, 30) << text;
    }
}

// At a width of 240 the word is scaled down until it fills the box on one line. At 100 that would
// make it too small, so it is split over two lines instead.
TEST_F(Text, ALongWordShrinksAndIsSplitOnlyWhenItWouldBecomeUnreadable) {
    const TextLayout shrunk = Lay("Nutzungsbedingungen", {.size = 40, .box = {240, 200}, .wrap = true});
    EXPECT_EQ(LinesOf(shrunk).size(), 1u);
    EXPECT_NEAR(shrunk.bounds.Size().x, 240, 1);

    const TextLayout split = Lay("Nutzungsbedingungen", {.size = 40, .box = {100, 200}, .wrap = true});
    EXPECT_EQ(LinesOf(split).size(), 2u);
    EXPECT_FALSE(split.overflows);
}

TEST_F(Text, NothingLeavesItsBoxAndTooSmallABoxIsTold) {
    for (const bool wrap : {false, true}) {
        // The first entry is written as a pair so that the compiler can deduce the type of the
        // whole list.
        for (const auto& [box, overflows] :
             {std::pair(Vec2(500, 40), false), {{400, 90}, false}, {{60, 20}, true}}) {
            const TextLayout layout = Lay("Match three gems of one colour",
                                          {.size = 48, .box = box, .wrap = wrap, .outlineWidth = 4});
            // The outline sticks out on both sides and shrinks with the text. At a layout size of
            // 24 it adds 2 * 4 * 24 / 48 = 4 to the width.
            EXPECT_LE(layout.bounds.Size().x + 2 * 4 * layout.size / 48, box.x + 0.1f);
            EXPECT_LE(layout.bounds.Size().y, box.y + 0.1f);
            EXPECT_EQ(layout.overflows, overflows);
        }
    }
}

// The same code point must give different glyph ids in different languages, so the language is set
// before each layout.
TEST_F(Text, EachLanguageGetsItsOwnFormsAndCyrillicIsProportional) {
    const Font* font = Font::Load("Font/CookieRun Bold");
    const auto formIn = [font](std::string_view language) {
        Font::SetLanguage(language);
        return LayOutText("骨", *font, {}).glyphs.at(0).id;
    };
    EXPECT_NE(formIn("ja"), formIn("zh_CN"));
    EXPECT_NE(formIn("zh_TW"), formIn("zh_CN"));

    Font::SetLanguage("ru");
    EXPECT_LT(LayOutText("гг", *font, {}).bounds.Size().x,
              0.7f * LayOutText("шш", *font, {}).bounds.Size().x);
}

TEST_F(Text, BadBytesAndMissingGlyphsHarmNothing) {
    // A stray continuation byte, a three-byte sequence that is cut short, an impossible byte and a
    // lead byte at the end each become one question mark. Decoding picks up again at the z.
    EXPECT_THAT(DecodeText("a\x80\xE4\xB8z\xFF\xF0"), testing::ElementsAre('a', '?', '?', 'z', '?', '?'));
    for (const char* blank : {"", " ", "\n\n"})
        EXPECT_TRUE(Lay(blank, {.box = {9, 9}, .wrap = true}).glyphs.empty());

    EXPECT_FALSE(Font::Default()->HasGlyphsFor("aا"));
    // The letter the font lacks is left out, so three characters give two glyphs. It is met twice
    // but reported once.
    EXPECT_EQ(Lay("aاb", {}).glyphs.size(), 2u);
    EXPECT_EQ(Font::Load("Font/None"), nullptr);
    EXPECT_THAT(MissingAssets::Take(), testing::ElementsAre("glyph U+0627", "font Font/None"));
}

TEST_F(Text, AScaleTweenTakesFewRastersAndTheRestingScaleItsOwn) {
    SceneObject* object = root->CreateChild("label");
    object->AddComponent<UILabel>("Ж", TextStyle{.size = 40});
    std::set<float> rasters;
    // Returns how many screen pixels one texel covers, and notes the raster's height in texels.
    // The texture coordinates are scaled by 2048 to get texels, and one unit of y is 568 pixels.
    const auto drawAt = [&](float scale) {
        object->SetLocalScale(scale);
        const auto& corners = engine->BuildDrawList().vertices;
        const Vec2 texels = glm::abs(corners.at(2).uv - corners.at(0).uv) * 2048.0f;
        rasters.insert(texels.y);
        return (corners[2].position.y - corners[0].position.y) * 568 / texels.y;
    };
    // The scale runs from 0.3 to 2.0 in 101 frames, which may use no more than seven raster sizes.
    for (int frame = 0; frame <= 100; ++frame) drawAt(0.3f + 0.017f * static_cast<float>(frame));
    EXPECT_LE(rasters.size(), 7u);
    // Holding one scale for a few frames lets the label settle on a raster made for exactly that
    // scale.
    for (int frame = 0; frame < 5; ++frame) drawAt(1.37f);
    EXPECT_NEAR(drawAt(1.37f), 1, 1e-3) << "pixels to the texel";
}

}  // namespace
