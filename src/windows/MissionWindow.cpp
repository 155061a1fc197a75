/*
 * Shows a stage's goals for three seconds before play, and may offer extra moves for a video. The
 * timer, a tap and the video's reward each lead to Close. Mission_Pop then starts play, by way of
 * MoveAddCnt when m_isReward is set.
 */
#include "windows/MissionWindow.h"

#include "data/Debug.h"
#include "data/Stage.h"
#include "data/TableDataManager.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "services/AdManager.h"
#include "ui/GoalItem.h"
#include "windows/AniWindow.h"

namespace {

constexpr float kShowTime = 3;
constexpr int kRewardMoves = 3;

void StartPlay() {
    MatchManager::Instance->TutorialCheck();
    MatchManager::Instance->SetMatchState(MatchState::Playing);
}

}  // namespace

void MissionWindow::OnInit() {
    // A reward left from an earlier opening would otherwise give the moves again.
    m_isReward = false;
    m_title->SetText(Localize(TextId::MissionTitle));
    m_missionTxt->SetText(Localize(TextId::MissionInfo));
    m_adTxt->SetText(Localize(TextId::ExtraMovesOffer));
    m_adButtxt->SetText(Localize(TextId::ExtraMovesButton));

    // A timer left from an earlier opening would close this one too soon.
    m_AutoClose.Stop();
    m_AutoClose = Invoke(kShowTime, [this] { Close(); });
}

void MissionWindow::MissioninfoSetting(const Stage& stage) {
    const auto& goals = stage.missionInfo;
    // Slots without a goal are hidden before Reposition lays out the grid; goals beyond the last
    // slot are not shown.
    for (size_t i = 0; i < m_mission.size(); ++i) {
        m_mission[i]->SetActive(i < goals.size());
        if (i >= goals.size()) continue;
        m_mission[i]->GetComponent<UISprite>()->SetSpriteName(GoalItem::GetMissionSpriteName(goals[i].kind));
        m_mission[i]->GetComponentInChildren<UILabel>()->SetText(std::to_string(goals[i].count));
    }
    m_missionGrid->Reposition();
    m_adObject->SetActive(!goals.empty() && AdManager::instance->IsAdRewardedReady());
    if (goals.empty()) Util::Debug::Log("미션이 세팅되어 있지 않습니다.!");
}

/// Not while its video is on the way to the screen: play would begin without the moves.
void MissionWindow::Click_MissionPop() {
    if (!AdManager::instance->IsShowAd()) Close();
}

void MissionWindow::AdView() {
    if (!AdManager::instance->IsAdRewardedReady()) return Click_MissionPop();
    // Otherwise the window would close, and play could begin, behind the video.
    m_AutoClose.Stop();
    m_isReward = false;
    AdManager::instance->ShowRewardedVideo("InGame", [this] { RewardedAdResult(); });
}

void MissionWindow::RewardedAdResult() {
    Close();
    // Mission_Pop reads this flag, so it has to run later than this callback.
    m_isReward = true;
}

void MissionWindow::Mission_Pop() {
    Object()->GetComponent<Banner>()->Popup_pop();
    if (m_isReward) {
        // StartPlay is handed on as a callback instead of being called here, so that play waits
        // for the moves.
        MissionManager::Instance->MoveAddCnt(MissionManager::MoveAddType::Continue, kRewardMoves, StartPlay);
    } else {
        StartPlay();
    }
}
