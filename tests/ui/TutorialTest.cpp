/*
 * Plays the tutorial as a new player would, in a running app, and checks that its pages can be
 * followed, read, skipped and left. Pupil starts a stage with a chosen random seed, does what the
 * current page shows with real taps and drags, and waits for the next page. The free functions at
 * the top turn masks and cells into screen areas, so that a test can tell what a page cuts out.
 * Tutorial, match and progress are shared instances of the running app, so a stage has to be
 * entered before its pages are looked at.
 */
#include <map>
#include <set>
#include <variant>

#include "autoplay/Driver.h"
#include "data/TableDataManager.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Font.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Random.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/UIMask.h"
#include "pieces/items/JellyMon.h"
#include "support/AppSession.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/widgets/Localization.h"
#include "windows/StageExit.h"

namespace {

TutorialManager& Tutorial() {
    return *TutorialManager::Instance;
}

MatchManager& Match() {
    return *MatchManager::Instance;
}

int MovesLeft() {
    return Match().m_CSD->limit_Move;
}

/// Where an area in an object's own units is on the screen.
Rect OnScreen(const SceneObject* object, Vec2 min, Vec2 max) {
    // Both corners go through the camera, and the smaller and larger coordinates are then sorted
    // out again, because a transform may swap them.
    const auto point = [&](Vec2 local) {
        return GameManager::Instance->m_uICamera->WorldToScreen(
            object->WorldTransform().Apply(Vec3(local, 0)));
    };
    return {glm::min(point(min), point(max)), glm::max(point(min), point(max))};
}

bool Overlap(Rect a, Rect b) {
    // Strict comparisons: areas that merely share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::vector<Rect> CutOuts() {
    std::vector<Rect> areas;
    for (const UIMask* mask : Tutorial().Root->GetComponentsInChildren<UIMask>()) {
        // A mask's area starts at its object's origin and extends by its size, unlike the sprites
        // further down, which are centred on theirs.
        if (mask->IsLive()) areas.push_back(OnScreen(mask->Object(), Vec2(0), mask->size));
    }
    return areas;
}

std::vector<Board*> CellsIn(Rect area) {
    std::vector<Board*> cells;
    for (Board* cell : Match().m_ListBoard) {
        // A cell counts when its screen point lies in the area, so one that is merely touched at
        // the edge is left out.
        if (area.Contains(Driver::ScreenPoint({cell->X, cell->Y}))) cells.push_back(cell);
    }
    return cells;
}

/// A new player with the packaged stages, who does what the pages show.
class Pupil : public AppSession {
public:
    explicit Pupil(ScreenShape shape = {}) : AppSession(shape) {
        // No ads, the tutorial switched on and the first stage chosen, all before Launch(), which
        // starts the app with these options.
        services.ads.isServing = false;
        options.useTutorial = true;
        options.startStage = 1;
        Launch();
        EXPECT_TRUE(StepUntil([] { return IsOpen(WindowIds::mission_window); }));
    }

    /// Starts a stage, and waits for its first move or page.
    void Enter(int stage, uint64_t seed = 1) {
        // The seed has to be set before the stage starts, so that the same seed gives the same
        // board.
        Random::Game = RandomStream(seed);
        Match().StartGame(stage);
        StepSeconds(0.5f);
        PressKey(Key::Back);
        EXPECT_TRUE(StepUntil([] { return Match().AcceptsInput(); }));
        // A page that has just opened gets time to arrive before anything on it is measured or
        // tapped.
        StepSeconds(kPageArrival);
    }

