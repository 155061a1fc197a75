/*
 * Builds one stage that holds each kind of panel spanning several cells, then checks what the
 * stage's text form keeps and what the parser refuses. Tests change a stage in place with Put,
 * PutBelt and Remove, turn it into text with Serialize and hand that to ParseStage through
 * FaultOf, so the rules are tested on text, as for a stored stage. Cells are numbered along rows
 * of nine, 0 to 80. Within a cell, listinfo is a stack: what is put last is what Remove takes off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/DataManager.h"

using testing::HasSubstr;
using enum PanelType;

namespace {

using Dir = ConveyerBeltDir;
using Part = ConveyerBeltType;

void Put(Stage& stage, int cell, PanelType type, int defence = 1, int value = 0) {
    stage.panels[cell].listinfo.push_back({type, defence, value});
}

void PutBelt(Stage& stage, int cell, ConveyerBeltInfo belt) {
    // The belt's directions and number travel as text in addData; the numeric fields keep their
    // defaults.
    stage.panels[cell].listinfo.push_back({.paneltype = ConveyerBelt, .addData = belt.ToText()});
}

void Remove(Stage& stage, int cell) {
    // The cell must hold a panel, since pop_back on an empty list is undefined.
    stage.panels[cell].listinfo.pop_back();
}

/// One of everything that spans cells: cake at 9, jewel tree at 11, stele at 13, an open belt from 36, a
/// closed one at 40, and a warp from 72 to 8.
Stage RichStage() {
    Stage stage;
    stage.colors.fill(ColorType::Rnd);
    stage.appearColor = {true, true, true, true};
    // Every cell gets its floor first, so a later Remove takes the special panel and leaves the
    // floor.
    for (int cell = 0; cell < MatchDefine::CellCount; ++cell) Put(stage, cell, Default_Full, -1);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Quarters 0 to 3 give offsets 0, 1, 9 and 10, so the cake fills cells 9, 10, 18 and 19.
        // The casts below need the four parts to have consecutive values.
        const int offset = quarter % 2 + 9 * (quarter / 2);
        Put(stage, 9 + offset, static_cast<PanelType>(static_cast<int>(Cake_A) + quarter), 3);
        Put(stage, 11 + offset, static_cast<PanelType>(static_cast<int>(JewelTree_A) + quarter));
        // All four cells name the same anchor, 13, as their value.
        Put(stage, 13 + offset, Stele, static_cast<int>(SteleType::Stele_2X2), 13);
    }
    // The last number is the same in each part of a belt and ties them together. This one runs
    // right from 36 to 37, then down to 46.
    PutBelt(stage, 36, {Part::Start, Dir::Left, Dir::Right, 36});
    PutBelt(stage, 37, {Part::Mid, Dir::Left, Dir::Bottom, 36});
    PutBelt(stage, 46, {Part::End, Dir::Top, Dir::Bottom, 36});
    // The loop 40, 41, 50, 49 leads back into 40, so it has neither a start nor an end.
    PutBelt(stage, 40, {Part::Mid, Dir::Bottom, Dir::Right, 40});
    PutBelt(stage, 41, {Part::Mid, Dir::Left, Dir::Bottom, 40});
    PutBelt(stage, 50, {Part::Mid, Dir::Top, Dir::Left, 40});
    PutBelt(stage, 49, {Part::Mid, Dir::Right, Dir::Top, 40});
    // The shared value 5 pairs the entrance with its exit.
    Put(stage, 72, Warp_In, 1, 5);
    Put(stage, 8, Warp_Out, 1, 5);
    return stage;
}

// An empty result means that the stage was accepted.
std::string FaultOf(const std::string& text) {
    std::string reason;
    return DataManager::ParseStage(text, &reason) ? "" : reason;
}

TEST(StageRecord, SurvivesItsText) {
    Stage stage = RichStage();
    stage.CreateGravity();
    stage.DropDirs[3] = {DROP_DIR::L, DROP_DIR::List};
    // This is more than 32 bits can hold, so a narrowing on the way through the text would show.
    stage.scoreStar3 = 1LL << 40;
    stage.KeySpawnLineY[4] = false;
    stage.missionInfo = {{MissionType::Food, MissionKind::Parfait, 2}};
    const std::string text = DataManager::Serialize(stage);
    EXPECT_EQ(DataManager::Deserialize<Stage>(text), stage);
    EXPECT_THAT(text, testing::StartsWith("{\n\t\"DropDirs\": [\n\t\t[\"U\"],\n"));
    EXPECT_THAT(text,
                testing::EndsWith("\n\t\"JewelTreeItemColor\": [\"Rnd\", \"Rnd\", \"Rnd\", \"Rnd\"]\n}"));
}

TEST(StageRecord, MissingAndNullMembersAndEmptyRowSpawnLinesKeepTheirDefaults) {
    // As a stage without gravity of its own may store its rows.
    Stage stage = DataManager::Deserialize<Stage>(
                      R"({"foodSpawnLineY": null, "KeySpawnLineY": [], "limit_Move": 7, "x": 1})")
                      .value();
    EXPECT_EQ(stage, Stage{.limit_Move = 7});

    stage.KeySpawnLine[2] = true;
    stage.KeySpawnLineY[5] = false;
    // Without gravity the false entry in KeySpawnLineY is ignored; once isUseGravity is set, the
    // same call is refused.
    EXPECT_TRUE(stage.MaySpawnAt(ItemType::Key, 2, 5));
    EXPECT_FALSE(stage.MaySpawnAt(ItemType::Normal, 2, 5));
    stage.isUseGravity = true;
    EXPECT_FALSE(stage.MaySpawnAt(ItemType::Key, 2, 5));
}

TEST(StageRecord, BadTextIsRefusedWithItsPlace) {
    // The whole reason is compared, path included. An empty KeySpawnLine is a fault, although an
    // empty KeySpawnLineY is not.
    for (const auto& [text, reason] :
         {std::pair("{", "not valid JSON"),
          {R"({"items": ["Normal"]})", "items: expected 81 entries, found 1"},
          {R"({"missionInfo": [{"kind": "Pink"}]})", R"(missionInfo[0].kind: unknown name "Pink")"},
          {R"({"DropDirs": [["U"], null]})", "DropDirs[1]: expected an array"},
          {R"({"KeySpawnLine": []})", "KeySpawnLine: expected 9 entries, found 0"},
          {R"({"limit_Move": 3000000000})", "limit_Move: the number is too large"}}) {
        EXPECT_EQ(FaultOf(text), reason);
    }
}

TEST(StageRecord, WhatWouldBreakTheGameIsRefused) {
    // Each entry pairs a part of the expected reason with a single change that spoils an otherwise
    // sound stage.
    const std::pair<const char*, void (*)(Stage&)> kCases[] = {
        {"DropDirs", [](Stage& s) { s.isUseGravity = true; }},
        {"no drop direction",
         [](Stage& s) {
             s.CreateGravity();
             s.DropDirs[4] = {DROP_DIR::List};
         }},
        {"focus", [](Stage& s) { s.focus = {81}; }},
        {"three colours",
         [](Stage& s) {
             s.appearColor = {true, true};
         }},
        {"no real kind", [](Stage& s) { s.items[0] = ItemType::CondItem_Last; }},
        {"needs a colour", [](Stage& s) { s.colors[0] = ColorType::None; }},
        {"JewelTreeItem", [](Stage& s) { s.JewelTreeItemColor[1] = ColorType::None; }},
        {"colour of its Ring", [](Stage& s) { Put(s, 0, Ring, 8); }},
        {"colour of its Cracker", [](Stage& s) { Put(s, 0, Cracker, 0); }},
        {"lacks its Cake_D", [](Stage& s) { Remove(s, 19); }},
        {"lacks its JewelTree_A", [](Stage& s) { Remove(s, 11); }},
        {"lacks its Cake_B",
         [](Stage& s) {
             // Cells 62 and 63 follow each other in number, but 62 ends one row and 63 begins the
             // next, so they can't be the two halves of a cake's top.
             Put(s, 62, Cake_A);
             Put(s, 63, Cake_B);
         }},
        {"anchor is out of range", [](Stage& s) { Put(s, 0, Stele, 1, 99); }},
        {"doesn't cover", [](Stage& s) { Put(s, 0, Stele, 3, 13); }},
        {"stele is incomplete", [](Stage& s) { Remove(s, 23); }},
        {"off the grid", [](Stage& s) { Put(s, 80, Stele, 1, 80); }},
        {"leads nowhere", [](Stage& s) { Remove(s, 37); }},
        {"no belt leads into", [](Stage& s) { Remove(s, 36); }},
        {"one start and one end",
         [](Stage& s) {
             Remove(s, 46);
             // The directions still join up; only the number differs, which leaves belt 36 without
             // an end.
             PutBelt(s, 46, {Part::End, Dir::Top, Dir::Bottom, 1});
         }},
        {"description", [](Stage& s) { Put(s, 0, ConveyerBelt); }},
        {"no Warp_Out", [](Stage& s) { Remove(s, 8); }},
        {"twice", [](Stage& s) { Put(s, 72, Warp_In, 1, 5); }},
        {"no food",
         [](Stage& s) {
             s.missionInfo = {{MissionType::Food, MissionKind::Red, 1}};
         }},
    };
    for (const auto& [reason, spoil] : kCases) {
        Stage stage = RichStage();
        spoil(stage);
        EXPECT_THAT(FaultOf(DataManager::Serialize(stage)), HasSubstr(reason));
    }
}

TEST(StageRecord, WhatIsOnlyOddIsAccepted) {
    Stage stage = RichStage();
    stage.colors[9] = ColorType::None;  // Under the cake, where no piece is made.
    stage.items[0] = ItemType::Rainbow;
    // A Rainbow may go without a colour, whereas the cell's former item may not.
    stage.colors[0] = ColorType::None;
    stage.panels[1].listinfo.clear();
    Put(stage, 2, Warp_Out, 1, 77);
    stage.CreateGravity();
    // Repeating the call must leave the directions as valid as calling it once.
    stage.CreateGravity();
    EXPECT_EQ(FaultOf(DataManager::Serialize(stage)), "");
}

TEST(NamedEnums, StepThroughGapsAndAroundTheEnds) {
    EXPECT_EQ(Extensions::Next(Dir::Bottom), Dir::Left);
    EXPECT_EQ(Extensions::Before(Dir::Left), Dir::Bottom);
    // The next named value is taken, not the next number, so unnamed numbers are stepped over, as
    // is the start from 0 below.
    EXPECT_EQ(Extensions::Next(Lolly_Cage), Fixed_Block);
    EXPECT_EQ(Extensions::Next(static_cast<PanelType>(0)), JellyBearStart);
    EXPECT_EQ(FromName<PanelType>("Creator_Food"), static_cast<PanelType>(-20));
}

}  // namespace
