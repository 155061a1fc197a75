/*
 * Builds the world map as two layers: a scrolling list of stage rows, and above it a panel with
 * the top and bottom bars. A fixed set of rows, enough for the screen and a few to spare, is
 * handed to StageItemManager along with the scroll view and wrap content that reuse them.
 * WorldMapUI holds the controls of the bars, whose buttons call back into it, into the stage
 * manager or into the menu. The stage list must come before the bottom bar, because the play
 * button is bound to its manager and lends it its label.
 */
#include "scenes/WorldMapScreen.h"

#include "engine/draw/Camera.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/motion/Tweener.h"
#include "engine/widgets/UIAnchor.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UIWrapContent.h"
#include "scenes/Kit.h"
#include "scenes/MenuTemplates.h"
#include "scenes/ProgressIcons.h"
#include "ui/FreeReward.h"
#include "ui/MenuManager.h"
#include "ui/StageItemManager.h"
#include "ui/UI_WorldMap.h"
#include "ui/WorldMapUI.h"
#include "ui/widgets/ScreenFit.h"

using namespace Kit;

namespace {

constexpr float kBottomBarHeight = 130;
/// From the top of the safe area to the first row, and from the last row to the bottom of the screen.
constexpr float kTopMargin = 320;
constexpr float kBottomMargin = 330;
constexpr float kBarOverhang = 70;
constexpr int kBarsDepth = 1;

/// Enough to fill the screen, with a spare at each end for the path that reaches in and for the recycling.
int RowCount() {
    constexpr int kSpareRows = 4;
    const Vec2 screen = Screen::Size();
    // The interface is never shorter than the reference height. On a narrower screen the width is
    // what stays fixed and the height grows: a screen twice as tall as it is wide needs twice the
    // reference width.
    const float height = std::max(UIRoot::kReferenceHeight, UIRoot::kReferenceWidth * screen.y / screen.x);
    return static_cast<int>(std::ceil(height / kMapRowPitch)) + kSpareRows;
}

// The node's origin is the spot on the map that is marked. The pin stands 84 above it and hovers
// over a further 10, while the sparkles stay at the spot itself.
void BuildMarker(StageItemManager* stages, SceneObject* parent) {
    constexpr Vec2 kPinAt{0, 84};
    stages->m_MyCharacter = Node(parent, "Marker");
    UISprite* pin = Picture(stages->m_MyCharacter, "marker", kPinAt);
    pin->m_SortingOrder = kAboveText;
    auto* hover = pin->Object()->AddComponent<TweenPosition>();
    hover->m_From = {kPinAt, 0};
    hover->m_To = {kPinAt.x, kPinAt.y + 10, 0};
    hover->m_Duration = 0.6f;
    stages->arrivedeffect = Sparkles(stages->m_MyCharacter, {}, 130, 16);
}

StageItemManager* BuildStageList(SceneObject* screen) {
    SceneObject* view = Node(screen, "StageList");
    view->AddComponent<Collider>();
    view->AddComponent<UIStretch>();
    auto* stages = view->AddComponent<StageItemManager>();
    // The manager gets the sum of both margins, so a change to either constant reaches it as well
    // as the layout.
    stages->m_Margins = kTopMargin + kBottomMargin;

    // Two nodes on purpose: the outer one is anchored to the top edge, and the inner one is left
    // for TopHightController to adjust without disturbing the anchor.
    SceneObject* top = Node(Anchored(view, "Top", UIAnchor::kTop, {0, -kTopMargin}), "BelowInset");
    top->AddComponent<TopHightController>();
    SceneObject* rows = Node(top, "Rows");
    stages->m_ScrollView = view->AddComponent<UIScrollView>();
    stages->m_ScrollView->m_Content = rows;
    stages->m_WrapContent = rows->AddComponent<UIWrapContent>();
    stages->m_WrapContent->itemSize = kMapRowPitch;
    // RowCount is called once and the loop counts down from it. The index is not a row number;
    // rows get theirs later, through m_Dress.
    for (int i = RowCount(); i > 0; --i) stages->m_NewStageItemLiens.push_back(BuildMapRow(rows));

    // A child of the view and not of the rows node, whose children are then map rows and nothing
    // else.
    BuildMarker(stages, view);
    return stages;
}

/// Runs off both sides of the screen, and keeps presses from the land behind it.
UISprite* Bar(SceneObject* parent, std::string_view sprite, float centreY, float height) {
    UISprite* bar = Picture(parent, sprite, {0, centreY}, {0, height});
    bar->Object()->AddComponent<Collider>(Vec2(0, height));
    // An overhang of 70 on each side makes 140 in all, hence the doubling.
    bar->Object()->AddComponent<UIStretch>(true, false)->m_Margin = Vec2(kBarOverhang * 2);
    return bar;
}

/// Coins that rise from the land into the counter, at `target`.
void BuildCoinFlight(WorldMapUI* bars, SceneObject* parent, Vec2 target) {
    constexpr int kCoinCount = 7;
    constexpr float kStagger = 0.05f, kScatterTime = 0.25f, kFlightTime = 0.65f, kScatter = 80;
    // Ends as the last coin lands: the seventh starts at 6 * 0.05 = 0.3 s and flies for 0.65 s, so
    // the state lasts 0.95 s.
    constexpr float kLength = kFlightTime + kStagger * (kCoinCount - 1);
    constexpr Vec2 kSource{0, -380};

    bars->dailyrewardgold = Node(parent, "CoinFlight");
    AnimationState& flight = bars->dailyrewardgold->AddComponent<Animator>()->AddState("Fly", kLength);
    for (int i = 0; i < kCoinCount; ++i) {
        UISprite* coin = Picture(bars->dailyrewardgold, "coin");
        coin->m_SortingOrder = kAboveText;
        const float start = kStagger * static_cast<float>(i);
        const float end = start + kFlightTime;
        // The coins burst into a ring of radius 80 around the source, 360 / 7 or about 51 degrees
        // apart, before they all head for the target.
        const Vec2 spread = kSource + Direction(360.0f * static_cast<float>(i) / kCoinCount) * kScatter;
        flight
            .Position(coin->Object(), {{start, kSource},
                                       {start + kScatterTime, spread, Ease::OutQuad},
                                       {end, target, Ease::InQuad}})
            .Scale(coin->Object(), {{start, 0}, {start + kScatterTime, 1.3f, Ease::OutBack}, {end, 1}});
    }
    // Placed at the very end of the state, so rewardgoldaniend is not called before every coin has
    // arrived.
    flight.At(kLength, Bind(bars->dailyrewardgold->AddComponent<dailyrewardgoldani>(bars),
                            &dailyrewardgoldani::rewardgoldaniend));
    bars->dailyrewardgold->SetActive(false);
}

void BuildTopBar(WorldMapUI* bars) {
    constexpr float kCountersY = -62, kIconsY = -76, kIconsX = 248;
    constexpr float kCoinsX = -76, kCoinsWidth = 196;
    SceneObject* top = Anchored(bars->Object(), "TopBar", UIAnchor::kTop);
    UISprite* bar = Bar(top, "top_bar", -kMapTopBarHeight / 2, kMapTopBarHeight);
    bar->Object()->AddComponent<HightController>(bar);

    // The counters and icons have a node apart from the bar's picture, because each is fitted by a
    // different controller.
    SceneObject* content = Node(top, "BelowInset");
    content->AddComponent<TopHightController>();
    bars->collecteIcon = BuildCollecteIcon(content, {-kIconsX, kIconsY});
    bars->bankIcon = BuildBankIcon(content, {kIconsX, kIconsY});

    bars->MyGold = Counter(content, "coin", {kCoinsX, kCountersY}, kCoinsWidth);
    // Narrower than the counter, 196 - 86 = 110, and then moved 8 to the right, to leave room for
    // the coin at one end and the plus button at the other.
    bars->MyGold->m_Style.box.x = kCoinsWidth - 86;
    bars->MyGold->Object()->SetLocalPosition({8, 0, 0});
    const Button plus = RoundButton(content, "Shop", {kCoinsX + kCoinsWidth / 2 - 6, kCountersY}, "icon_plus",
                                    Bind(bars, &WorldMapUI::goldplusclick), Tone::Green, 58);
    bars->goldplus = Animate(plus, false);
    const Button stars = BareButton(content, "Stars", {126, kCountersY}, {124, 52},
                                    Bind(bars, &WorldMapUI::MissionIconClick), "");
    bars->MyStar = Counter(stars.face, "star_big", {}, 124);

    // Aims at the left end of the gold counter, -76 - 98 + 18 = -156. The flight shares the
    // counter's parent, so the same coordinates serve for both; moving one to another parent would
    // make the coins miss.
    BuildCoinFlight(bars, content, {kCoinsX - kCoinsWidth / 2 + 18, kCountersY});
}

void BuildFreeCoinButton(WorldMapUI* bars, SceneObject* parent) {
    constexpr float kSize = 92;
    // Made without a handler, since the offer that handles the press has to be added to the
    // button's object first.
    const Button button = BareButton(parent, "FreeCoins", {}, Vec2(kSize), {});
    auto* offer = bars->freecoin = button.object->AddComponent<FreeRewardOffer>();
    button.button->m_OnClick = Bind(offer, &FreeRewardOffer::freecoinclick);
    offer->m_Offer = button.face;
    offer->log = "WorldMap";
    // The offer knows nothing of the bars and pays through this function. It keeps a plain
    // pointer, so the bars must outlive the offer, which is built beneath them.
    offer->m_PayGold = [bars](int coins) { bars->GoldSetting(coins); };

    offer->freecoin = Icon(button.face, "gold_03", {0, 10}, 90);
    Pulse(offer->freecoin->Object(), 1.08f);
    // Read after Pulse has run, so that m_Beckon is the tween that drives the pulse.
    offer->m_Beckon = offer->freecoin->Object()->GetComponent<TweenScale>();
    Icon(button.face, "video_ad", {28, 36}, 40);
    Label(button.face, TextId::Free, {0, -38}, Outlined(24, {kSize + 4, 32}).Colored(kGold));
    offer->freecointime = Label(button.face, "", {0, 4}, Outlined(28, {kSize, 38}));
}

/// Play in the middle; at the right, the grid of the share icon and the free coins, which closes up when the
/// icon goes. The menu and the hot-time trophy take the left end (BuildMainMenu).
void BuildBottomBar(WorldMapUI* bars, StageItemManager* stages) {
    constexpr float kPlayWidth = 240, kGridFromRight = 96;
    SceneObject* bottom = Anchored(bars->Object(), "BottomBar", UIAnchor::kBottom);
    Bar(bottom, "bottom_bar", kBottomBarHeight / 2, kBottomBarHeight);
    const Button play = TextButton(bottom, "Play", {0, kMapBarItemsY + 8},
                                   Bind(stages, &StageItemManager::OnStageStartButtonClick),
                                   {.size = {kPlayWidth, 112}, .icon = "icon_play", .sound = ""});
    Animate(play, true);
    // The stage manager writes the stage into this label, which has to stay on one line.
    play.label->m_Style.wrap = false;
    stages->m_stageText = play.label;

    SceneObject* grid = Node(
        Anchored(bars->Object(), "BottomRight", UIAnchor::kBottomRight, {-kGridFromRight, kMapBarItemsY}),
        "BottomUIGrid");
    bars->BottomUIGrid = grid->AddComponent<UIGrid>(Vec2(kMapShortcutPitch, 0));
    // The instance is looked up at the press and not here, so the menu manager need not exist
    // while the bar is being built.
    const Action share = [] { MenuManager::Instance->ShareClick(); };
    bars->Share_icon =
        RoundButton(grid, "ShareIcon", {}, "icon_share", share, Tone::Blue, kMapShortcutSize).object;
    BuildFreeCoinButton(bars, grid);
}

}  // namespace

UI_Base* BuildWorldMap(SceneObject& uiRoot) {
    SceneObject* screen = Node(&uiRoot, "WorldMap");
    screen->AddComponent<UIPanel>();
    auto* map = screen->AddComponent<UI_WorldMap>();
    map->m_GameState = GAMESTATE::WorldMap;
    StageItemManager* stages = BuildStageList(screen);

    SceneObject* barsObject = Node(screen, "Bars");
    // A panel of its own, one deeper than the default order of building would need to rely on,
    // keeps the bars apart from the scrolling rows.
    barsObject->AddComponent<UIPanel>(kBarsDepth);
    auto* bars = barsObject->AddComponent<WorldMapUI>();
    BuildTopBar(bars);
    BuildBottomBar(bars, stages);
    BuildMainMenu(screen);
    return map;
}