    /// Drags as the finger does, or taps where it rests; without a finger, presses the button.
    void Follow() {
        const TutorialInfo* page = Tutorial().CurrentInfo;
        const SceneObject* finger = Tutorial().Finger->Object()->Parent();
        // Two or more touchable cells mean a swap; with fewer, the finger marks a single place to
        // tap.
        const auto touched = std::ranges::count(page->List_MaskBoard, true, &BoardInfo::touch);
        if (!finger->IsActive()) {
            Click(Tutorial().Btn_Next);
        } else if (touched < 2) {
            Click(finger);
        } else {
            const auto [from, to] = WatchSwipe(finger);
            // A refused swap costs no move, so the count falling by exactly one shows that the
            // drag was accepted.
            const int moves = MovesLeft();
            Drag(from, to);
            EXPECT_TRUE(StepUntil([&] { return MovesLeft() == moves - 1; })) << "the swap is refused";
        }
        AwaitPageAfter(page);
    }

    void AwaitPageAfter(const TutorialInfo* page) {
        // Pages are told apart by their address in the table. The last page has to give way too,
        // or the wait runs out after 30 seconds and fails.
        EXPECT_TRUE(StepUntil([&] { return Tutorial().CurrentInfo != page && Match().AcceptsInput(); }, 30));
        StepSeconds(kPageArrival);
    }

    /// Follows the pages to the end, calling `look` on each, and returns how many there were.
    int FollowAll(const Action& look = [] {}) {
        int pages = 0;
        // A failure ends the loop as well, since a page that does not close would otherwise be
        // followed for ever.
        for (; Tutorial().isTutorial && !testing::Test::HasFailure(); ++pages) {
            SCOPED_TRACE(testing::Message() << "page " << Tutorial().CurrentInfo->m_Page);
            look();
            Follow();
        }
        return pages;
    }

    /// Feeds the stage's monster and taps it.
    JellyMon* PickUpJellyMon() {
        // The stage must have such a monster on its board, for the search result is used
        // unchecked. With several, the first cell in the list is taken.
        const auto cell = std::ranges::find(Match().m_ListBoard, ItemType::JellyMon, &Board::ItemKind);
        auto* monster = static_cast<JellyMon*>((*cell)->m_item);
        while (!monster->IsFull()) monster->EatCount();
        Click(monster->Object());
        StepSeconds(kPageArrival);
        return monster;
    }

private:
    static constexpr float kPageArrival = 0.3f;

