/*
 * Builds the window shown with a stage's result and registers its builder with the window manager.
 * BuildResult makes the frame and then adds the guide, the stars, the reward, the two progress
 * icons, the offer and the buttons. Each group stores its nodes in GameResultWindow, which drives
 * them afterwards. Animator states carry the timing and call back into the window, the star
 * components and the guide.
 */
#include "engine/motion/Animator.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/UIPanel.h"
#include "scenes/Kit.h"
#include "scenes/ProgressIcons.h"
#include "scenes/WindowTemplates.h"
#include "ui/widgets/NativeAd.h"
#include "windows/GameResultWindow.h"
#include "windows/WindowManager.h"

using namespace Kit;

namespace {

// Shared by the praise, the offer and its cover, which therefore lie on top of one another.
constexpr Vec2 kOfferAt{0, -154};
constexpr Vec2 kOfferTray{504, 112};

// The slot is also the index into the window's star arrays, so it must be 0, 1 or 2. The guide
// must exist already, as its pointer is bound into the animation.
void BuildStar(SceneObject* body, GameResultWindow* window, int slot, PlayAni* guide) {
    constexpr float kImpact = 0.22f, kLength = 0.5f;
    // Gives -1, 0 and 1 for slots 0, 1 and 2. Slot 0 thus stands at x -152, turned by 14, and slot
    // 2 at 152, turned by -14, while the middle star is upright, higher and larger.
    const auto side = static_cast<float>(slot - 1);
    SceneObject* socket = Picture(body, "star_socket", {side * 152, slot == 1 ? 216 : 192})->Object();
    socket->SetLocalRotation(side * -14);
    socket->SetLocalScale(slot == 1 ? 1.12f : 0.92f);
    window->m_resultStars[slot] = Picture(socket, "star_big")->Object();
    window->m_effectStar[slot] = Sparkles(socket, {}, 150, 18);

    // A second star above the resting one does the falling, so it can fade away after the impact
    // while the resting star stays in the socket.
    UISprite* falling = Picture(socket, "star_big");
    falling->m_SortingOrder = kAboveText;
    SceneObject* stamp = window->m_resultStamps[slot] = falling->Object();
    auto* events = stamp->AddComponent<ResultStarAni>();
    events->m_gameresultpop = window;
    events->star = window->m_resultStars[slot];
    // The star shrinks from 3.2 to 1 and turns from 70 to 0 until the impact at 0.22 s, then
    // swells to 1.7 and fades out by 0.5 s. The effects are bound to the same kImpact as the keys,
    // so changing that constant moves the picture and its effects together. NextSartAni is called
    // at the very end.
    stamp->AddComponent<Animator>()
        ->AddState("Stamp", kLength)
        .Scale(stamp, {{0, 3.2f}, {kImpact, 1, Ease::InCubic}, {kLength, 1.7f, Ease::OutQuad}})
        .Rotation(stamp, {{0, 70}, {kImpact, 0, Ease::InQuad}})
        .Alpha(falling, {{0, 0}, {kImpact / 2, 1}, {kImpact, 1}, {kLength, 0, Ease::OutQuad}})
        .At(0, Bind(events, &ResultStarAni::StarDisable))
        .At(kImpact, Bind(events, &ResultStarAni::StarEnable))
        .At(kImpact, Bind(events, &ResultStarAni::starEffect))
        .At(kImpact, Bind(events, &ResultStarAni::GoldPlusAni))
        .At(kImpact, Bind(window, &GameResultWindow::scoregoldani))
        .At(kImpact, Bind(guide, &PlayAni::StartAniNoLoop, PlayAni::AniPlay::Win))
        .At(kLength, Bind(events, &ResultStarAni::NextSartAni));

    // The coin's node hangs in the socket and so takes on its tilt and scale.
    UISprite* coin = Picture(Node(socket, "CoinStart"), "coin");
    coin->m_SortingOrder = kAboveText;
    window->BankCoin[slot] = coin->Object();
}

void BuildReward(SceneObject* well, GameResultWindow* window) {
    const Button reward =
        BareButton(well, "Reward", {0, 32}, {190, 90}, Bind(window, &GameResultWindow::AddRewardGold), "");
    Icon(reward.face, "gold_01", {-48, 0}, 76);
    window->m_rewardGold = Label(reward.face, "", {44, 0}, OnCream(42, {104, 60}));

    // Idle holds scale 1 until ScaleAni's parameter is true. Pulse then swells to 1.2 at 0.22 s,
    // is back at 1 at 0.4 s, calls Scaleidlechk there and returns to Idle. Both states start and
    // end at scale 1, so the change between them does not jump.
    auto* pulse = window->m_scaleAni = reward.object->AddComponent<ScaleAni>();
    auto* animator = reward.object->AddComponent<Animator>();
    animator->AddState("Idle", 1).Scale(reward.object, {{0, 1}}).When(ScaleAni::kParameter, true, "Pulse");
    animator->AddState("Pulse", 0.4f)
        .Scale(reward.object, {{0.1f, 1}, {0.22f, 1.2f, Ease::OutQuad}, {0.4f, 1, Ease::InQuad}})
        .At(0.4f, Bind(pulse, &ScaleAni::Scaleidlechk))
        .Then("Idle");

    window->m_nowGold = Counter(well, "coin", {4, -46}, 180);
}

/// The offer lies on a tray of its own over the guide's praise, and the cover lies over the offer.
void BuildOffer(SceneObject* body, GameResultWindow* window) {
    constexpr int kOfferDepth = 1, kCoverDepth = 2;
    SceneObject* offer = window->m_adObj = Node(body, "Offer", kOfferAt);
    offer->AddComponent<UIPanel>(kOfferDepth);
    Picture(offer, "well", {}, kOfferTray);
    const Button plain = TextButton(offer, "ExtraCoins", {-135, 0},
                                    Bind(window, &GameResultWindow::OnAdditionalCoinButtonClick),
                                    {.tone = Tone::Blue, .size = {220, 84}, .icon = "coin", .sound = ""});
    // The figures on the two buttons are plain text. Nothing here ties them to what the handlers
    // do, so change both sides together.
    plain.label->SetText("+5");
    Picture(plain.face, "star_small", {88, 28});
    const Button video = TextButton(offer, "Video", {120, 0}, Bind(window, &GameResultWindow::NativeClose),
                                    {.tone = Tone::Gold, .size = {250, 84}, .icon = "coin", .sound = ""});
    video.label->SetText("+100");
    Picture(video.face, "video_ad", {108, 32}, {58, 48});
    Animate(video, true);
    // Fetched after Animate, which has to give the button its animator first.
    window->m_adObjPulse = video.object->GetComponent<Animator>();

    SceneObject* cover = window->m_adCoverObj = Node(body, "OfferTaken", kOfferAt);
    cover->AddComponent<UIPanel>(kCoverDepth);
    // As large as the tray, so that a press on the cover ends there and does not reach the buttons
    // below.
    cover->AddComponent<Collider>(kOfferTray);
    Picture(cover, "card", {}, kOfferTray)->m_Color.a = 0.8f;
    Icon(cover, "tick", {}, 70);
}

/// The guide's praise, in the offer's place, seen whenever there is no offer.
PlayAni* BuildPraise(SceneObject* body) {
    SceneObject* praise = Node(body, "Praise", kOfferAt);
    Label(praise, TextId::StageCleared, {56, -2}, OnCream(38, {360, 60}).Colored(kViolet));
    return Guide(praise, {-196, -1}, PlayAni::AniPlay::Smile, 0.43f);
}

void BuildResult(SceneObject& root) {
    auto* window = root.AddComponent<GameResultWindow>();
    window->isNativeAd = true;
    root.AddComponent<NativeAd>();
    const Window frame = WindowFrame(root, {.size = {590, 710},
                                            .onExit = Bind(window, &GameResultWindow::PlayExit),
                                            .exit = Exit::Parent,
                                            .leavesRoomForBanner = true});
    SceneObject* body = window->m_Root = frame.body;
    window->m_titleTxt = frame.title;

    Halo(body, {0, 185}, 250);
    // Comes before the stars, because each star's impact makes this guide play its Win animation.
    PlayAni* guide = BuildPraise(body);
    // The middle star is created last and so follows both neighbours among the body's children.
    // The slot alone decides its place and array index, so this order changes nothing else.
    for (const int slot : {0, 2, 1}) BuildStar(body, window, slot, guide);
    window->m_myScore = Label(body, "", {0, 98}, OnCream(36, {480, 50}));

    SceneObject* well = Picture(body, "well", {0, -18}, {504, 168})->Object();
    BuildReward(well, window);
    // At about 130 units wide, the icons reach from -245 to 249 and stay within the well, which
    // spans -252 to 252.
    window->m_BankIcon = BuildBankIcon(well, {-180, 0});
    window->m_CollecteIcon = BuildCollecteIcon(well, {184, 0});
    BuildOffer(body, window);

    const Button restart = RoundButton(body, "Restart", {-196, -262}, "icon_replay",
                                       Bind(window, &GameResultWindow::restartclick), Tone::Blue, 100);
    // A width of 370 around 56 spans -129 to 241, which leaves the left side to the restart
    // button.
    const Button next = TextButton(body, "Next", {56, -262}, Bind(window, &GameResultWindow::nextlevelclick),
                                   {.size = {370, 104}, .text = TextId::NextLevel, .sound = ""});
    Animate(restart, false);
    Animate(next, true);
    window->m_restart = restart.object;
    window->m_nextLevel = next.object;
}

}  // namespace

void RegisterResultWindow(WindowManager& windows) {
    windows.Register(WindowIds::game_result_window, BuildResult);
}
