/*
 * Runs the world map in a whole app session and checks where it opens, what can be pressed, how
 * stars and coins arrive, and whether the drawing keeps numbers and controls clear of each other.
 * Map stores a progress before the launch and then imitates a played stage: Clear() leaves behind
 * the state of a win, and Return() goes back to the map, which reacts to it. The layout tests
 * compute the largest area that a picture can hide, with its margins, pulses and hovering, and
 * compare these areas in world space. Progress, stages and windows are shared instances, so the
 * order of the steps in a test matters.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/TableDataManager.h"
#include "engine/draw/DrawList.h"
#include "engine/motion/Tweener.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UISprite.h"
#include "match/MatchManager.h"
#include "scenes/WorldMapScreen.h"
#include "support/AppSession.h"
#include "ui/BankIcon.h"
#include "ui/FreeReward.h"
#include "ui/MenuManager.h"
#include "ui/StageItemManager.h"
#include "ui/UI_WorldMap.h"
#include "ui/WorldAnimations.h"
#include "ui/WorldMapUI.h"
#include "ui/widgets/Localization.h"

using namespace std::chrono_literals;
using testing::EndsWith;

namespace {

constexpr ScreenShape kShapes[] = {{{640, 1136}}, {{640, 1422}, 60}, {{852, 1136}}};
constexpr int kGoldBoxStage = 10, kGoldBoxCoins = 150;

class Map : public AppSession {
public:
    explicit Map(int cleared, ScreenShape shape = {}) : AppSession(shape) {
        options.stageSource = StageFromRecord(*DataManager::LoadStage(1));
        // Has to come before Launch(), which reads the stored progress.
        StoreProgress(cleared);
        Launch();
    }

    static StageItemManager& Stages() { return *StageItemManager::Instance; }
    static StageItem* Button(int stage) { return Stages().FindStageToStageIndex(stage); }
    static const std::string& Coins() { return WorldMapUI::instance->MyGold->Text(); }

    /// Whether a press on the stage's button reaches it.
    bool CanPress(int stage) {
        // The button may be missing, as not every stage has one at all times. Picking at its
        // middle also fails when something else lies on top.
        return Button(stage) &&
               GetEngine().Pick(ScreenPoint(Button(stage)->Object())) == Button(stage)->Object();
    }

    static int MarkedStage() {
        const SceneObject* marker = Stages().m_MyCharacter;
        // The marker hangs from the button of its stage. Stage numbers start at 1, so 0 is free to
        // mean that no marker is shown.
        return marker->IsActiveInHierarchy() ? marker->GetComponentInParent<StageItem>()->Data()->StageNum
                                             : 0;
    }

    /// Starts the stage, and leaves behind what the result window does for a clear, but for the coins.
    void Clear(int stage, int stars) {
        Stages().PlayStage(stage);
        Step(2);
        // The manager counts from 0: playing stage 12 makes this 11.
        ASSERT_EQ(Stages().nowplaystage, stage - 1);
        Progress().SetBestStarCount(stage, stars, false);
        // Takes the best count and not the one just earned, so a replay with fewer stars rewards
        // the older, higher count.
        Stages().rewardstar = Progress().GetBestStarCount(stage);
        // A replay ends here; moving the progress back to an older stage would close the ones
        // after it.
        if (!Stages().isNewStage()) return;
        Stages().NewStageCleared();
        Progress().Set(&GameData::CurrentStage, stage);
    }

    static void Return(bool onToNextStage = false) {
        // Both flags are set on every return, so nothing remains from an earlier one. Tests that
        // need the flags untouched call EndGame() themselves.
        StageItem::isNextPlayButtonClick = UI_WorldMap::Instance->isNextLevel = onToNextStage;
        MatchManager::Instance->EndGame();
    }

    void AwaitInput() {
        ASSERT_TRUE(StepUntil([] { return GameManager::Instance->IsTouch; }));
    }
};

TEST(WorldMap, TheNewestStageIsInViewAndMarkedOnEveryScreen) {
    for (const ScreenShape& shape : kShapes) {
        for (int cleared : {0, 11, 150, 295, 299, 300}) {
            Map map(cleared, shape);
            // With all 300 cleared there is no stage 301, so the last one stays the newest.
            const int newest = std::min(cleared + 1, 300);
            // Setting the map up again on an unchanged progress must change nothing, hence the
            // repeated checks.
            for (int entry = 0; entry < 3; ++entry) {
                SCOPED_TRACE(testing::Message() << cleared << " cleared, height " << shape.size.y);
                EXPECT_TRUE(map.CanPress(newest));
                EXPECT_EQ(map.MarkedStage(), newest);
                // The space before the number matters: without it, a text for stage 11 would pass
                // for stage 1.
                EXPECT_THAT(map.Stages().m_stageText->Text(), EndsWith(" " + std::to_string(newest)));
                UI_WorldMap::Instance->MyDataSetting();
            }
        }
    }
}

TEST(WorldMap, TheNewestStagesRowIsShownThreeRowsBelowTheFirst) {
    const auto firstRowInView = [] { return Map::Stages().m_ScrollView->Scroll() / kMapRowPitch; };
    // Four stages make a row. After 16 cleared stages the newest is 17 in row 4, so row 1 comes
    // first; up to 16 the result would be below 0 and stays at 0.
    for (const auto& [cleared, firstRow] : {std::pair(0, 0), {15, 0}, {16, 1}, {150, 34}, {291, 69}}) {
        Map map(cleared);
        EXPECT_EQ(firstRowInView(), firstRow) << cleared;
    }

    Map map(300);
    Progress().Set(&GameData::CurrentStage, 50);
    Map::Stages().Init(true);
    UI_WorldMap::Instance->MyDataSetting();
    // The newest stage is now 51, in row 12, counted from 0.
    EXPECT_EQ(firstRowInView(), 12 - 3) << "all stages shown, then the progress replaced by less";
    EXPECT_TRUE(map.CanPress(51));
}

TEST(WorldMap, ScrollingBringsEveryStageWithinReach) {
    for (const ScreenShape& shape : kShapes) {
        Map map(0, shape);
        const Vec2 middle = shape.size / 2.0f;
        for (int stage = 1; stage <= 300; ++stage) {
            if (map.CanPress(stage)) continue;
            // The first stage of every second row is brought in by the wheel and the others by
            // dragging, so both ways are exercised on one journey.
            if (stage % 8 == 1) {
                map.Wheel(middle, -2);
            } else {
                map.Drag(middle, middle + Vec2(0, 250), 30);
            }
            ASSERT_TRUE(map.StepUntil([&] { return map.CanPress(stage); }, 2)) << stage;
        }
        // None of the drags was taken for a tap on a stage. The marker, on stage 1, has been left
        // far behind and is no longer shown.
        EXPECT_EQ(map.State(), GAMESTATE::WorldMap);
        EXPECT_EQ(map.MarkedStage(), 0);
    }
}

TEST(WorldMap, OnlyAnOpenStageStarts) {
    Map map(5);
    // With five cleared, stage 6 is the newest open one and 7 is still closed.
    map.Click(map.Button(7)->Object());
    EXPECT_EQ(map.State(), GAMESTATE::WorldMap);
    map.Click(map.Button(3)->Object());
    map.Step(2);
    EXPECT_EQ(MatchManager::Instance->m_StageIndex, 3);
    map.Return();
    map.StepSeconds(0.5f);
    map.Click(map.Find("WorldMap")->Find("Play"));
    map.Step(2);
    // The Play button starts the newest stage, not the one played last.
    EXPECT_EQ(MatchManager::Instance->m_StageIndex, 6);
}

TEST(WorldMap, NewStarsAppearOneByOneAndThenTheMarkerMoves) {
    Map map(11);
    map.Clear(12, 2);
    map.Return();
    map.StepSeconds(0.15f);
    // The looks come 0.15, 0.45 and 0.75 s after the return. The third still finds two stars, the
    // marker in its old place and input blocked; at 1.05 s the marker has moved.
    for (int shown : {1, 2, 2}) {
        EXPECT_EQ(map.Button(12)->Data()->StarCount, shown);
        EXPECT_EQ(map.MarkedStage(), 12);
        EXPECT_FALSE(GameManager::Instance->IsTouch);
        map.StepSeconds(0.3f);
    }
    EXPECT_EQ(map.device.audio.TimesPlayed("star_c"), 3);
    EXPECT_EQ(map.MarkedStage(), 13);
    EXPECT_FALSE(map.Button(13)->m_Cover->IsActive());
    EXPECT_TRUE(GameManager::Instance->IsTouch);

    // More stars on an older stage appear as well, but they do not move the marker.
    map.Clear(11, 3);
    map.Return();
    map.AwaitInput();
    EXPECT_TRUE(map.Button(11)->m_Stars[2]->IsActive());
    EXPECT_EQ(map.MarkedStage(), 13);
}

TEST(WorldMap, TheFirstStarsSinceTheProgramStartedComeAtOnceThoughAnEntryWithoutThemCameFirst) {
    Map map(11);
    map.Stages().PlayStage(5);
    map.Step(2);
    // Called directly instead of through Return(), to keep the flags as the program start left
    // them.
    MatchManager::Instance->EndGame();
    map.StepSeconds(1);
    EXPECT_TRUE(StageItem::isNextPlayButtonClick);

    map.Clear(12, 2);
    MatchManager::Instance->EndGame();
    // A single step is enough: stars and marker are in place at once, with no sound and no blocked
    // input.
    map.Step();
    EXPECT_EQ(map.Button(12)->Data()->StarCount, 2);
    EXPECT_EQ(map.MarkedStage(), 13);
    EXPECT_TRUE(GameManager::Instance->IsTouch);
    EXPECT_EQ(map.device.audio.TimesPlayed("star_c"), 0);
    // Cleared by this first entry with new stars, so that later ones are animated.
    EXPECT_FALSE(StageItem::isNextPlayButtonClick);
}

TEST(WorldMap, TheNextStageOpensWhateverStarsTheButtonShowed) {
    Map map(11);
    // Gives the stage three stars without clearing it, so the later win brings no additional star
    // that could set off the move of the marker.
    Progress().SetBestStarCount(12, 3, false);
    map.Stages().PlayStage(12);
    map.Step(2);
    map.Return();
    ASSERT_EQ(map.Button(12)->Data()->StarCount, 3);
    map.Clear(12, 1);
    map.Return();
    map.AwaitInput();
    EXPECT_EQ(map.MarkedStage(), 13);
}

TEST(WorldMap, AfterTheLastStageTheMarkerStays) {
    Map map(299);
    // The first round clears the last stage and asks for the next one, the second plays it again
    // for a third star. Both must stop at 300.
    for (int round = 0; round < 2; ++round) {
        map.Clear(300, 2 + round);
        map.Return(round == 0);
        map.AwaitInput();
        EXPECT_EQ(map.Stages().TotalnowStage, 300);
        EXPECT_EQ(Progress().CurrentStage, 300);
        EXPECT_EQ(map.MarkedStage(), 300);
    }
}

TEST(WorldMap, AGoldBoxPaysOnceWhicheverWayThePlayerGoes) {
    // Every way leaves the result at a different moment. The coins have to be there afterwards,
    // whether or not the animation or the gift window got its turn.
    const std::pair<const char*, void (*)(Map&)> kWays[] = {
        {"to the map",
         [](Map& map) {
             map.Return();
             map.AwaitInput();
             EXPECT_TRUE(map.IsOpen(WindowIds::special_gift_window));
             WindowManager::instance->CloseAll();
         }},
        {"on to the next stage", [](Map& map) { map.Return(true); }},
        {"the program ends on the result", [](Map& map) { map.Launch(); }},
        {"the program ends among the stars",
         [](Map& map) {
             map.Return();
             // Long enough for the stars to be under way, short of waiting until input is
             // released.
             map.StepSeconds(1.1f);
             map.Launch();
         }},
        {"the program ends on the gift",
         [](Map& map) {
             map.Return();
             map.AwaitInput();
             map.Launch();
         }},
        {"the map is left among the stars",
         [](Map& map) {
             map.Return();
             // Leaves the map for a match without playing, which cuts the animation off, and then
             // comes back.
             GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
             map.Return();
         }},
    };
    for (const auto& [name, go] : kWays) {
        SCOPED_TRACE(name);
        Map map(kGoldBoxStage - 1);
        map.Clear(kGoldBoxStage, 1);
        go(map);
        EXPECT_EQ(map.Coins(), std::to_string(kGoldBoxCoins));
        EXPECT_EQ(map.MarkedStage(), kGoldBoxStage + 1);
        EXPECT_TRUE(map.Button(kGoldBoxStage)->m_GoldBoxOpen->IsActive());

        // Clearing the same stage again, now with more stars, must not pay again. The launch makes
        // sure that the stored amount is what gets compared.
        map.Clear(kGoldBoxStage, 3);
        map.Return();
        map.AwaitInput();
        map.Launch();
        EXPECT_EQ(Progress().MyGold, kGoldBoxCoins);
    }
}

TEST(WorldMap, GrantedCoinsAreStoredAtOnceAndCountedUpWithInputBlocked) {
    Map map(3);
    Progress().AddGold(1000);
    WorldMapUI::instance->GoldSetting(30);
    WorldMapUI::instance->RefreshScreen();
    // The stored amount is complete before the counting on the screen has begun, so quitting in
    // the middle costs nothing.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 1030);
    std::vector<std::string> shown;
    ASSERT_TRUE(map.StepUntil([&] {
        // Notes a text only when it differs from the last one, so the list does not depend on how
        // many frames each stays.
        if (shown.empty() || shown.back() != map.Coins()) shown.push_back(map.Coins());
        return GameManager::Instance->IsTouch;
    }));
    // The count goes up by 20 and passes the goal at 1040 before it settles on 1,030. The numbers
    // in between come without the separator.
    EXPECT_THAT(shown, testing::ElementsAre("1,000", "1020", "1040", "1,030"));

    WorldMapUI::instance->GoldSetting(500);
    GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
    // Leaving the map during the count must give input back, or the match would start blocked.
    EXPECT_TRUE(GameManager::Instance->IsTouch);
}

TEST(WorldMap, AtMostOneWindowGreetsThePlayer) {
    Map map(24);
    Progress().Set(&GameData::RateRecodeChk, false);
    map.device.clock.ServeTime();
    map.Launch();
    const auto greeting = [&] {
        const bool isDaily = map.IsOpen(WindowIds::daily_reward_window),
                   isRate = map.IsOpen(WindowIds::rate_window);
        // Closes what is open and leaves the map, so that the next return is a new entry. Two
        // windows at once would give "dailyrate" and fail.
        WindowManager::instance->CloseAll();
        GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
        return std::string(isDaily ? "daily" : "") + (isRate ? "rate" : "");
    };
    const auto enter = [&](bool onToNextStage = false) {
        map.Return(onToNextStage);
        return greeting();
    };
    EXPECT_EQ(greeting(), "daily");
    // Going straight on to the next stage shows no window and uses up the flag; the rating window
    // then comes with the next ordinary entry.
    EXPECT_EQ(enter(true), "");
    EXPECT_FALSE(UI_WorldMap::Instance->isNextLevel);
    EXPECT_EQ(enter(), "rate");
    EXPECT_EQ(enter(), "");
    // Two hours later the daily window is due again, but for one entry only.
    map.device.clock.Advance(2h);
    EXPECT_EQ(enter(), "daily");
    EXPECT_EQ(enter(), "");
}

TEST(WorldMap, TheBankShowsHowFullItIs) {
    Map map(3);
    const BankIcon& bank = *WorldMapUI::instance->bankIcon;
    for (const auto& [coins, isOpen, isFull] :
         {std::tuple(3000, false, true), {2000, true, false}, {1999, false, false}}) {
        Progress().MyBank = coins;
        WorldMapUI::instance->RefreshScreen();
        EXPECT_EQ(bank.m_BankOpne->IsActive(), isOpen) << coins;
        EXPECT_EQ(bank.m_BankFull->IsActive(), isFull) << coins;
    }
}

/// A rectangle of the object's own, as it lies in the world, along the world's axes.
Rect InWorld(const SceneObject& object, const Rect& local) {
    const Affine world = object.WorldTransform();
    // Starts with one corner as an empty box and widens it by the other three. All four are
    // needed, since any of them can be outermost on a turned object.
    Rect box{world.Apply(local.min), world.Apply(local.min)};
    for (const Vec2 corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        box.min = glm::min(box.min, world.Apply(corner));
        box.max = glm::max(box.max, world.Apply(corner));
    }
    return box;
}

/// How much larger than now the object may be drawn, by the pulses of its own and of its parents.
float Swell(const SceneObject* object) {
    float swell = 1;
    for (; object; object = object->Parent()) {
        if (const auto* pulse = object->GetComponent<TweenScale>()) {
            // The pulse is caught at some moment, so its largest scale is divided by the present
            // one: at 1.05 of a pulse up to 1.1 there is a factor of about 1.05 left. Pulses of
            // parents multiply.
            const Vec2 largest = glm::max(glm::abs(pulse->m_From), glm::abs(pulse->m_To));
            swell *=
                std::max(largest.x, largest.y) / std::max(object->LocalScale().x, object->LocalScale().y);
        }
    }
    return swell;
}

/// What a picture hides when its pulse is at its largest: its drawn size less the transparent margin, over
/// the whole way that it hovers.
Rect Hidden(const UISprite& sprite) {
    const Sprite& picture = *sprite.m_Sprite;
    const Vec2 stretch = sprite.m_Size / picture.size;
    // When the aspect is kept, the picture fits inside its area at the smaller of the two
    // stretches, so it may be smaller than the size set.
    const Vec2 size = sprite.m_KeepAspect ? picture.size * std::min(stretch.x, stretch.y) : sprite.m_Size;
    const Vec2 perPixel = size / picture.size;
    Rect area = Rect::Around(Vec2(0), size);
    // The margins are in picture pixels and are scaled like the picture. One of 100 pixels drawn
    // 50 wide, with margins of 10, hides from -20 to 20.
    area.min += Vec2(picture.trim.left, picture.trim.bottom) * perPixel;
    area.max -= Vec2(picture.trim.right, picture.trim.top) * perPixel;
    const float swell = Swell(sprite.Object());
    area = {area.min * swell, area.max * swell};
    if (const auto* hover = sprite.Object()->GetComponent<TweenPosition>()) {
        const Vec2 now = sprite.Object()->LocalPosition();
        // The offsets run from the present position to either end of the hover, which widens the
        // area to everything passed on the way.
        area.min += glm::min(Vec2(hover->m_From), Vec2(hover->m_To)) - now;
        area.max += glm::max(Vec2(hover->m_From), Vec2(hover->m_To)) - now;
    }
    // What turns is round, and stays within its square at rest.
    if (sprite.Object()->GetComponent<TweenRotation>()) {
        // The box is scaled and moved but not turned, since turning its corners would make it
        // larger than the round picture ever gets.
        const Affine world = sprite.Object()->WorldTransform();
        const float scale = glm::length(world.x);
        return {world.Apply(Vec2(0)) + area.min * scale, world.Apply(Vec2(0)) + area.max * scale};
    }
    return InWorld(*sprite.Object(), area);
}

bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
    // An object counts as within itself. With a null ancestor the loop runs out and the answer is
    // no.
    for (; object; object = object->Parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

/// A number lies on the land and on its own button; the gold box beside it is no part of that.
bool MayLieUnder(const UISprite& sprite, const StageItem& button) {
    const std::string_view name = sprite.SpriteName();
    if (name.starts_with("ground") || name.starts_with("path")) return true;
    const SceneObject* object = sprite.Object();
    // The gold box hangs from the button but lies beside the number, so it is checked like any
    // decoration.
    return IsWithin(object, button.Object()) && !IsWithin(object, button.m_GoldBoxClosed) &&
           !IsWithin(object, button.m_GoldBoxOpen);
}

TEST(WorldMap, NoDecorationCoversAStageNumber) {
    for (const ScreenShape& shape : {kShapes[0], kShapes[2]}) {
        Map map(150, shape);
        const SceneObject* land = map.Find("StageList");
        const SceneObject* marker = map.Stages().m_MyCharacter;
        UIScrollView& list = *map.Stages().m_ScrollView;
        std::set<int> checked;
        // The limit is one row past the end and each position is held to the end. With a maximum
        // of 2.5 rows the map is looked at from 0, 1, 2 and 2.5, so the last row is not missed.
        for (float scroll = 0; scroll < list.m_MaxScroll + kMapRowPitch; scroll += kMapRowPitch) {
            list.SetScroll(std::min(scroll, list.m_MaxScroll));
            map.Step();
            const std::vector<UISprite*> pictures = land->GetComponentsInChildren<UISprite>();
            for (const StageItem* button : land->GetComponentsInChildren<StageItem>()) {
                // Buttons without a stage have no number that could be covered.
                if (!button->IsLive() || !button->Data()) continue;
                const UILabel& number = *button->m_StageNum;
                const Rect written = InWorld(*number.Object(), number.Bounds());
                checked.insert(button->Data()->StageNum);
                for (const UISprite* picture : pictures) {
                    // The marker may cover the number of the stage it stands on.
                    if (!picture->IsLive() || IsWithin(picture->Object(), marker) ||
                        MayLieUnder(*picture, *button))
                        continue;
                    EXPECT_FALSE(Hidden(*picture).Overlaps(written))
                        << picture->SpriteName() << " covers " << number.Text() << ", width " << shape.size.x;
                }
            }
        }
        // Every number must have come into view at some position, otherwise the test would pass by
        // not looking.
        EXPECT_EQ(checked.size(), 300U);
    }
}

/// Where a picture or a text of the object lies, each with its name.
std::vector<std::pair<std::string, Rect>> DrawnUnder(const SceneObject& object) {
    std::vector<std::pair<std::string, Rect>> drawn;
    for (const UISprite* sprite : object.GetComponentsInChildren<UISprite>()) {
        // Sprites get the area they can hide at their largest, texts the bounds they have now.
        if (sprite->IsLive()) drawn.emplace_back(sprite->SpriteName(), Hidden(*sprite));
    }
    for (const UILabel* label : object.GetComponentsInChildren<UILabel>()) {
        if (label->IsLive() && !label->Text().empty())
            drawn.emplace_back(label->Text(), InWorld(*label->Object(), label->Bounds()));
    }
    return drawn;
}

/// Whatever the bars and the menu draw over the map, but for the two bars themselves.
std::vector<std::pair<std::string, Rect>> ControlsOverTheMap(AppSession& map) {
    std::vector<std::pair<std::string, Rect>> controls;
    for (const char* layer : {"Bars", "MainMenu"}) {
        for (auto& [name, area] : DrawnUnder(*map.Find(layer))) {
            // The plates are left out because MapView already cuts the map off at their edges;
            // numbers behind them count as out of view, not as covered.
            if (name != "top_bar" && name != "bottom_bar") controls.emplace_back(std::move(name), area);
        }
    }
    return controls;
}

/// The part of the map between the bars, as the interface lies in the world.
struct MapView {
    float bottom, top;

    explicit MapView(AppSession& map)
        : bottom(Plate(map, "bottom_bar").max.y), top(Plate(map, "top_bar").min.y) {}

    static Rect Plate(AppSession& map, std::string_view sprite) {
        // Looks a bar up by its picture. Without it the test fails, and an empty area is returned
        // so that the run can go on.
        for (const UISprite* picture : map.Find("Bars")->GetComponentsInChildren<UISprite>()) {
            if (picture->SpriteName() == sprite) return Hidden(*picture);
        }
        ADD_FAILURE() << "no " << sprite;
        return {};
    }

    /// What is left in view of that area, or nothing.
    std::optional<Rect> Shown(Rect area) const {
        area.min.y = std::max(area.min.y, bottom);
        area.max.y = std::min(area.max.y, top);
        // An area that lies wholly behind a bar has its edges crossed by the cutting and yields
        // nothing.
        return area.min.y < area.max.y ? std::optional(area) : std::nullopt;
    }
};

TEST(WorldMap, NoControlCoversAStageNumberOrTheMarkerWhereTheMapOpens) {
    for (const ScreenShape& shape : kShapes) {
        Map map(0, shape);
        // In hot time, with the prize box ready and the bank full, so that every control shows at its
        // largest.
        map.device.clock.Advance(1h);
        map.Launch();
        Progress().MyCollectStar = GameManager::Instance->CollectStarMax();
        Progress().MyBank = WorldMapUI::instance->bankIcon->FullGold;
        // Makes sure that these two are shown; a hidden control would cover nothing and prove
        // nothing.
        ASSERT_TRUE(MenuManager::Instance->gamecenter_btn->IsActive());
        ASSERT_TRUE(WorldMapUI::instance->Share_icon->IsActive());
        for (int cleared = 0; cleared <= 300; ++cleared) {
            // Replaces the progress and sets the map up again, which is far quicker than 301
            // launches for each shape.
            Progress().Set(&GameData::CurrentStage, cleared);
            Map::Stages().Init(true);
            UI_WorldMap::Instance->MyDataSetting();
            map.Step();
            const MapView view(map);
            std::vector<std::pair<std::string, Rect>> shown;
            for (const StageItem* button : map.Find("StageList")->GetComponentsInChildren<StageItem>()) {
                if (!button->IsLive() || !button->Data()) continue;
                const UILabel& number = *button->m_StageNum;
                if (const auto area = view.Shown(InWorld(*number.Object(), number.Bounds())))
                    shown.emplace_back(number.Text(), *area);
            }
            // The newest stage's number must be among those in view, so the checks below cannot
            // run on an empty list.
            ASSERT_THAT(shown, testing::Contains(testing::Key(std::to_string(std::min(cleared + 1, 300)))));
            const auto* pin = Map::Stages().m_MyCharacter->GetComponentInChildren<UISprite>();
            ASSERT_TRUE(pin->IsLive());
            if (const auto area = view.Shown(Hidden(*pin))) shown.emplace_back("the marker", *area);

            for (const auto& [control, hides] : ControlsOverTheMap(map)) {
                for (const auto& [what, area] : shown) {
                    EXPECT_FALSE(hides.Overlaps(area))
                        << control << " covers " << what << " with " << cleared << " cleared, at "
                        << shape.size.x << "x" << shape.size.y;
                }
            }
        }
    }
}

TEST(WorldMap, TheOpenMenuStaysBelowTheTopBar) {
    // 9 : 16 fits the height, the others the width.
    for (const ScreenShape& shape : {kShapes[0], kShapes[1], kShapes[2], ScreenShape{{720, 1280}}}) {
        Map map(0, shape);
        map.Click(map.Find("MainMenu")->Find("Menu"));
        map.StepSeconds(1);
        ASSERT_TRUE(MenuManager::Instance->isOpen);
        // Starts above any real value and sinks to the lowest edge of all that the top bar draws,
        // texts included.
        float barEnd = std::numeric_limits<float>::max();
        for (const auto& [name, area] : DrawnUnder(*map.Find("TopBar")))
            barEnd = std::min(barEnd, area.min.y);
        // With a gap that can be seen, of ten interface units.
        const float gap = 10 * map.Find("MainMenu")->GetComponentInParent<UIRoot>()->Object()->LocalScale().y;
        for (const auto& [name, area] : DrawnUnder(*map.Find("MainMenu")->Find("Lines")))
            EXPECT_LT(area.max.y, barEnd - gap) << name << ", at " << shape.size.x << "x" << shape.size.y;
    }
}

TEST(WorldMap, SharingTakesItsIconOutOfTheBottomBarWhichClosesUp) {
    Map map(3);
    const auto bottomBar = [] {
        const WorldMapUI& bars = *WorldMapUI::instance;
        std::vector<std::string> shown;
        for (const SceneObject* item : bars.BottomUIGrid->Object()->Children()) {
            if (item->IsActive())
                shown.push_back(fmt::format("{} at {}", item->Name(), item->LocalPosition().x));
        }
        return shown;
    };
    // The grid centres its items: two lie 44 to either side, and a single one lies in the middle.
    EXPECT_THAT(bottomBar(), testing::ElementsAre("ShareIcon at -44", "FreeCoins at 44"));
    map.Click(WorldMapUI::instance->Share_icon);
    map.Click(WindowManager::instance->TopWindow()->Object()->Find("Ok"));
    map.StepSeconds(1);
    EXPECT_THAT(bottomBar(), testing::ElementsAre("FreeCoins at 0"));
    // The icon stays away after a new launch, so the sharing was remembered.
    map.Launch();
    EXPECT_THAT(bottomBar(), testing::ElementsAre("FreeCoins at 0"));
}

TEST(WorldMap, TheBarsTextsFitInEveryLanguage) {
    // All stages cleared, for the highest stage number.
    Map map(300);
    // The cool-down too, which takes the place of the coins' picture.
    WorldMapUI::instance->freecoin->freecointime->SetText("00:00");
    WorldMapUI::instance->freecoin->freecointime->Object()->SetActive(true);
    for (const std::string_view code : TableDataManager::kLanguageCodes) {
        TableDataManager::Instance->LocalTextSetting(code);
        UI_WorldMap::Instance->MyDataSetting();
        // Writes the stage text anew, so that it too is measured in the language of this pass.
        Map::Stages().stageStart();
        FontManager::RefreshAll(map.Find("Bars"));
        for (const UILabel* label : map.Find("Bars")->GetComponentsInChildren<UILabel>()) {
            EXPECT_FALSE(label->Overflows()) << code << ": " << label->Text();
        }
    }
}

TEST(WorldMap, EveryRegionIsDrawnInFewCalls) {
    Map map(150, kShapes[1]);
    UIScrollView& list = *map.Stages().m_ScrollView;
    // Steps through the whole map, since the pictures differ from region to region and a mix of
    // textures in one place would raise the number of batches there.
    for (float scroll = 0; scroll < list.m_MaxScroll; scroll += 300) {
        list.SetScroll(scroll);
        map.Step();
        EXPECT_LE(map->BuildDrawList().batches.size(), 20U) << scroll;
    }
}

TEST(Decorations, TheyBobAndRockInTimeAndStartOverWhenShownAgain) {
    TestEngine test;
    SceneObject* object = nullptr;
    test.Load([&](SceneObject& root) {
        object = root.CreateChild("Islet");
        object->AddComponent<Dounce>();
        object->AddComponent<Rocking>();
    });
    // The second showing must run exactly like the first: hiding the object starts both movements
    // over instead of pausing them.
    for (int showing = 0; showing < 2; ++showing) {
        test.StepSeconds(1.05f);
        EXPECT_EQ(object->LocalPosition().y, 0);
        // After a first second at rest, height and angle swing together from one end to the other
        // with every further check.
        for (const auto& [height, angle] : {std::pair(-5, -10), {0, 10}, {-5, -10}}) {
            test.StepSeconds(1.05f);
            EXPECT_NEAR(object->LocalPosition().y, height, 0.2);
            EXPECT_NEAR(object->LocalRotation(), angle, 0.5);
        }
        object->SetActive(false);
        object->SetActive(true);
    }
}

TEST(Decorations, TheDoorLightsItsRunesTurnsAndOpens) {
    Map map(8);
    const std::vector<DoorOpen*> doors = map->Root()->GetComponentsInChildren<DoorOpen>();
    DoorOpen& door =
        **std::find_if(doors.begin(), doors.end(), [](const DoorOpen* d) { return d->IsLive(); });
    map.StepSeconds(1.5f);
    // The runes light one after the other: the first is nearly full while the third has not begun.
    EXPECT_FLOAT_EQ(door.m_Runes[0]->m_Color.a, 0.9f);
    EXPECT_EQ(door.m_Runes[2]->m_Color.a, 0);

    door.Disable();
    // Shared by all doors and set while this one is disabled, so that the door begins with lit
    // runes, which then fade.
    DoorOpen::m_startAlpha = 1;
    door.Enable();
    map.StepSeconds(2);
    EXPECT_NEAR(door.m_Runes[1]->m_Color.a, 0.1f, 1e-5);
    ASSERT_TRUE(map.StepUntil([&] { return door.IsOpen(); }, 60));
    // The opening door puts the shared value back to 0, so the next one starts with dark runes
    // again. By then the ring has made almost a full turn.
    EXPECT_EQ(DoorOpen::m_startAlpha, 0);
    EXPECT_GT(door.m_RuneObj->LocalRotation(), 358);
}

}  // namespace
