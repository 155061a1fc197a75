/*
 * Builds the daily reward, star chest, special gift, booster and shop windows and registers each
 * builder under its window id. A builder adds the window's component to the root, makes a frame,
 * fills its body with a stage of prizes and a row of buttons, and stores in the component the
 * parts it has to change. The star chest is the most involved: AnimateChest gives it animator
 * states that decide which chest, prizes and prompt are seen at each moment.
 */
#include <fmt/format.h>

#include <span>

#include "engine/draw/ParticleSystem.h"
#include "engine/motion/Tweener.h"
#include "engine/widgets/UIButton.h"
#include "frame/SoundManager.h"
#include "scenes/PrizeKit.h"
#include "scenes/WindowTemplates.h"
#include "ui/FreeReward.h"
#include "ui/Prize.h"
#include "ui/widgets/Decorations.h"
#include "windows/CollectStarPopup.h"
#include "windows/DailyRewardWindow.h"
#include "windows/ItemBuyWindow.h"
#include "windows/ShopWindow.h"
#include "windows/SpecialGiftWindow.h"
#include "windows/WindowManager.h"

using namespace Kit;

namespace {

// The two buttons side by side at the foot of a window.

constexpr float kClaimX = -148;

// At 208 wide around -148 this button spans -252 to -44, and DoubleButton spans -36 to 252. The
// pair fills the 504 units of the stage above with a gap of 8, so change the widths and positions
// of both together.
Button ClaimButton(SceneObject* parent, std::string name, float y, Action onClick, Tone tone) {
    return TextButton(parent, std::move(name), {kClaimX, y}, std::move(onClick),
                      {.tone = tone, .size = {208, 104}, .text = TextId::Claim});
}

Button DoubleButton(SceneObject* parent, std::string name, float y, Action onClick, Tone tone) {
    const Button button =
        TextButton(parent, std::move(name), {108, y}, std::move(onClick),
                   {.tone = tone, .size = {288, 104}, .icon = "icon_video", .text = TextId::DoubleReward});
    // Keeps the text on one line, as the icon shares the button's width.
    button.label->m_Style.wrap = false;
    return button;
}

SceneObject* FloatingCoins(SceneObject* parent, float reach) {
    SceneObject* coins = Node(parent, "Coins");
    float seconds = 0.9f;
    // x and y are fractions of the reach and z is the size of the icon. With a reach of 92 the
    // second coin is 30 units large and stands at (-32.2, 92).
    for (const Vec3 place : {Vec3(-0.9f, 0.55f, 40), Vec3(-0.35f, 1, 30), Vec3(0.95f, 0.3f, 34)}) {
        SceneObject* coin = Icon(coins, "coin", Vec2(place) * reach, place.z)->Object();
        Bob(coin, 14, seconds);
        // The sum is taken after Bob has used the old value. The coins bob in 0.9, 1.15 and 1.4 s
        // and rock in 1.15, 1.4 and 1.65 s, so no two of them move in step.
        Rock(coin, 14, seconds += 0.25f);
    }
    return coins;
}

void BuildDailyReward(SceneObject& root) {
    constexpr float kButtonY = -228;
    auto* window = root.AddComponent<DailyRewardWindow>();
    // The frame's exit, Claim and Ok share this action, so whichever way the player leaves without
    // the video, the same handler runs.
    const Action close = Bind(window, &DailyRewardWindow::BackButtonClick);
    SceneObject* body =
        WindowFrame(root, {.size = {590, 650}, .title = TextId::DailyRewardTitle, .onExit = close}).body;
    Label(body, TextId::DailyRewardInfo, {0, 222}, OnCream(29, {490, 76}).Wrapped());
    // The inner node is raised by 28 to leave room for the amounts, which stand 128 below its
    // centre.
    SceneObject* offers = Node(Showcase(body, {0, 10}, {504, 330}), "Offers", {0, 28});

    // The parameters are references to the window's own fields, so one recipe fills both sets.
    // Both offers are created at the same spot and differ here only in their delay.
    const auto offer = [&](SceneObject*& holder, UISprite*& picture, UILabel*& label, SceneObject*& coins,
                           float delay) {
        holder = Node(offers, "Offer");
        PopIn(holder, delay);
        Spotlight(holder, {}, 264);
        coins = FloatingCoins(holder, 92);
        picture = Icon(holder, "gold_02", {}, 120);
        picture->Object()->SetLocalScale(1.3f);
        Pulse(picture->Object(), 1.05f, 0.9f);
        label = Amount(holder, "", {0, -128});
    };
    offer(window->m_dailyReward, window->m_dailyRewardSpr, window->m_dailyRewardLabel, window->Coin1, 0.15f);
    offer(window->m_dailyReward2, window->m_dailyRewardSpr2, window->m_dailyRewardLabel2, window->Coin2,
          0.3f);
    // Has to follow the calls above, since m_dailyReward2 is set by the second one.
    window->m_Twin = Icon(window->m_dailyReward2, "item_01", {36, -26}, 130);
    Tag(window->m_dailyReward2, "X2", {66, 88});

    // The two buttons share a parent, so the window can switch them as one against the lone Ok
    // button below, which stands at the same height.
    window->AdButton = Node(body, "VideoOffer");
    ClaimButton(window->AdButton, "Claim", kButtonY, close, Tone::Blue);
    Animate(DoubleButton(window->AdButton, "Video", kButtonY,
                         Bind(window, &DailyRewardWindow::OnAdButtonClock), Tone::Green),
            true);
    const Button plain =
        TextButton(body, "Ok", {0, kButtonY}, close, {.size = {340, 104}, .text = TextId::Claim});
    Animate(plain, true);
    window->Button = plain.object;
    Confetti(&root);
}

/// What the clips of the star chest move.
struct Chest {
    // Plain pointers into the window's tree, which owns the objects. closed and open hang under
    // rocking and move with it, while the prizes move on their own.
    SceneObject *rocking, *closed, *open, *prompt;
    ParticleSystem* burst;
    std::array<SceneObject*, 2> prizes;
    UILabel* amount;
};

// Adds four states to the window's animator, so m_Animator and all the fields of the chest must be
// set beforehand. The states give their own starting pose and visibility and so do not depend on
// which state ran before.
void AnimateChest(CollectStarPopup* window, const Chest& chest) {
    // The lid opens at 0.45 s, the prize has risen by 0.9 s and the opening state lasts until 1.1
    // s.
    constexpr float kBurst = 0.45f, kRisen = 0.9f, kEnd = 1.1f;
    static constexpr Vec2 kInside{0, -60}, kAbove{0, 104}, kApart{66, 0};
    static constexpr Vec2 kHovering{0, -110}, kGround{0, -196};
    // Makes a track that shows the chest open or closed with 0, 1 or 2 prizes and the matching
    // text. The pointers are captured by value, because the track runs after AnimateChest and its
    // caller have returned and their local Chest is gone.
    const auto show = [chest](bool isOpen, int prizes) {
        return [=](float) {
            chest.closed->SetActive(!isOpen);
            chest.open->SetActive(isOpen);
            chest.prizes[0]->SetActive(prizes > 0);
            chest.prizes[1]->SetActive(prizes > 1);
            chest.amount->SetText(prizes > 1 ? "+2" : prizes > 0 ? "+1" : "");
        };
    };
    // Starts every state of the chest with a track for the prompt. The prompt also holds the
    // button over the stage, so only the waiting state, which passes true, lets the chest be
    // pressed.
    const auto state = [&](const char* name, float length, bool isWaiting) -> AnimationState& {
        return window->m_Animator->AddState(name, length).Track([=](float) {
            chest.prompt->SetActive(isWaiting);
        });
    };
    // Both opening states share this motion. The chest drops from -110 to -196 and lands at 0.38
    // s, just when it is squashed to 1.18 by 0.8. The comparison with kBurst serves as lid and as
    // prize count: before 0.45 s the chest is closed with 0 prizes, from then on it is open with 1
    // and the text "+1".
    const auto opening = [&](const char* name) -> AnimationState& {
        return state(name, kEnd, false)
            .Track([=](float time) { show(time >= kBurst, time >= kBurst)(time); })
            .Rotation(chest.rocking,
                      {{0, 0}, {0.08f, -8}, {0.16f, 8}, {0.24f, -10}, {0.32f, 10}, {kBurst, 0}})
            .Stretch(
                chest.rocking,
                {{0, {1, 1}}, {0.38f, {1.18f, 0.8f}}, {0.5f, {0.9f, 1.15f}}, {0.8f, {1, 1}, Ease::OutBack}})
            .Position(chest.rocking, {{0, kHovering}, {0.38f, kGround, Ease::InQuad}})
            .Position(chest.prizes[0], {{kBurst, kInside}, {kRisen, kAbove, Ease::OutBack}})
            .Scale(chest.prizes[0], {{kBurst, 0.2f}, {kRisen, 1, Ease::OutBack}})
            .At(kBurst, Bind(chest.burst, &ParticleSystem::Play))
            .At(kBurst, [] { PlaySound("star3"); });
    };
    const Action showLoneClaim = Bind(window, &CollectStarPopup::ShowOKButton2);

    // The first and last keys agree in position, angle and stretch, so the loop restarts without a
    // jump. In between the chest rises by 12 until 0.75 s and shakes between 0.7 and 1.2 s.
    state(CollectStarPopup::kWaiting, 1.5f, true)
        .Track(show(false, 0))
        .Position(chest.rocking, {{0, kHovering},
                                  {0.75f, kHovering + Vec2(0, 12), Ease::InOutSine},
                                  {1.5f, kHovering, Ease::InOutSine}})
        .Rotation(chest.rocking, {{0.7f, 0}, {0.82f, -6}, {0.94f, 6}, {1.06f, -4}, {1.2f, 0}})
        .Stretch(chest.rocking,
                 {{0.5f, {1, 1}}, {0.7f, {1.06f, 0.93f}}, {0.9f, {0.97f, 1.06f}}, {1.3f, {1, 1}}})
        .Loop();
    // Differs from the plain opening only in that it leaves the lone claim button alone at the
    // burst.
    opening(CollectStarPopup::kOpenWithOffer);
    opening(CollectStarPopup::kOpenPlain).At(kBurst, showLoneClaim);
    // Picks up where an opening ends, with the chest on the ground and the first prize above it at
    // full size. That prize then slides to (-66, 104) while the second rises from inside the chest
    // to (66, 104). The single keys for angle and scale set the chest straight even if the opening
    // was cut short.
    state(CollectStarPopup::kDoubled, kRisen, false)
        .Track(show(true, 2))
        .Position(chest.rocking, {{0, kGround}})
        .Rotation(chest.rocking, {{0, 0}})
        .Scale(chest.rocking, {{0, 1}})
        .Position(chest.prizes[0], {{0, kAbove}, {kBurst, kAbove - kApart, Ease::OutBack}})
        .Scale(chest.prizes[0], {{0, 1}})
        .Position(chest.prizes[1], {{0, kInside}, {kBurst, kAbove + kApart, Ease::OutBack}})
        .Scale(chest.prizes[1], {{0, 0.2f}, {kBurst, 1, Ease::OutBack}})
        .At(0, Bind(chest.burst, &ParticleSystem::Play))
        .At(0, showLoneClaim);
}

void BuildCollectStar(SceneObject& root) {
    auto* window = root.AddComponent<CollectStarPopup>();
    SceneObject* body = WindowFrame(root, {.size = {590, 750},
                                           .title = TextId::StarBoxTitle,
                                           .onExit = Bind(window, &CollectStarPopup::ExitClick)})
                            .body;
    Label(body, TextId::StarBoxInfo, {0, 272}, OnCream(29, {490, 76}).Wrapped());
    SceneObject* stage = Showcase(body, {0, 10}, {504, 430});
    // AnimateChest adds its states to this animator at the end of the function.
    window->m_Animator = stage->AddComponent<Animator>();

    Chest chest{};
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject* star = Icon(stage, "star_big", {side * 190, -150}, 74)->Object();
        // The sign makes the pair mirror each other: the left star starts at 12 and the right one
        // at -12.
        Rock(star, side * 12, 1.3f);
    }
    Spotlight(stage, {0, 10}, 400);
    chest.rocking = Node(stage, "Chest");
    // With a size of 270 and its centre at 112, the picture reaches down to about -23. The node's
    // origin thus lies near the chest's foot, and rocking and squashing work from there instead of
    // from the middle.
    chest.closed = Icon(chest.rocking, "chest_closed", {0, 112}, 270)->Object();
    chest.open = Icon(chest.rocking, "chest_open", {0, 112}, 270)->Object();
    for (const size_t i : {0, 1}) {
        // The clips move this outer node while Bob moves the picture inside it. On a single node
        // both would write the same position.
        chest.prizes[i] = Node(stage, "Prize");
        UISprite* picture = Icon(chest.prizes[i], "item_01", {}, 160);
        Bob(picture->Object(), 10, 0.9f);
        (i == 0 ? window->ImageSprite : window->ImageSprite2) = picture;
    }
    chest.amount = Amount(stage, "", {0, -150}, 60);
    chest.burst = Sparkles(stage, {0, -20}, 190, 18);

