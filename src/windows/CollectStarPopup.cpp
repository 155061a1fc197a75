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
    if (!BoosterAt(index)) {
        index = Random::Game.Range(0, kCashItemCount);
        SecurityPlayerPrefs::SetInt(kPrizeKey, index);
    }
    for (UISprite* picture : {ImageSprite, ImageSprite2})
        picture->SetSpriteName(BoosterSprite(*BoosterAt(index)));

    if (rewardItemAD) return ShowOffer(false, kDoubled);
    ShowOffer(AdManager::instance->IsAdRewardedReady(), kWaiting);
}

void CollectStarPopup::ShowOffer(bool isOffered, const char* boxState) {
    Button->SetActive(isOffered);
    OKButton->SetActive(isOffered);
    ADButton->SetActive(!isOffered);
    OKButton2->SetActive(false);
    m_Animator->Play(boxState);
}

void CollectStarPopup::ClickBox() {
    if (m_Animator->CurrentState() != kWaiting) return;
    const bool hasVideo = AdManager::instance->IsAdRewardedReady();
    ShowOffer(hasVideo, hasVideo ? kOpenWithOffer : kOpenPlain);
}

void CollectStarPopup::OnClickVideo() {
    if (IsClosing() || rewardItemAD) return;
    AdManager::instance->ShowRewardedVideo("CollectStar", [this] {
        rewardItemAD = true;
        SecurityPlayerPrefs::SetBool(kDoubledKey, true);
        ShowOffer(false, kDoubled);
    });
}

void CollectStarPopup::OnClickOKButton() {
    if (!ActOnce()) return;
    Progress().Add(&GameData::MyCollectStar, -GameManager::Instance->CollectStarMax());
    Progress().Add(&GameData::MyCollectStarIndex, 1);
    GrantBooster(*BoosterAt(index), rewardItemAD ? 2 : 1);
    SecurityPlayerPrefs::SetInt(kPrizeKey, kNotDrawn);
    SecurityPlayerPrefs::SetBool(kDoubledKey, false);
    Close();
}
