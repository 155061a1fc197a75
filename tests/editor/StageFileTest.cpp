/*
 * Follows a stage through the editor's file: opening, editing, saving and playing it, with
 * missing, broken, misspelt and unwritable files among the cases. Most tests write a serialized
 * stage, open it in an EditorSession and compare what Saved reads back, or the text of the file
 * where it must stay untouched. The play tests go on into the real match scene and wait until it
 * accepts input before they look at it. Comparisons with shipped stages go through Meaning, which
 * evens out the members that have no effect.
 */
#include <gmock/gmock.h>

#include <regex>

#include "autoplay/StageLayout.h"
#include "editor/EditorSession.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UIToggle.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/panels/ConveyerBeltPanel.h"
#include "windows/GameContinueWindow.h"
#include "windows/GameResultWindow.h"

namespace {

using testing::HasSubstr;
using enum PanelType;

// Pointers to the members that hold a spawn line by rows. Those from kSpawnFields are added in a
// loop, so a new entry there is covered without a change here.
std::vector<SpawnLine Stage::*> RowSpawnLines() {
    std::vector<SpawnLine Stage::*> rows = {&Stage::defaultSpawnLineY, &Stage::foodSpawnLineY};
    for (const SpawnFields& fields : kSpawnFields) rows.push_back(fields.rows);
    return rows;
}

/// Without the differences that the game can't tell.
Stage Meaning(Stage stage) {
    // A stage may leave its directions out, and is given them here as CreateGravity makes them, so
    // that it compares equal to one that spells them out.
    if (stage.DropDirs.empty()) stage.CreateGravity();
    if (stage.isUseGravity) return stage;
    // Without gravity the rows have no effect, so they are all set to the same value. With gravity
    // they count, and the stage is returned before this.
    for (SpawnLine Stage::*rows : RowSpawnLines()) stage.*rows = Stage::kEveryRow;
    return stage;
}

TEST(EditorFile, OpeningAndSavingLeavesEveryShippedStageAsItWas) {
    EditorSession session;
    for (int number = 1; number <= kStageCount; ++number) {
        SCOPED_TRACE(number);
        const std::unique_ptr<Stage> shipped = DataManager::LoadStage(number);
        ASSERT_TRUE(shipped);
        // Whatever its number, each shipped stage is written to the one file that this session
        // edits.
        session.Write(DataManager::Serialize(*shipped));
        session.Reopen();
        EXPECT_TRUE(Meaning(session.Saved()) == Meaning(*shipped));

        // The cells hold all of it too: painting a direction that it has already writes each of them back.
        for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
            // The first mark of the cell is painted again. That changes nothing in the stage but
            // makes the editor write the cell's panels, piece and colour anew.
            const DROP_DIR shown = session.Record().DropDirs[cell].front();
            session.Editor().GetEBoard(cell)->Paint(*CompManager::GetDropComp(shown));
        }
        const Stage rewritten = session.Saved();
        // Compared directly and not through Meaning: these parts must be the same to the last
        // value.
        EXPECT_TRUE(rewritten.panels == shipped->panels);
        EXPECT_EQ(rewritten.items, shipped->items);
        EXPECT_EQ(rewritten.colors, shipped->colors);
    }
}

TEST(EditorFile, AMissingStageOpensBlankAndIsNotSaved) {
    EditorSession session;
    EXPECT_FALSE(session.FileText());
    EXPECT_THAT(session.Status(), HasSubstr("not saved"));

    // A blank stage from the editor differs from PlainStage in these limits, which start at zero.
    Stage expected = PlainStage(4);
    expected.limit_Move = 0;
    expected.scoreStar1 = expected.scoreStar2 = expected.scoreStar3 = 0;
    EXPECT_TRUE(session.Saved() == expected);
}

TEST(EditorFile, AFileThatDoesNotParseIsReportedAndLeftAlone) {
    // Valid JSON with text where a number belongs, so the status can name the member at fault.
    const std::string broken = R"({"limit_Move": "many"})";
    EditorSession session(broken);
    EXPECT_THAT(session.Status(), HasSubstr("limit_Move"));
    // New stands between the two saves because a blank record must not lift the ban: saving it
    // would overwrite a file that the author may still want to mend.
    for (const char* button : {"Save", "New", "Save", "Play"}) {
        session.Click(session.Find(button));
        EXPECT_TRUE(session.ShowsFailure()) << button;
    }
    // Gives a change of scene that Play might have asked for the time to happen, before the
    // scene's name is checked.
    session.Step();
    EXPECT_EQ(session->SceneName(), kEditorScene);
    EXPECT_EQ(session.FileText(), broken);
}

