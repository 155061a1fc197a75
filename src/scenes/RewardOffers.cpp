/*
 * Builds the winged gift and the free-reward button and wires their parts to RewardBox and
 * AdReward, whose methods take the presses. The gift is nested so that its motions add up: the
 * body bobs and rocks, and the wings beat within it.
 */
#include "scenes/RewardOffers.h"

#include "engine/draw/ParticleSystem.h"
#include "engine/motion/Tweener.h"
#include "engine/widgets/UIPanel.h"
#include "scenes/PrizeKit.h"
#include "ui/FreeReward.h"
#include "ui/Movers.h"
#include "ui/RewardBox.h"

using namespace Kit;

namespace {

/// Sinks straight down from the gift, however that rocks.
ParticleSystem* Glitter(SceneObject* parent, SceneObject* gift, Color color) {
    ParticleSystem* glitter = Sparkles(parent, {}, 90, 6);
    // The glitter follows the gift instead of being its child, because a child would inherit the
    // rocking and its fall would lean.
    glitter->Object()->AddComponent<Follow>()->FollowObj = gift;
    ParticleSettings& settings = glitter->m_Settings;
    settings.loop = true;
    settings.duration = 1;
    settings.lifetime = 1;
    // Over the lifetime of 1 s this pull alone moves a star 80 units down.
    settings.gravity = {0, -160};
    settings.color = color;
    return glitter;
}

}  // namespace

void BuildRewardBox(SceneObject* parent) {
    constexpr int kDepth = 1;
    SceneObject* root = Node(parent, "RewardBox");
    root->AddComponent<UIPanel>(kDepth);
    auto* box = root->AddComponent<RewardBox>();
    box->m_ShaftObj = Node(root, "Shaft");
    box->m_ShaftObj->SetLocalScale(1.15f);

    const Button gift =
        BareButton(box->m_ShaftObj, "Gift", {}, {150, 120}, Bind(box, &RewardBox::OnRewardBoxClick));
    box->m_RewardBoxObj = gift.object;
    // The two motions have different lengths, 0.8 and 1.3 s, so the gift does not repeat one stiff
    // path.
    Bob(gift.object, 26, 0.8f);
    Rock(gift.object, 5, 1.3f);
    Picture(gift.face, "glow", {}, {520, 400})->m_Color = kNight;
    Spotlight(gift.face, {}, 260);
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject* shoulder = Node(gift.face, "Shoulder", {side * 34, 0});
        // A scale of -1 mirrors the left side. Both wings can then use the same offset and
        // rocking, and they beat in opposite directions, 72 units from the middle.
        shoulder->SetLocalScale({side, 1});
        SceneObject* wing = Node(shoulder, "Wing");
        Picture(wing, "gift_wing", {38, 14});
        Rock(wing, 20, 0.18f);
    }
    Picture(gift.face, "gift");
    box->Shine1 = Glitter(root, gift.object, kGold);
    box->Shine2 = Glitter(root, gift.object, kWhite);
    // Only the gift is hidden. The root with its RewardBox stays active and can bring the gift out
    // later.
    gift.object->SetActive(false);
}

void BuildAdReward(SceneObject* parent, Vec2 at, UILabel* coins, const char* placement) {
    SceneObject* root = Node(parent, "AdReward", at);
    auto* reward = root->AddComponent<AdReward>();
    reward->log = placement;
    // The label belongs to the caller's tree, so it has to live as long as this reward uses it.
    reward->m_NowCoin = coins;

    const Button button =
        RoundButton(root, "FreeReward", {}, "gold_02", Bind(reward, &AdReward::freecoinclick), Tone::Green);
    reward->m_Offer = button.object;
    reward->freecoin = button.plate;
    reward->m_Picture = button.icon;
    button.icon->m_Size = Vec2(70);
    Icon(button.face, "video_ad", {38, 34}, 46);
    Pulse(button.object, 1.08f);
    // Looked up after Pulse, which adds the tween.
    reward->m_Beckon = button.object->GetComponent<Tweener>();

    reward->freecoinCover = Picture(button.face, "pill", {0, -34}, {104, 38})->Object();
    // A sibling of the cover and not its child, so hiding the cover leaves this text as it is.
    reward->freecointime = Label(button.face, "", {0, -34}, Outlined(24, {90, 34}));
}