    // Finds the swipe by watching the finger glide to its end and jump back. A leap of more than
    // 30 pixels within one step is that jump: the finger is then at the start, and the position
    // noted before it is the end.
    std::pair<Vec2, Vec2> WatchSwipe(const SceneObject* finger) {
        Vec2 last = ScreenPoint(finger);
        EXPECT_TRUE(StepUntil([&] {
            if (glm::distance(ScreenPoint(finger), last) > 30) return true;
            last = ScreenPoint(finger);
            return false;
        }));
        return {ScreenPoint(finger), last};
    }
};

void ExpectTalkBoxOnScreenAndClearOfCutOuts() {
    // Sprites are centred on their objects, hence half the size to either side. The screen is
    // checked from top to bottom only, the cut-outs in both directions.
    for (const UISprite* part : Tutorial().TalkBox->GetComponentsInChildren<UISprite>()) {
        if (!part->IsLive()) continue;
        const Rect area = OnScreen(part->Object(), -part->m_Size / 2.0f, part->m_Size / 2.0f);
        EXPECT_TRUE(area.min.y >= 0 && area.max.y <= Screen::Size().y) << part->Object()->Name();
        for (const Rect& cutOut : CutOuts()) EXPECT_FALSE(Overlap(area, cutOut)) << part->Object()->Name();
    }
}

class TutorialOnScreen : public testing::TestWithParam<int> {};
// Each test parameter is an index into this list, so the range given to the suite has to grow with
// it.
const Vec2 kScreens[] = {{640, 1136}, {640, 1422}, {852, 1136}};

TEST_P(TutorialOnScreen, EveryPageIsPlayedByDoingWhatItShows) {
    Pupil pupil({.size = kScreens[GetParam()]});
    std::map<int, int> openingPages;
    for (const TutorialInfo& page : Tutorial().List_TutoInfo)
        openingPages[page.m_Stage] += page.m_Page != TutorialInfo::kJellyMonPage;
    // Guards against a table that failed to load, with which the loop below would pass without
    // playing anything.
    ASSERT_GE(openingPages.size(), 40u);

    for (const auto& [stage, pages] : openingPages) {
        SCOPED_TRACE(testing::Message() << "stage " << stage);
        pupil.Enter(stage);
        ASSERT_EQ(pupil.FollowAll(ExpectTalkBoxOnScreenAndClearOfCutOuts), pages);
        // The board is back in the state in which the player swaps pieces.
        EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
    }

    pupil.Enter(125);
    pupil.FollowAll();
    // This page waits for the player to pick up a full monster, so the opening pages are played
    // through first.
    const JellyMon* monster = pupil.PickUpJellyMon();
    EXPECT_EQ(pupil.FollowAll(ExpectTalkBoxOnScreenAndClearOfCutOuts), 1);
    // Following the page launches the monster, which empties it; the next pick-up has to feed it
    // again.
    EXPECT_FALSE(monster->IsFull()) << "it wasn't launched";
    pupil.PickUpJellyMon();
    EXPECT_FALSE(Tutorial().isTutorial) << "only the first pick-up has a page";
}

INSTANTIATE_TEST_SUITE_P(OfEachShape, TutorialOnScreen, testing::Range(0, 3));

TEST(Tutorial, EachSwapWorksOnAnySeedAndLeavesItsPieceWhereTheNextPageShowsIt) {
    using enum ItemType;
    // The piece that the swap of each stage makes. None stands for a swap after which no piece is
    // looked for.
    const std::map<int, ItemType> kMade = {{1, None},   {2, Line_Y},  {3, Butterfly}, {4, Bomb},
                                           {5, Line_C}, {6, Rainbow}, {7, None}};
    Pupil pupil;
    for (const auto& [stage, piece] : kMade) {
        // Eight boards for each stage, so that a swap which works by luck on one of them is found
        // out.
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << ", seed " << seed);
            pupil.Enter(stage, seed);
            for (const ColorType color : Tutorial().CurrentInfo->List_Seed)
                ASSERT_TRUE(Match().m_CSD->appearColor[static_cast<int>(color) - 1]);
            pupil.Follow();
            ASSERT_TRUE(Tutorial().isTutorial);
            if (piece == None) continue;
            // The next page's first cut-out must lie on the new piece, so the piece has to be
            // where the page expects it, not just somewhere on the board.
            EXPECT_EQ(CellsIn(CutOuts().at(0)).at(0)->ItemKind(), piece);
            EXPECT_TRUE(Board::IsTutorialSeed) << "the refill was left to chance";
        }
    }
}

TEST(Tutorial, AnIntroductionCutsOutWhatItIntroduces) {
    using Thing = std::variant<PanelType, ItemType>;
    using enum PanelType;
    // clang-format off
    const std::map<int, std::vector<Thing>> kIntroduced = {
        {9, {Wafer_floor}},        {15, {Bread_Block}},       {20, {ItemType::Misson_Food1, FoodArrive}},
        {25, {Lolly_Cage}},        {30, {ItemType::Donut}},   {40, {Ice_Cage}},
        {45, {Jam}},               {50, {Stele_Hide, Stele}}, {55, {JellyBearStart}},
        {60, {Fixed_Block}},       {65, {Warp_In, Warp_Out}}, {70, {ItemType::Spiral}},
        {75, {IceCream_Block}},    {80, {ConveyerBelt}},      {85, {ItemType::TimeBomb}},
        {90, {Cracker}},           {95, {Cake_A, Cake_D}},    {100, {Bottle_Cage, ItemType::Key}},
        {105, {ItemType::Mystery}}, {110, {S_Tree}},          {115, {Creator_Food}},
        {120, {ItemType::Chameleon}}, {125, {ItemType::JellyMon}}, {130, {Ring}},
        {135, {IceCream_Creator}}, {140, {MagicColor}},       {145, {JewelTree_A, JewelTree_D}},
        {150, {ItemType::Ghost}},  {155, {Creator_Empty}}};
    // clang-format on
    const auto holds = [](Board* cell, Thing thing) {
        // Panels come from the stage's data by the cell's index, the item from the cell itself,
        // since a cell can have several panels but one item.
        const auto& panels = Match().m_CSD->panels[cell->Index()].listinfo;
        return thing == Thing(cell->ItemKind()) ||
               std::ranges::any_of(panels, [&](const PanelData& p) { return thing == Thing(p.paneltype); });
    };

    Pupil pupil;
    for (const auto& [stage, things] : kIntroduced) {
        SCOPED_TRACE(testing::Message() << "stage " << stage);
        pupil.Enter(stage);
        std::set<Thing> shown;
        for (const Rect& cutOut : CutOuts()) {
            bool showsAny = false;
            for (const Thing thing : things) {
                if (std::ranges::none_of(CellsIn(cutOut), [&](Board* c) { return holds(c, thing); }))
                    continue;
                showsAny = true;
                shown.insert(thing);
            }
            // The check runs both ways: here a cut-out without anything introduced fails, and
            // below a thing that no cut-out shows. In stage 65 both ends of the warp have to be
            // found.
            EXPECT_TRUE(showsAny);
        }
        EXPECT_EQ(shown.size(), things.size());
    }
}

