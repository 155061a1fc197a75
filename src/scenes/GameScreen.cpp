/*
 * Builds the widgets of the match screen and hands those that change during play to UI_ThreeMatch,
 * through its fields. BuildGameScreen makes the hidden root and the hud, then adds the two bars,
 * the dark block, the reward box and the overlay. The overlay also makes templates for captions
 * and booster scenes, which are animated by keyed states and not by the screen itself. Lists and
 * arrays are filled by index, so the order of boosters, goals, stars and scenes has to agree
 * between them.
 */
#include "scenes/GameScreen.h"

#include <fmt/format.h>

#include "engine/draw/ParticleSystem.h"
#include "engine/motion/SpriteAnimation.h"
#include "engine/motion/Tweener.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/UIAnchor.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UIPanel.h"
#include "frame/Restore.h"
#include "match/MissionManager.h"
#include "scenes/Kit.h"
#include "scenes/RewardOffers.h"
#include "ui/GoalItem.h"
#include "ui/Prize.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/ScreenFit.h"

using namespace Kit;

namespace {

/// The top banner lies on the upper 50 units of the top bar.
constexpr float kTopBarHeight = 232;
constexpr float kBottomBarHeight = 140;
/// Between the bars and a raised booster button.
constexpr int kBlockOrder = 500;
constexpr int kOverlayDepth = 2;

void BuildMoves(SceneObject* bar, UI_ThreeMatch* screen) {
    screen->m_moveLabel = MovesBadge(bar, {-230, -132}, "");
    // The label's parent is taken as the thing to pulse, so the badge moves together with its
    // number. This relies on MovesBadge hanging the label directly under it.
    SceneObject* pulsing = screen->m_moveLabel->Object()->Parent();
    // Keeps the badge's normal colours, read from the finished label, so that they are still known
    // after the label is recoloured.
    screen->m_movesColor = screen->m_moveLabel->m_Color;
    screen->m_movesEffectColor = screen->m_moveLabel->m_Style.outlineColor;
    auto* scale = pulsing->AddComponent<TweenScale>();
    scale->m_To = Vec2(1.18f);
    auto* rotation = pulsing->AddComponent<TweenRotation>();
    rotation->m_From = -7;
    rotation->m_To = 7;
    screen->m_movesScale = scale;
    screen->m_movesRotate = rotation;
}

// A slot is made for each goal that a stage can have, with its picture and text left empty. The
// grid's step of 106 lets four slots fit into the tray's 452 units.
void BuildGoals(SceneObject* bar, UI_ThreeMatch* screen) {
    SceneObject* tray = Picture(bar, "goal_slot", {80, -104}, {452, 96})->Object();
    SceneObject* grid = Node(tray, "Goals");
    screen->m_GoalGrid = grid->AddComponent<UIGrid>(Vec2(106));
    for (int i = 0; i < MissionManager::MaxMissionCount; ++i) {
        SceneObject* slot = Node(grid, "Goal");
        auto* goal = slot->AddComponent<GoalItem>();
        goal->m_Sprite = GoalPicture(slot, "", {-10, 4}, 70);
        goal->m_Label = Label(slot, "", {24, -19}, Outlined(33, {68, 44}));
        UISprite* check = Icon(slot, "tick", {20, -14}, 52);
        // The tick lies almost on the number, which would otherwise be drawn over it.
        check->m_SortingOrder = kAboveText;
        goal->m_Check = check->Object();
        goal->particle = {Sparkles(slot, {-10, 4}, 60, 7)};
        screen->m_listGoalItem.push_back(goal);
    }
}

void BuildScore(SceneObject* bar, UI_ThreeMatch* screen) {
    constexpr float kWidth = 292;
    screen->m_scoreLabel = Label(bar, "0", {-86, -180}, Outlined(28, {124, 38}).Colored(kGold));

    SceneObject* gauge = Picture(bar, "gauge", {134, -180}, {kWidth + 8, 28})->Object();
    screen->m_scoreGauge = Picture(gauge, "gauge_fill", {}, {kWidth, 20});
    for (size_t i = 0; i < screen->m_stars.size(); ++i) {
        // The marks all start at the same place, the right end of the gauge at x = 146, so they
        // have to be moved before they can be told apart. The full star is a child of the empty
        // one and moves along with it.
        screen->m_scoreMarks[i] = Picture(gauge, "star_small_empty", {kWidth / 2, 1})->Object();
        screen->m_stars[i] = Picture(screen->m_scoreMarks[i], "star_small")->Object();
    }
}

void BuildTopBar(SceneObject* hud, UI_ThreeMatch* screen) {
    SceneObject* top = Anchored(hud, "Top", UIAnchor::kTop);
    // The plate reaches from 20 units above the screen's edge down to -232, the height of the bar.
    // Its width is left at 0 for UIStretch to set. It hangs from `top` directly, while the
    // contents hang from BelowInset and can be shifted without it.
    UISprite* plate = Picture(top, "top_bar", {0, 10 - kTopBarHeight / 2}, {0, kTopBarHeight + 20});
    plate->Object()->AddComponent<UIStretch>(true, false)->m_Margin = Vec2(8);
    plate->Object()->AddComponent<HightController>(plate);

    SceneObject* bar = Node(top, "BelowInset");
    bar->AddComponent<TopHightController>();
    // Marks the lower edge of the bar. As a child of BelowInset it moves with the contents.
    screen->m_topPoint = Node(bar, "TopPoint", {0, -kTopBarHeight});

    Label(bar, TextId::Level, {-266, -30}, Outlined(24, {88, 34}).Aligned(TextAlign::Right).Colored(kGold));
    screen->m_stage = Label(bar, "", {-190, -30}, Outlined(28, {56, 38}).Aligned(TextAlign::Left));
    BuildMoves(bar, screen);
    BuildGoals(bar, screen);
    BuildScore(bar, screen);
}

// `index` counts from 0 and must be one that BoosterAt knows, as its result is used unchecked; the
// object's name counts from 1, so index 0 is "C_Item1".
void BuildBooster(SceneObject* grid, UI_ThreeMatch* screen, int index) {
    constexpr Vec2 kBadgeAt{36, -32};
    SceneObject* slot = Node(grid, "Booster");
    const Button button = BareButton(slot, fmt::format("C_Item{}", index + 1), {}, Vec2(108), {});
    // Set after the button is made, because the handler is given the button's own object. The
    // pause button uses the same handler, so this object is all that tells the buttons apart.
    button.button->m_OnClick = Bind(screen, &UI_ThreeMatch::ButtonClick, button.object);
    screen->m_cashItemButtons[index] = button.object;
    Picture(button.face, "booster_slot");
    Icon(button.face, BoosterSprite(*BoosterAt(index)), {0, 2}, 88);

    SceneObject* badge = Picture(button.face, "count_badge", kBadgeAt, {46, 42})->Object();
    screen->m_cashItemLabels[index] = Label(badge, "", {}, Outlined(25, {38, 34}));
    // Lies in the same place as the count badge, so just one of the two should be shown at a time.
    screen->m_cashItemPlus[index] = Picture(button.face, "round_green", kBadgeAt, Vec2(46))->Object();
    Icon(screen->m_cashItemPlus[index], "icon_plus", {0, 1}, 30);

    screen->m_cashItemCovers[index] = Picture(slot, "lock_cover")->Object();
    // A little larger than the button's 108, so that the cover catches the touches meant for the
    // button beneath.
    screen->m_cashItemCovers[index]->AddComponent<Collider>(Vec2(110));
}

void BuildBottomBar(SceneObject* hud, UI_ThreeMatch* screen) {
    constexpr float kButtonY = 62;
    SceneObject* bar = Anchored(hud, "Bottom", UIAnchor::kBottom);
    // 24 units above the bar, to leave room for the braziers.
    screen->m_bottomPoint = Node(bar, "BottomPoint", {0, kBottomBarHeight + 24});

    for (const float x : {-286.0f, 286.0f}) {
        SceneObject* brazier = Node(bar, "Brazier", {x, kBottomBarHeight});
        brazier->SetLocalScale(0.7f);
        auto* fire = Picture(brazier, "Fire_Red_00_0", {0, 46})->Object()->AddComponent<SpriteAnimation>();
        fire->m_FramesPerSecond = 10;
        screen->list_Fire.push_back(fire);
        Picture(brazier, "brazier");
    }
    // Reaches from 10 units below the screen's edge up to kBottomBarHeight.
    Picture(bar, "bottom_bar", {0, kBottomBarHeight / 2 - 5}, {0, kBottomBarHeight + 10})
        ->Object()
        ->AddComponent<UIStretch>(true, false)
        ->m_Margin = Vec2(8);

    const Button pause = RoundButton(bar, "Pause", {-262, kButtonY}, "icon_pause", {}, Tone::Blue, 84);
    pause.button->m_OnClick = Bind(screen, &UI_ThreeMatch::ButtonClick, pause.object);

    SceneObject* grid = Node(bar, "Boosters", {42, kButtonY});
    screen->m_bottomGrid = grid->AddComponent<UIGrid>(Vec2(124));
    for (int i = 0; i < kCashItemCount; ++i) BuildBooster(grid, screen, i);

    // Added to the grid last, so it takes the cell after the boosters.
    const Button video =
        BareButton(grid, "VideoBooster", {}, Vec2(108), Bind(screen, &UI_ThreeMatch::AdClick));
    Picture(video.face, "booster_slot");
    Pulse(Icon(video.face, "ui_rewarditem", {0, 2}, 84)->Object(), 1.08f);
    Icon(video.face, "video_ad", {34, -32}, 52);
    screen->m_adBtn = video.object;
}

/// A plate with a line of help, on the upper cover of the dark overlay. It is low enough to leave the goals
/// in view.
SceneObject* Hint(UISprite* cover, TextId text) {
    // The plate's centre is 60 units above the cover's lower edge, which leaves a gap of 10 below
    // it. For a cover 1400 high that is y = -640. The size is read once, so a cover that is
    // resized later does not take the plate along.
    SceneObject* hint =
        Picture(cover->Object(), "plate", {0, 60 - cover->m_Size.y / 2}, {600, 100})->Object();
    Label(hint, text, {44, 0}, Outlined(28, {460, 76}).Wrapped());
    hint->SetActive(false);
    return hint;
}

void BuildBlock(SceneObject* hud, UI_ThreeMatch* screen) {
    screen->m_Block = Node(hud, "Block");
    auto* block = screen->m_Block->AddComponent<UIBlock>();
    // The loop runs over the addresses of the two fields, so that each new cover is stored
    // straight in the block.
    for (UISprite** cover : {&block->Top_spr, &block->Bottom_spr}) {
        *cover = Picture(screen->m_Block, "white", {}, {2400, 1400});
        (*cover)->m_Color = kDim;
    }

    screen->m_jellyMonText = Hint(block->Top_spr, TextId::JellyMonPrompt);
    Icon(screen->m_jellyMonText, "finger", {-240, 0}, 78);

    // Adding to the orders, instead of setting them, keeps the widgets in the same order among
    // themselves. This has to come after the last of them is made, or the late ones would stay
    // below.
    for (Renderer* widget : screen->m_Block->GetComponentsInChildren<Renderer>())
        widget->m_SortingOrder += kBlockOrder;
    screen->m_Block->SetActive(false);
}

/// A band across the field that opens, lets its words pass, and closes within `seconds`. Returns their
/// parent.
SceneObject* CaptionBand(SceneObject& root, float seconds) {
    // Used for opening and for closing, and twice over for the words to arrive. With 1.1 s the
    // band is open at 0.16 s, the words arrive at 0.32 s, drift slowly until 0.94 s and then rush
    // out. `seconds` has to be more than three times this value to keep the keys in order.
    constexpr float kEdgeTime = 0.16f;
    SceneObject* band = Node(&root, "Band");
    Picture(band, "banner", {}, {1400, 170});
    SceneObject* words = Node(band, "Words");
    root.AddComponent<Animator>()
        ->AddState("Show", seconds)
        .Stretch(band, {{0, {1, 0}},
                        {kEdgeTime, {1, 1}, Ease::OutBack},
                        {seconds - kEdgeTime, {1, 1}},
                        {seconds, {1, 0}, Ease::InQuad}})
        .Position(words, {{0, {-500, 0}},
                          {2 * kEdgeTime, {-12, 0}, Ease::OutCubic},
                          {seconds - kEdgeTime, {12, 0}},
                          {seconds, {500, 0}, Ease::InCubic}});
    return words;
}

SceneObject* Caption(SceneObject* words, TextId text, Color color = kGold) {
    return Label(words, text, {}, Outlined(62, {570, 100}).Colored(color))->Object();
}

void BuildCaptions(SceneObject& root) {
    auto* captions = root.AddComponent<Text_Ani>();
    // The arch lifts the middle of the words.
    SceneObject* words = Node(CaptionBand(root, Text_Ani::kShowTime), "Arches", {0, -14});
    // The captions are consecutive text ids from Praise1 on, and kShuffleCaption is the last of
    // them, hence the `<=`. They all lie in the same place, and the list keeps their order for
    // Text_Ani to choose by.
    for (int i = 0; i <= Text_Ani::kShuffleCaption; ++i)
        captions->text_ArchedText.push_back(
            Caption(words, Offset(TextId::Praise1, i))->AddComponent<ArchedText>());
}

/// The hammer comes to the cell, which lies at kCell, winds up and is swung up out of sight. The ability's
/// effect brings it down again.
void BuildHammerScene(SceneObject& root) {
    constexpr Vec2 kCell{-260, 100};
    constexpr Vec2 kGrip = kCell + Vec2(84, -10);
    constexpr float kArrive = 0.3f, kSwing = 0.6f, kEnd = 0.8f;
    // The hammer is set off up and to the left of the grip, so turning the grip swings it around
    // its handle and not around its middle.
    SceneObject* grip = Node(&root, "Grip");
    UISprite* hammer = Icon(grip, "item_01", {-42, 42}, 155);
    root.AddComponent<Animator>()
        ->AddState("Strike", kEnd)
        .Position(grip, {{0, {0, 0}},
                         {kArrive, kGrip, Ease::OutCubic},
                         {kSwing, kGrip + Vec2(0, -18), Ease::InOutQuad},
                         {kEnd, kGrip + Vec2(0, 420), Ease::InQuad}})
        .Rotation(grip, {{0, -10}, {kSwing, 30, Ease::InOutQuad}, {kEnd, -50, Ease::OutQuad}})
        .Alpha(hammer, {{0, 0}, {0.15f, 1}, {kEnd - 0.08f, 1}, {kEnd, 0}});
}

/// The booster drops onto the cell in a gathering glow.
void BuildDropScene(SceneObject& root, int index) {
    // The booster lands at 0.2 s, wobbles and swells to 1.35 while the glow comes up behind it.
    // Nothing fades out: the scene stops at its largest and brightest.
    constexpr float kEnd = 0.35f;
    UISprite* glow = Picture(&root, "glow", {0, -15}, Vec2(240));
    glow->m_Additive = true;
    glow->m_Color = kGold;
    UISprite* booster = Icon(&root, BoosterSprite(*BoosterAt(index)), {}, 100);
    root.AddComponent<Animator>()
        ->AddState("Drop", kEnd)
        .Scale(booster->Object(), {{0, 2.6f}, {0.2f, 1, Ease::InQuad}, {kEnd, 1.35f, Ease::OutQuad}})
        .Rotation(booster->Object(), {{0, 35}, {0.2f, 0}, {0.27f, -8}, {kEnd, 8}})
        .Alpha(booster, {{0, 0}, {0.1f, 1}})
        .Alpha(glow, {{0.1f, 0}, {kEnd, 1}});
}

void BuildOverlay(SceneObject* hud, UI_ThreeMatch* screen) {
    SceneObject* overlay = screen->m_Overlay = Node(hud, "Overlay");
    // A panel of its own, so that its contents are sorted apart from the hud's.
    overlay->AddComponent<UIPanel>(kOverlayDepth);

    screen->m_moveCountAni = Node(overlay, "ExtraMoves");
    Halo(screen->m_moveCountAni, {}, 220);
    Icon(screen->m_moveCountAni, "moves", {0, 8}, 96);
    screen->m_moveCountLable = Label(screen->m_moveCountAni, "", {0, -40}, Outlined(44, {140, 60}));
    screen->m_moveCountAni->SetActive(false);

    screen->PF_TapToSkip = TapAnywhere(overlay, Bind(screen, &UI_ThreeMatch::SkipToStap));
    SceneObject* prompt =
        Picture(Anchored(screen->PF_TapToSkip, "Prompt", UIAnchor::kBottom, {0, 62}), "plate", {}, {620, 116})
            ->Object();
    Pulse(Label(prompt, TextId::TapToSkip, {}, Outlined(36, {520, 60}))->Object());
    screen->PF_TapToSkip->SetActive(false);

    // The sprite has no picture yet; it depends on the goal that is flying.
    screen->PF_GetMissionItem =
        MakeTemplate("GoalFlight", [](SceneObject& root) { root.AddComponent<UISprite>("Goal", ""); });
    screen->PF_ComboText = MakeTemplate("Captions", BuildCaptions);
    screen->PF_BonusTime = MakeTemplate("BonusTime", [](SceneObject& root) {
        Caption(CaptionBand(root, 1.1f), TextId::BonusTime);
        root.AddComponent<EffectRestore>();
    });
    screen->PF_MoveWarning = MakeTemplate("MoveWarning", [](SceneObject& root) {
        Caption(CaptionBand(root, 1.4f), TextId::LowMovesWarning, Color::Hex(0xffc9c0));
        root.AddComponent<AnimatorRestore>();
    });
    // One scene for each booster, in the order of their indices. The numbers in the lambdas are
    // the places in this list.
    screen->PF_Cash = {MakeTemplate("HammerScene", BuildHammerScene),
                       MakeTemplate("CrossBombScene", [](SceneObject& root) { BuildDropScene(root, 1); }),
                       MakeTemplate("ThunderScene", [](SceneObject& root) { BuildDropScene(root, 2); })};
}

}  // namespace

// The root is switched off before anything is added to it and is returned that way, so showing the
// screen is up to the caller.
UI_Base* BuildGameScreen(SceneObject& uiRoot) {
    SceneObject* root = Node(&uiRoot, "GameScreen");
    root->SetActive(false);
    auto* screen = root->AddComponent<UI_ThreeMatch>();
    screen->m_GameState = GAMESTATE::ThreeMatch;

    SceneObject* hud = screen->m_threeMatchObject = Node(root, "Hud");
    hud->AddComponent<UIPanel>();
    BuildTopBar(hud, screen);
    BuildBottomBar(hud, screen);
    BuildBlock(hud, screen);
    BuildRewardBox(hud);
    BuildOverlay(hud, screen);
    return screen;
}