    chest.prompt = Node(body, "Prompt");
    // Has the place and size of the showcase, so a press anywhere on the stage counts as one on
    // the chest.
    BareButton(chest.prompt, "Box", {0, 10}, {504, 430}, Bind(window, &CollectStarPopup::ClickBox));
    Bob(Picture(chest.prompt, "finger", {76, -110})->Object(), 22, 0.45f);
    Pulse(Label(chest.prompt, TextId::StarBoxTap, {0, 192}, Outlined(32, {460, 56}))->Object(), 1.04f);

    SceneObject* buttons = Node(body, "Buttons", {0, -278});
    const Action claim = Bind(window, &CollectStarPopup::OnClickOKButton);
    window->OKButton = ClaimButton(buttons, "Claim", 0, claim, Tone::Blue).object;
    // Stands in the same place as the first claim button and runs the same action, but is a
    // separate object that the window can switch by itself.
    const Button lone = ClaimButton(buttons, "Ok", 0, claim, Tone::Green);
    const Button video =
        DoubleButton(buttons, "Video", 0, Bind(window, &CollectStarPopup::OnClickVideo), Tone::Green);
    Animate(lone, true);
    Animate(video, true);
    window->OKButton2 = lone.object;
    window->Button = video.object;
    // A grey twin in the place of the video button. It has no action and is disabled, so it can
    // stand in for that button without taking a press.
    const Button noVideo = DoubleButton(buttons, "NoVideo", 0, {}, Tone::Grey);
    noVideo.button->SetEnabled(false);
    window->ADButton = noVideo.object;
    // Hands over the same x that ClaimButton uses, so the window need not repeat the number.
    window->m_ClaimBesideVideoX = kClaimX;
    // Comes last, because the states copy the pointers out of the chest and a part added later
    // would be missing from them.
    AnimateChest(window, chest);
}