TEST(EditorFile, OpeningNamesTheMembersThatAStageDoesNotHave) {
    const std::string text = DataManager::Serialize(PlainStage(5));
    const auto misspelt = [&](const std::vector<std::pair<std::string, std::string>>& changes) {
        std::string changed = text;
        // Changes the first place where the text occurs, so "defence" is altered in the first
        // panel of the first cell only. A text that isn't found makes replace throw, so a case
        // can't pass without its change.
        for (const auto& [from, to] : changes) changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    // The second case with a wrong "defense" has five unknown members: four are named and the last
    // is counted as "1 more". One unknown member gives "leaves it out", several give "leaves them
    // out".
    const struct {
        std::string text, status;
    } cases[] = {
        {text, "Opened A/1.txt"},
        {misspelt({{"\"limit_Move\"", "\"limit_move\""}}),
         "Opened A/1.txt, but a stage has no limit_move: saving leaves it out"},
        {misspelt({{"\"defence\"", "\"defense\""}, {"{", "{\"a\": 1, \"b\": 2, \"c\": 3, \"d\": 4,"}}),
         "Opened A/1.txt, but a stage has no panels[0].listinfo[0].defense, a, b, c and 1 more: saving "
         "leaves "
         "them out"},
        {misspelt({{"\"defence\"", "\"defense\""}}),
         "Opened A/1.txt, but a stage has no panels[0].listinfo[0].defense: saving leaves it out"},
    };
    for (const auto& [file, status] : cases) {
        EditorSession session(file);
        EXPECT_EQ(session.Status(), status);
        // Members that would be lost make the status a failure, though the stage itself did open.
        EXPECT_EQ(session.ShowsFailure(), file != text) << status;
    }

    // The first edit says no more of them; each save does again.
    EditorSession session(misspelt({{"\"limit_Move\"", "\"limit_move\""}}));
    session.Select(PanelType::Bread_Block);
    session.Paint(40);
    EXPECT_EQ(session.Status(), "Changes not saved yet");
    for (int save = 0; save < 2; ++save) {
        // A save leaves the unknown member out of the file, yet the second save must say so again.
        session.Click(session.Find("Save"));
        EXPECT_EQ(session.Status(), "Saved A/1.txt without limit_move, which a stage doesn't have");
        EXPECT_TRUE(session.ShowsFailure());
    }
    // A new stage has nothing to do with the old file's members, so its save is reported as a
    // plain success.
    session.Click(session.Find("New"));
    session.Click(session.Find("Save"));
    EXPECT_EQ(session.Status(), "Saved A/1.txt");
}

TEST(EditorFile, AClickBeforeTheStageIsOpenedSavesNothing) {
    const std::string text = DataManager::Serialize(PlainStage(5));
    EditorSession session(text);
    const Vec2 save = session.ScreenPoint(session.Find("Save"));
    // The click is queued without a step, so it is handled while Reopen brings up the scene. If
    // Save worked before the stage is read, it would replace the file with a record that isn't the
    // author's.
    session->Post({.kind = InputEvent::Kind::PointerDown, .position = save});
    session->Post({.kind = InputEvent::Kind::PointerUp, .position = save});
    session.Reopen();
    EXPECT_EQ(session.FileText(), text);
}

TEST(EditorFile, NewBlanksOnlyTheRecord) {
    Stage stage = PlainStage(5);
    AddCake(stage, {0, 0});
    const std::string text = DataManager::Serialize(stage);
    EditorSession session(text);
    // New does not touch the file. The cake is gone from it only after Saved at the end has
    // clicked Save.
    session.Click(session.Find("New"));
    EXPECT_EQ(session.Describe(0), "Default_Full / Normal");
    EXPECT_EQ(session.FileText(), text);
    EXPECT_FALSE(session.Saved().panels[0].Find(Cake_A));
}

TEST(EditorFile, RowSpawnLinesAreNullOnlyInAFileWithoutGravity) {
    EditorSession session;
    const auto toggle = [&](const char* line, const char* name) { return session.Find(line)->Find(name); };
    const UILabel& view = *session.Find("ToggleSwitch")->Find("XroY")->GetComponent<UILabel>();
    // This switch turns all nine columns on for food, and the next click turns column 8 off again;
    // the saved line further down shows eight ones and a zero.
    session.Click(toggle("AllCheckGroups", "FOOD"));
    session.Click(toggle("FoodDropSpawn", "8"));
    EXPECT_EQ(view.Text(), "X");
    // Turns the same toggles from columns to rows, so the click on "2" that follows changes a row
    // of the key line.
    session.Click(session.Find("ToggleSwitch"));
    EXPECT_EQ(view.Text(), "Y");
    session.Click(toggle("KeyDropSpawn", "2"));
    EXPECT_FALSE(session.Saved().isUseGravity);
    EXPECT_THAT(*session.FileText(), HasSubstr(R"("KeySpawnLineY": null)"));
    const std::string withoutGravity = *session.FileText();

    // A direction other than the default gives the stage gravity. The row turned off before was
    // null in the file but still in the record, and is now written.
    session.Select(CompManager::GetDropComp(DROP_DIR::L));
    session.Paint(0);
    const Stage saved = session.Saved();
    EXPECT_TRUE(saved.isUseGravity);
    EXPECT_EQ(saved.KeySpawnLineY, (SpawnLine{1, 1, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(saved.foodSpawnLine, (SpawnLine{1, 1, 1, 1, 1, 1, 1, 1, 0}));

    // That file keeps no rows, so every row is allowed again.
    session.Write(withoutGravity);
    // Opens the earlier file again, so the record's rows now come from its nulls and no longer
    // from the clicks above.
    session.Reopen();
    session.Click(session.Find("ToggleSwitch"));
    EXPECT_TRUE(toggle("KeyDropSpawn", "2")->GetComponent<UIToggle>()->IsOn());
}

TEST(EditorFile, RowSpawnLinesThatAFileLeavesOutAllowEveryRowOnceTheStageHasGravity) {
    // What a file without gravity may hold in place of its rows. A missing column keeps its pieces out.
    const std::pair<const char*, const char*> kForms[] = {
        {R"x((\n\t"\w+SpawnLineY": )[^\n]*,)x", "$1null,"},
        {R"x((\n\t"\w+SpawnLineY": )[^\n]*,)x", "$1[],"},
        {R"x(\n\t"(\w+SpawnLineY|foodSpawnLine)": [^\n]*,)x", ""},
    };
    Stage stage = PlainStage(5);
    // Filled so that a line that was kept can be told from one that was left out, which reads as
    // all zeros.
    stage.foodSpawnLine.fill(true);
    const std::string text = DataManager::Serialize(stage);
    for (const auto& [rows, replacement] : kForms) {
        SCOPED_TRACE(*replacement ? replacement : "left out");
        // The patterns rely on the serializer putting each member on a line of its own: they match
        // from a line break up to the comma that ends the line.
        EditorSession session(std::regex_replace(text, std::regex(rows), replacement));
        ASSERT_FALSE(session.ShowsFailure()) << session.Status();
        session.Select(CompManager::GetDropComp(DROP_DIR::L));
        session.Paint(40);
        const Stage saved = session.Saved();
        EXPECT_TRUE(saved.isUseGravity);
        // Null, an empty list and a missing member must all come to the same: every row allowed.
        for (SpawnLine Stage::*line : RowSpawnLines()) EXPECT_EQ(saved.*line, Stage::kEveryRow);
        EXPECT_EQ(saved.defaultSpawnLine, stage.defaultSpawnLine);
        EXPECT_EQ(saved.foodSpawnLine, *replacement ? stage.foodSpawnLine : SpawnLine{});
    }
}

TEST(EditorFile, AFailedSaveIsShownAndKeepsTheOldFile) {
    const std::string text = DataManager::Serialize(PlainStage(5));
    EditorSession session(text);
    // In the way of the draft, whoever runs the test.
    std::filesystem::create_directories(session.Path() + ".tmp/occupied");
    for (const char* button : {"Save", "Play"}) {
        // Makes the record differ from the file, so a save that got through in spite of the folder
        // would change the text compared at the end.
        session.Click(session.Find("New"));
        session.Click(session.Find(button));
        session.Step();
        ASSERT_EQ(session->SceneName(), kEditorScene);
        EXPECT_TRUE(session.ShowsFailure()) << button;
    }
    EXPECT_EQ(session.FileText(), text);
}

TEST(EditorFile, WorkInProgressIsSavedButNotPlayed) {
    EditorSession session;
    session.Select(Warp_In);
    session.Paint(10);
    session.Click(session.Find("Play"));
    session.Step();
    ASSERT_EQ(session->SceneName(), kEditorScene);
    // Cell 10 is at 1,1, as 10 = 1 * 9 + 1. The message names the place as well as what is
    // missing.
    EXPECT_THAT(session.Status(), HasSubstr("cell 1,1: the Warp_In has no Warp_Out"));

    // Shows that Play had saved the stage before it refused to run it.
    session.Reopen();
    EXPECT_EQ(session.Describe(10), "Default_Full Warp_In / Normal");
}

TEST(EditorFile, WhatThePaletteLacksSurvivesAnEditOfItsCell) {
    Stage stage = PlainStage(5);
    // Defence 9, and an entry and an exit in one cell, are values that an edit could easily bring
    // back to those of the palette.
    stage.panels[0].listinfo = {{Default_Full, -1}, {Ice_Cage, 9}, {Warp_In, -1, 4}, {Warp_Out, -1, 4}};
    stage.items[0] = ItemType::Donut;
    stage.colors[0] = ColorType::GREEN;
    EditorSession session(DataManager::Serialize(stage));
    EXPECT_TRUE(session.Saved() == stage);

    session.Select(Jam);
    session.Paint(0);
    // The Jam belongs right above the base, so it is put in second place; the panels above it must
    // keep their values and their order.
    stage.panels[0].listinfo.insert(stage.panels[0].listinfo.begin() + 1, {Jam, 1});
    EXPECT_TRUE(session.Saved() == stage);
}

TEST(EditorPlay, RunsTheSavedFileUprightAndReturnsWhenTheStageIsLeft) {
    Stage stage = PlainStage(5);
    stage.limit_Move = 77;
    AddGoal(stage, MissionKind::Red, 500);
    EditorSession session(DataManager::Serialize(stage));
    // The second round shows that the editor is usable again after a trial. It paints another
    // cell, so bread left over from the first can't pass for its own.
    for (int trial = 0; trial < 2; ++trial) {
        session.Select(Bread_Block, 2);
        session.Paint(trial);
        session.Click(session.Find("Play"));
        ASSERT_TRUE(session.StepUntil(
            [] { return MatchManager::Instance && MatchManager::Instance->AcceptsInput(); }));
        EXPECT_EQ(MatchManager::Instance->m_CSD->limit_Move, 77);
        // The bread was painted just before Play, without a click on Save, so finding it here
        // shows that Play saves first.
        EXPECT_TRUE(MatchManager::Instance->m_CSD->panels[trial].Find(Bread_Block));
        // The editor's screen is wide and the game's is upright, so the shape has to change on the
        // way in and back on the way out.
        EXPECT_LT(Screen::Size().x, Screen::Size().y);

        session.PressKey(Key::Back);
        session.StepSeconds(1);
        ASSERT_TRUE(session.IsOpen(WindowIds::pause_window));
        session.Click(session.Find("Quit"));
        ASSERT_TRUE(session.StepUntil([&] { return session->SceneName() == kEditorScene; }));
        EXPECT_EQ(Screen::Size(), kEditorShape);
        // Also shows that the edit made before the trial is still there after the return.
        EXPECT_EQ(session.Describe(trial), "Default_Full Bread_Block / None");
    }
}

/// A belt part's picture: its sprite, how far it is turned and whether it is turned over.
struct BeltLook {
    std::string sprite;
    float angle;
    float scaleY;

    // Compares the angles exactly, so -270 and 90 would count as different though they look the
    // same.
    bool operator==(const BeltLook&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const BeltLook& look) {
        return out << look.sprite << " at " << look.angle << " scaled " << look.scaleY;
    }
};

BeltLook LookOf(const Sprite* sprite, const SceneObject& picture) {
    // A picture without a sprite gets an empty name, so it shows up as a difference instead of a
    // crash.
    return {sprite ? sprite->name : "", picture.LocalRotation(), picture.LocalScale().y};
}

TEST(EditorPlay, DrawsTheEndsOfABeltAsTheTrialDoes) {
    using enum ConveyerBeltDir;
    constexpr Cell kStart{1, 1}, kEnd{2, 1};
    const BeltLook straight{"panel_belt_straight", 0, 1};
    const auto corner = [](float angle, bool isMirrored) {
        return BeltLook{"panel_belt_corner", angle, isMirrored ? -1.0f : 1.0f};
    };
    // The Start runs into the End on its right; their open sides turn. The corner is drawn from the left to
    // the bottom, and it is mirrored wherever it doesn't leave by the side before the one it came in by: that
    // takes in a part that leaves by its own entry.
    const struct {
        ConveyerBeltDir open;
        BeltLook start, end;
    } cases[] = {
        {Left, straight, corner(0, true)},
        {Top, corner(-90, true), corner(0, true)},
        {Right, corner(-180, true), straight},
        {Bottom, corner(-270, false), corner(0, false)},
    };
    // With the open side at the Bottom, for example, the End runs from Left to Bottom, which is
    // the corner just as it is drawn: angle 0, not mirrored. The Start runs from Bottom to Right
    // and needs the same corner turned by -270. With the open side at the Left, the Start runs
    // straight through, while the End leaves where it came in and gets the mirrored corner.
    for (const auto& [open, start, end] : cases) {
        SCOPED_TRACE(NameOf(open));
        Stage stage = PlainStage(5);
        AddGoal(stage, MissionKind::Red, 500);
        // A belt's number is the index of its first cell, and both parts must carry it to count as
        // one belt.
        const int number = kStart.Index();
        AddPanel(
            stage, kStart,
            {ConveyerBelt, -1, 0, ConveyerBeltInfo{ConveyerBeltType::Start, open, Right, number}.ToText()});
        AddPanel(stage, kEnd,
                 {ConveyerBelt, -1, 0, ConveyerBeltInfo{ConveyerBeltType::End, Left, open, number}.ToText()});
        EditorSession session(DataManager::Serialize(stage));
        const auto inEditor = [&](Cell cell) {
            const UISprite& image = *session.Editor().GetEBoard(cell.Index())->BPanel_Img;
            return LookOf(image.m_Sprite, *image.Object());
        };
        EXPECT_EQ(inEditor(kStart), start);
        EXPECT_EQ(inEditor(kEnd), end);

        session.Click(session.Find("Play"));
        ASSERT_TRUE(session.StepUntil(
            [] { return MatchManager::Instance && MatchManager::Instance->AcceptsInput(); }));
        const auto inTrial = [](Cell cell) {
            const auto belt =
                std::ranges::find(Board::ListConveyerBeltPanel, cell.Index(),
                                  [](const ConveyerBeltPanel* part) { return part->m_Board->Index(); });
            // Gives a look that matches no case, so a belt missing from the match is reported as a
            // plain difference.
            if (belt == Board::ListConveyerBeltPanel.end()) return BeltLook{"no belt", 0, 0};
            const SpriteRenderer& picture = *(*belt)->m_SpriteRender;
            return LookOf(picture.m_Sprite, *picture.Object());
        };
        EXPECT_EQ(inTrial(kStart), start);
        EXPECT_EQ(inTrial(kEnd), end);
    }
}

TEST(EditorPlay, AStageBeyondTheMapPlaysUnderItsOwnNumberAndKeepsItsResultsApart) {
    // The first number past the map with some distance, so that results written to the map's last
    // stage by mistake can be noticed below.
    constexpr int kBeyond = kStageCount + 5;
    for (const bool wins : {true, false}) {
        SCOPED_TRACE(wins ? "won" : "lost");
        Stage stage = PlainStage(5);
        AddGoal(stage, MissionKind::Red, 500);
        EditorSession session(DataManager::Serialize(stage), kBeyond);
        session.Click(session.Find("Play"));
        ASSERT_TRUE(session.StepUntil(
            [] { return MatchManager::Instance && MatchManager::Instance->AcceptsInput(); }));
        MatchManager& match = *MatchManager::Instance;
        // Both outcomes are forced and not played out: a win by setting the state, a loss by
        // taking the moves away and having the mission checked.
        if (wins) {
            match.SetMatchState(MatchState::GameClear);
        } else {
            match.m_CSD->limit_Move = 0;
            match.SetStep(StepType::Mission);
        }
        session.StepSeconds(5);

        // Written out and not built from kBeyond: it holds for 300 stages on the map, and has to
        // be changed if that number changes.
        const std::string title = "Level 305";
        if (wins) {
            ASSERT_TRUE(session.IsOpen(WindowIds::game_result_window));
            EXPECT_EQ(WindowManager::instance->GetWindow<GameResultWindow>(WindowIds::game_result_window)
                          ->m_titleTxt->Text(),
                      title);
        } else {
            ASSERT_TRUE(session.IsOpen(WindowIds::game_continue_window));
            EXPECT_EQ(WindowManager::instance->GetWindow<GameContinueWindow>(WindowIds::game_continue_window)
                          ->m_title->Text(),
                      title);
        }
        // In the second round the clear count must be 0 again, so a new session has to start
        // without the results of the one before.
        const StageSaveData results = GameData::SSD_GetData(kBeyond);
        EXPECT_EQ(results.TotalClearCnt, wins ? 1 : 0);
        EXPECT_EQ(results.FailCount, wins ? 0 : 1);
        // Nothing may be stored under the map's last stage, which is where a number cut down to
        // the map's range would end up.
        EXPECT_FALSE(GameData::SSD_Load(kStageCount));
        // Fit to go into the cloud copy, which keeps the stars of the map's stages alone.
        EXPECT_EQ(Progress().FindFault(), std::nullopt);
    }
}

}  // namespace