TEST(Tutorial, AControlIsCutOutInItsOwnRoundedOutline) {
    struct Case {
        int stage, page;
        /// How far in from each corner of its bounds the cut-out begins, along both sides.
        float corner;
    };
    // The goal tray, the moves badge and the three boosters.
    Pupil pupil;
    for (const Case& c : {Case{1, 1, 8}, Case{1, 2, 22}, Case{8, 0, 17}, Case{11, 0, 17}, Case{14, 0, 17}}) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", page " << c.page);
        pupil.Enter(c.stage);
        const auto page = std::ranges::find_if(Tutorial().List_TutoInfo, [&](const TutorialInfo& info) {
            return info.m_Stage == c.stage && info.m_Page == c.page;
        });
        ASSERT_NE(page, Tutorial().List_TutoInfo.end());
        // Opens the page directly, without playing those before it.
        Tutorial().Tutorial_Start(*page);
        ASSERT_EQ(page->List_MaskTarget.size(), 1u);
        const Vec2 size = page->List_MaskTarget[0].bound;

        const auto masks = Tutorial().Root->GetComponentsInChildren<UIMask>();
        // Masks that the page does not use stay under the root as well, so the live one is picked
        // out.
        const auto live = std::ranges::find_if(masks, &UIMask::IsLive);
        ASSERT_NE(live, masks.end());
        const Mesh& mesh = (*live)->Object()->GetComponent<MeshRenderer>()->m_Mesh;
        EXPECT_TRUE(Covers(mesh, size / 2.0f));
        for (const Vec2 corner : {Vec2(0), Vec2(size.x, 0), Vec2(0, size.y), size}) {
            // Points from the corner to the middle: (1, 1) at the origin, (-1, 1) at the corner
            // with the full width.
            const Vec2 inward = glm::sign(size / 2.0f - corner);
            // With a corner of 8, the point 7 in along both sides must be left out, while the one
            // 9 in at half the height must be cut out. A plain rectangle fails the first, an
            // outline drawn too far in the second.
            EXPECT_FALSE(Covers(mesh, corner + inward * (c.corner - 1)));
            EXPECT_TRUE(Covers(mesh, corner + inward * Vec2(c.corner + 1, size.y / 2)));
        }
    }
}