void BuildSpecialGift(SceneObject& root) {
    auto* window = root.AddComponent<SpecialGiftWindow>();
    SceneObject* body = WindowFrame(root, {.size = {560, 690}, .title = TextId::GiftTitle}).body;
    Label(body, TextId::GiftInfo, {0, 242}, OnCream(29, {460, 76}).Wrapped());

    SceneObject* stage = Showcase(body, {0, 10}, {474, 370});
    Spotlight(stage, {0, 20}, 340);
    SceneObject* box = Icon(stage, "goldbox_open", {0, 28}, 270)->Object();
    PopIn(box, 0.1f);
    FloatingCoins(stage, 150);
    window->m_goldLabel = Amount(stage, "", {0, -132}, 60);
    // Starts at 0.35 s, when the box, which springs in from 0.1 to 0.45 s, has nearly reached its
    // size.
    PopIn(window->m_goldLabel->Object(), 0.35f);

    auto* glitter = stage->AddComponent<LoopPlayer>();
    glitter->particle = Sparkles(stage, {0, 40}, 130, 8);
    glitter->PlayTime = 2.5f;

    Animate(TextButton(body, "Ok", {0, -248}, Bind(window, &SpecialGiftWindow::BackButtonClick),
                       {.size = {340, 104}, .text = TextId::GiftButton}),
            true);
    Confetti(&root);
}

