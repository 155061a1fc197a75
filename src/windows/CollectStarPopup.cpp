/*
 * Takes a prize from draw to claim, keeping the drawn booster and the watched video in
 * SecurityPlayerPrefs. OnInit restores or draws the prize, ClickBox opens the box, the video
 * doubles the prize, and the claim spends the stars, grants the booster and clears the stored
 * state.
 */
#include "windows/CollectStarPopup.h"

#include "data/SecurityPlayerPrefs.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UISprite.h"
#include "frame/GameManager.h"
#include "services/AdManager.h"
#include "ui/Prize.h"

namespace {

constexpr std::string_view kPrizeKey = "rewardItem", kDoubledKey = "rewardItemAD";
constexpr int kNotDrawn = -1;

}  // namespace

void CollectStarPopup::OnInit() {
    rewardItemAD = SecurityPlayerPrefs::GetBool(kDoubledKey, false);
    index = SecurityPlayerPrefs::GetInt(kPrizeKey, kNotDrawn);
    // Stored as soon as it is drawn, so closing and reopening the window can't change the prize.
    if (!BoosterAt(index)) {
        index = Random::Game.Range(0, kCashItemCount);
        SecurityPlayerPrefs::SetInt(kPrizeKey, index);
    }
    for (UISprite* picture : {ImageSprite, ImageSprite2})
        picture->SetSpriteName(BoosterSprite(*BoosterAt(index)));

    // The claim is there from the start; the video is offered once the chest is open.
    ADButton->SetActive(!AdManager::instance->IsAdRewardedReady() || rewardItemAD);
    Button->SetActive(false);
    OKButton2->SetActive(false);
    OKButton->SetActive(!rewardItemAD);
    PlaceClaims();
    m_Animator->Play(rewardItemAD ? kDoubled : kWaiting);
}

void CollectStarPopup::ClickBox() {
    // Taps count only in the waiting state, so neither an opened nor a doubled box starts again.
    if (m_Animator->CurrentState() != kWaiting) return;
    if (AdManager::instance->IsAdRewardedReady()) {
        Button->SetActive(true);
        ADButton->SetActive(false);
        m_Animator->Play(kOpenWithOffer);
    } else {
        Button->SetActive(false);
        OKButton->SetActive(false);
        m_Animator->Play(kOpenPlain);
    }
    PlaceClaims();
}

void CollectStarPopup::ShowOKButton2() {
    OKButton2->SetActive(true);
    PlaceClaims();
}

void CollectStarPopup::PlaceClaims() {
    // Either video button pushes the claims aside. With a video ready, the claim starts in the
    // middle and moves to m_ClaimBesideVideoX once ClickBox shows Button.
    const bool isAlone = !Button->IsActive() && !ADButton->IsActive();
    for (SceneObject* claim : {OKButton, OKButton2}) {
        const Vec3 at = claim->LocalPosition();
        claim->SetLocalPosition({isAlone ? 0 : m_ClaimBesideVideoX, at.y, at.z});
    }
}

void CollectStarPopup::OnClickVideo() {
    if (IsClosing() || rewardItemAD) return;
    AdManager::instance->ShowRewardedVideo("CollectStar", [this] {
        ADButton->SetActive(true);
        Button->SetActive(false);
        OKButton->SetActive(false);
        rewardItemAD = true;
        PlaceClaims();
        m_Animator->Play(kDoubled);
        // Saved at once, so a window closed before the claim reopens with the prize still doubled.
        SecurityPlayerPrefs::SetBool(kDoubledKey, true);
    });
}

void CollectStarPopup::OnClickOKButton() {
    if (!ActOnce()) return;
    // Subtracts one set instead of zeroing the count, so a surplus carries over: 23 stars with a
    // maximum of 20 leave 3.
    Progress().Add(&GameData::MyCollectStar, -GameManager::Instance->CollectStarMax());
    Progress().Add(&GameData::MyCollectStarIndex, 1);
    GrantBooster(*BoosterAt(index), rewardItemAD ? 2 : 1);
    // Both keys are reset, or the next full set would bring the same prize, already doubled.
    SecurityPlayerPrefs::SetInt(kPrizeKey, kNotDrawn);
    SecurityPlayerPrefs::SetBool(kDoubledKey, false);
    Close();
}
