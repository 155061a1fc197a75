/*
 * Checks what painting, deleting, dragging and turning the wheel do to the editor's record, and
 * what the palette and the summary show. Most tests pick an entry, work on cells with the mouse
 * through EditorSession, and compare the record. Cells are numbered row by row, nine to a row, so
 * cell 40 is the middle of the board and the cell below another has a number higher by nine. Where
 * a layout has to be valid as a whole, FindStageFault must find nothing.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "autoplay/StageLayout.h"
#include "editor/DropEBoard.h"
#include "editor/EditorSession.h"
#include "engine/widgets/UILabel.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum ConveyerBeltDir;
using enum ConveyerBeltType;
using enum PanelType;

// Reads the last panel of the cell, so the belt must lie on top of whatever else is there; value()
// throws if its text is no belt.
ConveyerBeltInfo BeltAt(int cell) {
    return ConveyerBeltInfo::FromText(EditorSession::Record().panels[cell].listinfo.back().addData).value();
}

/// The texts that the summary's plate shows, its heading first.
std::vector<std::string> ShownSummary(EditorSession& session) {
    std::vector<std::string> texts;
    for (const UILabel* label : session.Find("TextInfo")->GetComponentsInChildren<UILabel>()) {
        // Labels that are switched off or have no text are left out, so lines without content
        // don't count as shown.
        if (label->IsEnabled() && !label->Text().empty()) texts.emplace_back(label->Text());
    }
    return texts;
}

// The expected text shows the layers in their fixed order, whatever the order of painting: a
// Warp_In painted first still ends up last. It also shows what a new kind pushes out, and that
// deleting doesn't bring it back: a Bomb covered by Bread_Block is a Normal piece once the bread
// is deleted.
TEST(EditorLayers, PaintingAndDeletingFollowTheRules) {
    // Steps on one blank cell: a kind's name paints it, and with a minus deletes it.
    const std::pair<const char*, const char*> kCases[] = {
        {"Warp_In Ice_Cage ConveyerBelt Jam Stele",
         "Default_Full Stele Jam ConveyerBelt Ice_Cage Warp_In / Normal"},
        {"Default_Empty Bread_Block", "Default_Full Bread_Block / None"},
        {"Jam Stele FoodArrive Bomb Creator_Key", "Default_Full Creator_Key / None"},
        {"Jam Stele Ice_Cage Warp_In Default_Empty", "Default_Empty / None"},
        {"Jam Bread_Block Warp_In Creator_Empty", "Creator_Empty / None"},
        {"Fixed_Block Jam", "Default_Full Fixed_Block / None"},
        {"Wafer_floor Fixed_Block", "Default_Full Fixed_Block / None"},
        {"Bread_Block Wafer_floor", "Default_Full Wafer_floor Bread_Block / None"},
        {"Jam Wafer_floor", "Default_Full Wafer_floor / Normal"},
        {"Jam MagicColor", "Default_Full MagicColor / Normal"},
        {"Stele Jam Ice_Cage Warp_In Cake_A", "Default_Full Stele Jam Cake_A / None"},
        {"Stele Jam Ice_Cage Warp_In JewelTree_A", "Default_Full JewelTree_A / None"},
        {"Bomb Lolly_Cage", "Default_Full Lolly_Cage / Bomb"},
        {"Bread_Block Bomb", "Default_Full Bread_Block / None"},
        {"Bomb Jam Default_Full", "Default_Full Jam / Normal"},
        {"Bomb Bread_Block -Bread_Block", "Default_Full / Normal"},
        {"Jam Bread_Block -Ring", "Default_Full Jam / Normal"},
        {"Bomb Ice_Cage Warp_In -FoodArrive -Lolly_Cage", "Default_Full / Bomb"},
        {"Stele Stele_Hide -Stele", "Default_Full Stele_Hide / Normal"},
        {"Jam Bomb -Default_Full", "Default_Empty / None"},
        {"Default_Empty -Default_Empty", "Default_Full / Normal"},
        {"Creator_Empty -Creator_Empty", "Default_Full / Normal"},
        {"Bomb -Donut", "Default_Full / Normal"},
    };
    EditorSession session;
    for (const auto& [steps, expected] : kCases) {
        // One session serves all the cases, so each starts from a blank stage.
        session.Editor().NewStage();
        std::istringstream words(steps);
        for (std::string word; words >> word;) {
            const bool deletes = word.starts_with('-');
            const std::string name = word.substr(deletes ? 1 : 0);
            // A word is looked up as a panel first and as a piece second. A name that is neither
            // makes value() throw, so a typing error in the table can't pass unnoticed.
            const auto panel = FromName<PanelType>(name);
            const Comp* entry = panel
                                    ? CompManager::GetLook(*panel, 1)
                                    : CompManager::GetLook(FromName<ItemType>(name).value(), ColorType::Rnd);
            session.Select(const_cast<Comp*>(entry));
            // The right button deletes the kind that is selected, so an entry is chosen for
            // deleting too.
            deletes ? session.Erase(40) : session.Paint(40);
        }
        EXPECT_EQ(session.Describe(40), expected) << steps;
    }
}

TEST(EditorLayers, BlocksAreLaidWholeOrNotAtAll) {
    struct Case {
        PanelType type;
        int defence;
        // The cells clicked in turn, and the cells that hold a part of a block at the end, in
        // rising order.
        std::vector<int> clicks, covered;
    };
    // Clicks that don't fit lay nothing. A Cake_A at 8 would leave the board on the right and one
    // at 72 at the bottom. For the Stele with defence 5, two cells wide and three high, the click
    // on 1 covers 1, 2, 10, 11, 19 and 20; the click on 9 would need 10 as well, which is taken,
    // and from 63 there are only two rows left.
    const Case kCases[] = {
        {Cake_A, 3, {70}, {70, 71, 79, 80}},
        {Cake_A, 3, {8, 72}, {}},
        {JewelTree_A, 1, {0}, {0, 1, 9, 10}},
        {Stele, 1, {7, 17}, {7, 8}},
        {Stele, 2, {71, 72}, {71, 80}},
        {Stele, 4, {7, 24}, {24, 25, 26, 33, 34, 35}},
        {Stele, 5, {1, 9, 63}, {1, 2, 10, 11, 19, 20}},
    };
    EditorSession session;
    for (const Case& test : kCases) {
        session.Editor().NewStage();
        session.Select(test.type, test.defence);
        for (int cell : test.clicks) session.Paint(cell);
        std::vector<int> covered;
        for (int cell = 0; cell < MatchDefine::CellCount; ++cell) {
            // Each cell keeps its base panel, so a second one means that a block covers it.
            if (session.Record().panels[cell].listinfo.size() > 1) covered.push_back(cell);
        }
        EXPECT_EQ(covered, test.covered) << NameOf(test.type) << test.defence;
        EXPECT_EQ(FindStageFault(session.Record()), std::nullopt);
    }
}

TEST(EditorMouse, DragsPaintAndDeleteAndControlLeavesNoPiece) {
    EditorSession session;
    session.Select(CompManager::GetItemComp(ItemType::Bomb, ColorType::BLUE));
    session.Stroke({0, 3});
    // The button is up by now, so this move must leave cell 4 as it was.
    session.Move(session.PointOf(4));
    session.Erase(1);
    session.HoldKey(Key::Control, true);
    // Without Control, deleting a piece puts back a Normal one, as in cell 1; with it, cell 2 is
    // left without any.
    session.Erase(2);

    using enum ItemType;
    EXPECT_THAT(std::span(session.Record().items).first(5), ElementsAre(Bomb, Normal, None, Bomb, Normal));
    EXPECT_EQ(session.Record().colors[3], ColorType::BLUE);
}

TEST(EditorBelt, ADragLaysItAndTheWheelTurnsOnlyItsEnds) {
    EditorSession session;
    session.Select(ConveyerBelt);
    session.Stroke({10, 11, 12, 21});
    // The belt takes its number from its first cell, 10. Its ends get a side that no neighbour
    // gives: Left for the entry of the Start, Right for the exit of the End. Cell 12 bends because
    // 21 lies below it.
    EXPECT_EQ(BeltAt(10), (ConveyerBeltInfo{Start, Left, Right, 10}));
    EXPECT_EQ(BeltAt(12), (ConveyerBeltInfo{Mid, Left, Bottom, 10}));
    EXPECT_EQ(BeltAt(21), (ConveyerBeltInfo{End, Top, Right, 10}));

    // A notch turns the open side only: the entry of the Start from Left to Bottom, and with a
    // notch the other way the exit of the End from Right to Bottom. The middle part has no open
    // side and stays as it is.
    session.Wheel(session.PointOf(10), 1);
    session.Wheel(session.PointOf(11), 1);
    session.Wheel(session.PointOf(21), -1);
    EXPECT_EQ(BeltAt(10).Dir_In, Bottom);
    EXPECT_EQ(BeltAt(11), (ConveyerBeltInfo{Mid, Left, Right, 10}));
    EXPECT_EQ(BeltAt(21).Dir_Out, Bottom);
    EXPECT_EQ(FindStageFault(session.Record()), std::nullopt);

    // A click without a drag lays a single part with the default values.
    session.Paint(50);
    EXPECT_EQ(BeltAt(50), ConveyerBeltInfo{});
}

TEST(EditorBelt, ARingClosesOnceItsEndsFaceEachOther) {
    EditorSession session;
    session.Select(ConveyerBelt);
    // This closes without the wheel: the drag ends at 40, whose exit to the Right meets cell 41,
    // and the entry of 41 on the Left meets 40. With no ends left, both become Mid.
    session.Stroke({41, 50, 49, 40});
    EXPECT_EQ(BeltAt(41).Type, Mid);
    EXPECT_EQ(BeltAt(40).Type, Mid);

    session.Stroke({0, 1, 10, 9});
    // The entry of cell 0 now faces cell 9 below, but the exit of 9 still points to the Right, so
    // the ring stays open until that is turned to the Top.
    session.Wheel(session.PointOf(0), 1);
    EXPECT_EQ(BeltAt(0).Type, Start);
    session.Wheel(session.PointOf(9), 1);
    EXPECT_EQ(BeltAt(0), (ConveyerBeltInfo{Mid, Bottom, Right, 0}));
    EXPECT_EQ(BeltAt(9), (ConveyerBeltInfo{Mid, Right, Top, 0}));
    EXPECT_EQ(FindStageFault(session.Record()), std::nullopt);
}

TEST(EditorMouse, AWarpTakesItsEntrysNumberAndControlAndTheWheelChangeIt) {
    // The numbers of the warps that the stage already holds are theirs alone.
    Stage stage = PlainStage(5);
    stage.panels[0].listinfo.push_back({Warp_In, 1, 6});
    stage.panels[9].listinfo.push_back({Warp_Out, 1, 6});
    EditorSession session(DataManager::Serialize(stage));
    // This entry is found by its name in the scene, because it differs from the other Warp_In
    // entries in the pair's number.
    session.Select(session.Find("Warp_In, pair 3")->GetComponent<PanelComp>());
    session.Paint(4);
    EXPECT_EQ(session.Record().panels[4].Find(Warp_In)->value, 3);

    session.Select(Warp_Out);
    session.Paint(5);
    const auto turn = [&](float notches) {
        session.Wheel(session.PointOf(5), notches);
        return session.Record().panels[5].Find(Warp_Out)->value;
    };
    // The warp reads 1 after a notch without Control. With Control held, a notch up makes it 2,
    // and notches down take it to 1 and to 0, where it stops.
    EXPECT_EQ(turn(1), 1);
    session.HoldKey(Key::Control, true);
    EXPECT_EQ(turn(1), 2);
    EXPECT_EQ(turn(-1), 1);
    EXPECT_EQ(turn(-1), 0);
    EXPECT_EQ(turn(-1), 0);
}

TEST(EditorMouse, MarksAddUpAndShowOnlyWithTheirEntry) {
    EditorSession session;
    const SceneObject* overlay = session.Editor().GetEBoard(3)->Drop_EBoard->Object();
    session.Select(CompManager::GetDropComp(DROP_DIR::List));
    EXPECT_TRUE(overlay->IsActive());
    // Deleting a mark puts the cell back to the single direction U; the list is not left empty.
    session.Erase(3);
    EXPECT_THAT(session.Record().DropDirs[3], ElementsAre(DROP_DIR::U));
    session.Paint(3);
    session.Select(CompManager::GetDropComp(DROP_DIR::R));
    session.Paint(3);
    // The direction R takes the place of U, while List stays beside it.
    EXPECT_THAT(session.Record().DropDirs[3], ElementsAre(DROP_DIR::R, DROP_DIR::List));

    session.Select(Default_Full, -1);
    EXPECT_FALSE(overlay->IsActive());
    // With a panel entry selected, deleting in the cell resets its marks too, though they are
    // hidden at that moment.
    session.Erase(3);
    EXPECT_THAT(session.Record().DropDirs[3], ElementsAre(DROP_DIR::U));

    session.Select(CompManager::GetEtcComp(EtcType::Focus));
    // The stroke comes back to 9, which must neither list the cell twice nor take its mark away.
    session.Stroke({9, 11, 9});
    session.Erase(10);
    EXPECT_THAT(session.Record().focus, ElementsAre(9, 11));
}

TEST(EditorPalette, ARightClickOffersTheVariantsButNotACakesQuarters) {
    EditorSession session;
    const auto groupOf = [](const Comp* entry) {
        return entry->Object()->GetComponentInParent<CompManager>();
    };
    // Clicks the group's button and tells whether its variants are open afterwards.
    const auto click = [&](const CompManager* group, PointerButton button, int clicks = 1) {
        session.Click(session.ScreenPoint(group->Object()), button, clicks);
        return group->m_Extension->IsActive();
    };
    Comp* thickBread = CompManager::GetPanelComp(Bread_Block, 4);
    const CompManager* bread = groupOf(thickBread);
    // Two right clicks leave the variants closed, one opens them.
    EXPECT_FALSE(click(bread, PointerButton::Right, 2));
    EXPECT_TRUE(click(bread, PointerButton::Right));
    // Choosing a variant selects it and closes the list.
    session.Click(thickBread->Object());
    EXPECT_EQ(session.Editor().SelectComp(), thickBread);
    EXPECT_FALSE(bread->m_Extension->IsActive());

    Comp* cake = CompManager::GetPanelComp(Cake_A, 3);
    EXPECT_FALSE(click(groupOf(cake), PointerButton::Right));
    click(groupOf(cake), PointerButton::Left);
    EXPECT_EQ(session.Editor().SelectComp(), cake);
    // A left click on the group brings back the variant chosen last, here the one with defence 4,
    // and not the group's first.
    click(bread, PointerButton::Left);
    EXPECT_EQ(session.Editor().SelectComp(), thickBread);
}

TEST(EditorPalette, HasEveryKind) {
    EditorSession session;
    // Walks through the enum's members, so a kind that is added without a palette entry fails here
    // under its name.
    for (const auto& [type, name] : kMembers<PanelType>) EXPECT_TRUE(CompManager::GetLook(type, 1)) << name;
    for (const auto& [type, name] : kMembers<ItemType>) {
        // These two values must have no look; finding one for them is an error as well.
        const bool isReal = type != ItemType::None && type != ItemType::CondItem_Last;
        EXPECT_EQ(CompManager::GetLook(type, ColorType::Rnd) != nullptr, isReal) << name;
    }
}

TEST(EditorTextInfo, CountsCellsByKindInTheOrderMet) {
    EditorSession session;
    // Each of the two blocks covers six cells, and the summary counts cells and not blocks, which
    // gives 12.
    session.Select(Stele, static_cast<int>(SteleType::Stele_2X3));
    session.Paint(0);
    session.Paint(4);
    session.Select(Bread_Block);
    session.Paint(30);
    session.Select(CompManager::GetItemComp(ItemType::Donut, ColorType::None));
    session.Paint(80);
    // Bread leaves its cell without a piece.
    EXPECT_THAT(session.Editor().Dic_TextInfo_Item,
                ElementsAre(TextInfoLine{"None", 1}, TextInfoLine{"Donut", 1}));
    EXPECT_THAT(session.Editor().Dic_TextInfo_Panel,
                ElementsAre(TextInfoLine{"Stele", 12}, TextInfoLine{"Bread_Block", 1}));
}

TEST(EditorTextInfo, IsEmptyWhileNothingIsCounted) {
    EditorSession session;
    // The heading stands alone: the base panels and Normal pieces of a blank stage are not
    // counted.
    EXPECT_THAT(ShownSummary(session), ElementsAre("On this stage"));
    session.Select(Bread_Block);
    session.Paint(30);
    // Compared in any order, since the labels are gathered from the scene's tree. The two counts
    // read the same here, so "1" has to appear twice.
    EXPECT_THAT(ShownSummary(session),
                UnorderedElementsAre("On this stage", "None", "1", "Bread_Block", "1"));
    session.Erase(30);
    EXPECT_THAT(ShownSummary(session), ElementsAre("On this stage"));
}

}  // namespace