// The count must be from 1 to 4: one picture stands in front and up to three behind it. Outside
// that range the span below would reach past the array.
SceneObject* BoosterOffer(SceneObject* parent, CashItem booster, int count) {
    constexpr Vec2 kBehind[] = {{0, 62}, {-58, 26}, {58, 26}};
    SceneObject* offer = Node(parent, "Offer");
    PopIn(offer, 0.1f);
    Spotlight(offer, {}, 256);
    // A count of 3 takes the first two places, (0, 62) and (-58, 26). The angle follows from x: 0
    // stays upright, -58 gives 14.5 and 58 gives -14.5.
    for (const Vec2 at : std::span(kBehind).first(count - 1)) {
        Icon(offer, BoosterSprite(booster), at, 96)->Object()->SetLocalRotation(at.x / -4);
    }
    // The front picture drops by 20 when others stand behind it, and is centred when it is alone.
    Pulse(Icon(offer, BoosterSprite(booster), {0, count > 1 ? -20 : 0}, 140)->Object(), 1.05f, 0.9f);
    Amount(offer, fmt::format("+{}", count), {0, -122});
    return offer;
}

void BuildItemBuy(SceneObject& root) {
    constexpr float kOfferX = 116.6f, kButtonY = -250;
    constexpr Vec2 kButtonSize{244, 128};
    auto* window = root.AddComponent<ItemBuyWindow>();
    SceneObject* body = WindowFrame(root, {.size = {590, 680},
                                           .title = TextId::ItemBuyTitle,
                                           .onExit = Bind(window, &ItemBuyWindow::BackButtonClick)})
                            .body;

    SceneObject* stage = Showcase(body, {}, {504, 320});
    SceneObject* packs = Node(stage, "Packs", {-kOfferX, 22});
    SceneObject* singles = Node(stage, "Singles", {kOfferX + 10, 22});
    // One index ties together a booster's pack, its single and its description. The offers of
    // different boosters are stacked at the same two places, so the window has to choose which to
    // show. BoosterAt must have a value for every index below kCashItemCount, as it is
    // dereferenced unchecked.
    for (int i = 0; i < kCashItemCount; ++i) {
        window->itemeffectlist[i] = BoosterOffer(packs, *BoosterAt(i), ItemBuyWindow::kPackSize);
        window->itemeffectlist2[i] = BoosterOffer(singles, *BoosterAt(i), 1);
        SceneObject* words = window->m_Descriptions[i] = Node(body, "Description");
        // Counts on from HammerName, so the name texts must follow one another in the order of
        // BoosterAt.
        Label(words, Offset(TextId::HammerName, i), {0, 234}, OnCream(42, {480, 58}));
    }

    const Button buy = TextButton(body, "Buy", {0, kButtonY}, Bind(window, &ItemBuyWindow::itembuy),
                                  {.size = kButtonSize, .text = TextId::ItemBuyButton});
    // The label moves up and shrinks to make room for the price below it. Its box now spans 8 to
    // 54, within the button's upper half of 64.
    buy.label->Object()->SetLocalPosition({0, 31, 0});
    buy.label->m_Style.size = 30;
    buy.label->m_Style.box.y = 46;
    window->m_itemPriceLabel = Counter(buy.face, "coin", {4, -19}, 170);
    window->m_But = buy.object;
    window->m_AdBut =
        TextButton(body, "Video", {130, kButtonY}, Bind(window, &ItemBuyWindow::OnClickAdButton),
                   {.tone = Tone::Blue, .size = kButtonSize, .icon = "icon_video", .text = TextId::Free})
            .object;
}