TEST(Tutorial, EveryTextFitsTheTalkBoxInEveryLanguage) {
    constexpr float kSmallestLegible = 21;
    Pupil pupil;
    pupil.Enter(1);
    UILabel& talk = *Tutorial().m_TalkText;
    for (const std::string_view code : TableDataManager::kLanguageCodes) {
        TableDataManager::Instance->LocalTextSetting(code);
        // Labels take up the new language's font here; without it the texts would be measured in
        // the font of the language before.
        FontManager::RefreshAll(Tutorial().Root);
        UILabel& button = *Tutorial().Btn_Next->GetComponentInChildren<UILabel>();
        for (const TextId text : {TextId::TutorialNext, TextId::TutorialDone, TextId::TutorialOnlyPageDone}) {
            button.SetText(Localize(text));
            EXPECT_FALSE(button.Overflows()) << button.Text();
        }
        for (const TutorialInfo& page : Tutorial().List_TutoInfo) {
            talk.SetText(Localize(page.m_TextTableIndex));
            EXPECT_FALSE(talk.Overflows()) << talk.Text();
            // The label shrinks a long text to make it fit, so fitting alone is not enough: the
            // size it ends up with has to stay readable.
            EXPECT_GE(talk.FittedSize(), kSmallestLegible) << talk.Text();
            // A label without a font of its own draws with the default one, so that is the one
            // asked for the glyphs.
            EXPECT_TRUE((talk.m_Font ? talk.m_Font : Font::Default())->HasGlyphsFor(talk.Text()))
                << talk.Text();
        }
    }
}

TEST(Tutorial, ABoosterIsUnlockedAtItsStageForGoodAndTriedWithoutAMove) {
    Pupil pupil;
    for (int i = 0; i < kCashItemCount; ++i) {
        const int stage = Tutorial().TutorialItemUnlockStage[i];
        // One stage earlier the booster must still be covered.
        pupil.Enter(stage - 1);
        EXPECT_TRUE(Progress().CashItemCover[i]);

        pupil.Enter(stage);
        // Read after entering the stage, so that whatever the unlocking adds is already counted
        // and the pages account for exactly one booster less.
        const int boosters = Progress().MyItemCnt[i], moves = MovesLeft();
        EXPECT_EQ(pupil.FollowAll(), 2);
        EXPECT_EQ(Progress().MyItemCnt[i], boosters - 1);
        EXPECT_EQ(MovesLeft(), moves);
    }
    // A new launch starts from stored progress, so the covers stay off only if the unlocking was
    // saved.
    pupil.Launch();
    EXPECT_EQ(std::ranges::count(Progress().CashItemCover, true), 0);
}

TEST(Tutorial, ABoosterPageLeftWithoutPickingUpTheBoosterGoesOnToTheNextPage) {
    Pupil pupil;
    pupil.Enter(8);
    const TutorialInfo* pick = Tutorial().CurrentInfo;
    pupil.Click(Driver::ScreenPoint({4, 1}));
    // A fixed wait instead of AwaitPageAfter(), because no change is expected.
    pupil.StepSeconds(1);
    ASSERT_EQ(Tutorial().CurrentInfo, pick) << "a tap beside the button closes nothing";

    pupil.Click(Tutorial().Btn_Next);
    pupil.AwaitPageAfter(pick);
    ASSERT_TRUE(Tutorial().isTutorial);
    // The button leads on by one page and leaves no booster selected. Nothing is armed, then, when
    // the second press ends the tutorial.
    EXPECT_EQ(Tutorial().CurrentInfo->m_Page, pick->m_Page + 1);
    EXPECT_EQ(UI_ThreeMatch::Instance->SelectCashItem, CashItem::None);
    pupil.Click(Tutorial().Btn_Next);
    pupil.StepSeconds(1);
    EXPECT_FALSE(Tutorial().isTutorial);
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
}

TEST(Tutorial, AnEmptyBoosterOnItsPageOffersItsPackAndThePageWaitsForTheBooster) {
    Pupil pupil;
    pupil.Enter(8);
    // Takes away as many as there are, which leaves none. The button has to be told, since the
    // count is changed behind its back.
    Progress().AddBooster(CashItem::Hammer, -Progress().BoosterCount(CashItem::Hammer));
    UI_ThreeMatch::Instance->CashItemUpdate(0);
    const TutorialInfo* pick = Tutorial().CurrentInfo;
    pupil.Click(pupil.Find("C_Item1"));
    pupil.StepSeconds(1);
    ASSERT_TRUE(AppSession::IsOpen(WindowIds::item_buy_window));
    EXPECT_EQ(Tutorial().CurrentInfo, pick);

    // Exactly the price, so the purchase goes through without any coins to spare.
    Progress().MyGold = TableDataManager::Instance->PriceAt(4).value();
    pupil.Click(WindowManager::instance->GetWindow(WindowIds::item_buy_window)->Object()->Find("Buy"));
    pupil.StepSeconds(1);
    ASSERT_FALSE(AppSession::IsOpen(WindowIds::item_buy_window));
    EXPECT_EQ(Tutorial().CurrentInfo, pick);
    EXPECT_EQ(pupil.FollowAll(), 2);
    // The pages use up one booster, so the pack brought four.
    EXPECT_EQ(Progress().BoosterCount(CashItem::Hammer), 3);
}

TEST(Tutorial, OnlyTheOpenCellsCanBeTouched) {
    Pupil pupil;
    pupil.Enter(2);
    const Driver driver(pupil.GetEngine());
    for (const Board* board : Match().m_ListBoard) {
        const Cell cell{board->X, board->Y};
        // Cells without a piece are passed over: there is nothing to swap in them.
        if (!board->m_item) continue;
        EXPECT_EQ(driver.IsInReach(cell), (cell == Cell{4, 3} || cell == Cell{4, 4}));
    }
}

TEST(Tutorial, LeavingOrRestartingEndsItEvenBetweenTwoPages) {
    for (const auto exit : {StageExit::Leave, StageExit::Restart}) {
        Pupil pupil;
        pupil.Enter(1);
        // The first page is closing and the next has not come yet, which is the moment at which a
        // page still on its way could open after the exit.
        pupil.Click(Tutorial().Btn_Next);
        exit();
        const auto isShown = [] { return Tutorial().isTutorial || Tutorial().Root->IsActive(); };
        // Here running out of time is the good result: no page appears for two seconds.
        EXPECT_FALSE(pupil.StepUntil(isShown, 2));
        EXPECT_FALSE(Board::IsTutorialSeed);
    }
}

TEST(Tutorial, SkippingPutsBackWhatWasLiftedAndDoesNotCutLaterPagesShort) {
    Pupil pupil;
    pupil.Enter(2);
    pupil.Click(Tutorial().Btn_Skip);
    EXPECT_FALSE(Tutorial().isTutorial);
    const auto depthAt = [](Cell cell) { return Driver::BoardAt(cell).m_item->Object()->Position().z; };
    // The page lifts its two open cells towards the viewer. A neighbour in the same row, which was
    // not lifted, gives the depth they have to return to.
    EXPECT_FLOAT_EQ(depthAt({4, 3}), depthAt({3, 3}));
    EXPECT_FLOAT_EQ(depthAt({4, 4}), depthAt({3, 4}));

    pupil.Enter(8);
    pupil.PressKey(Key::Back);
    EXPECT_FALSE(Tutorial().isTutorial);
    const auto& buttons = UI_ThreeMatch::Instance->m_cashItemButtons;
    // The same for the booster's button, compared with the one beside it.
    EXPECT_FLOAT_EQ(buttons[0]->Position().z, buttons[1]->Position().z);

    pupil.Enter(3);
    // Both pages of the next tutorial play in full, so the skipping before has left nothing behind
    // that would end them early.
    EXPECT_EQ(pupil.FollowAll(), 2);
}

TEST(Tutorial, ADoubleTapOnTheButtonClosesOnePage) {
    Pupil pupil;
    pupil.Enter(1);
    const TutorialInfo* first = Tutorial().CurrentInfo;
    Tutorial().OnClick_Next();
    // Called directly, with no frame in between, as in a very fast double tap. If it closed two
    // pages, one would be left below instead of two.
    Tutorial().OnClick_Next();
    pupil.AwaitPageAfter(first);
    EXPECT_EQ(pupil.FollowAll(), 2);
}

}  // namespace