void BuildShop(SceneObject& root) {
    auto* window = root.AddComponent<ShopWindow>();
    SceneObject* body = WindowFrame(root, {.size = {590, 790},
                                           .title = TextId::ShopTitle,
                                           .onExit = Bind(window, &ShopWindow::ExitClick)})
                            .body;

    SceneObject* stage = Showcase(body, {0, 160}, {504, 320});
    Spotlight(stage, {0, 28}, 270);
    Icon(stage, "gold_01", {-160, -6}, 110);
    Icon(stage, "gold_03", {160, -2}, 124);
    Icon(stage, "gold_04", {0, 26}, 230);
    FloatingCoins(stage, 124);
    Label(stage, TextId::YourCoins, {-124, -110}, Outlined(30, {200, 70}).Wrapped());
    window->m_nowGold = Counter(stage, "coin", {110, -110}, 230);

    // Sits on the root and not on the card, so that it stays active even while the card is hidden.
    auto* offer = root.AddComponent<FreeRewardOffer>();
    offer->log = "Shop";
    offer->m_HeedsInputBlock = false;
    // Passes on the arguments that the offer supplies. The bound pointer is not owning, but the
    // window and the offer are components of the same root.
    offer->m_PayGold = std::bind_front(&ShopWindow::GoldSetting, window);
    SceneObject* card = offer->m_Offer = Picture(body, "well", {0, -182}, {504, 330})->Object();
    Spotlight(card, {-140, 66}, 200);
    offer->m_Picture = Icon(card, "gold_02", {-140, 76}, 140);
    Pulse(offer->m_Picture->Object(), 1.05f, 0.9f);
    offer->m_Amount = Amount(card, "", {-140, 2}, 44);
    Label(card, TextId::FreeCoins, {92, 118}, OnCream(36, {270, 52}));
    Label(card, TextId::ShopInfo, {92, 38}, OnCream(26, {270, 104}).Wrapped().Colored(kSoftInk));
    const Button watch = TextButton(card, "Free", {0, -94}, Bind(offer, &FreeRewardOffer::freecoinclick),
                                    {.size = {380, 104}, .icon = "icon_video", .text = TextId::WatchVideo});
    Pulse(watch.object, 1.05f);
    // Taken from the button after Pulse has given it a tween.
    offer->m_Beckon = watch.object->GetComponent<Tweener>();
}

}  // namespace

void RegisterRewardWindows(WindowManager& windows) {
    windows.Register(WindowIds::daily_reward_window, BuildDailyReward);
    windows.Register(WindowIds::collect_star_popup, BuildCollectStar);
    windows.Register(WindowIds::special_gift_window, BuildSpecialGift);
    windows.Register(WindowIds::item_buy_window, BuildItemBuy);
    windows.Register(WindowIds::shop_window, BuildShop);
}
