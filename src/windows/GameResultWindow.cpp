/*
 * Stores a cleared stage's record, pays its coins and stars, then plays these back as stamps and
 * count-ups. OnInit does the storing and paying in one go. From then on ResultStarNext and the
 * clip events drive the show: each stamp raises m_nowCnt and sets addgold, starEffect answers it,
 * and the last stamp brings the buttons through ButtonDiaplay. The offer of extra coins can be
 * taken once per opening. The ways out pass ActOnce and leave their next step in CloseCall.
 */
#include "windows/GameResultWindow.h"

#include <fmt/format.h>

#include "abilities/Bezier.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UILabel.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "match/MatchManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "ui/BankIcon.h"
#include "ui/CollecteIcon.h"
#include "ui/CountUp.h"
#include "ui/StageItemManager.h"
#include "ui/UI_WorldMap.h"
#include "ui/widgets/NativeAd.h"
#include "windows/OneButtonWindow.h"
#include "windows/StageExit.h"
#include "windows/WindowManager.h"

namespace {

// Three new stars on a first clear bank 30 + 120 + 150 = 300 coins.
constexpr GameResultWindow::PerStar<int> kBankCoins = {30, 120, 150};
constexpr int kBankCapacity = 3000;
/// The row of the price table with the first star's coins; the other two follow it.
constexpr int kFirstStarPriceRow = 7;
constexpr int kVideoGold = 100;
constexpr int kPlainExtraGold = 5;

constexpr float kFirstStampDelay = 0.8f;

Tween ThereAndBack(SceneObject* object, float scale, float seconds) {
    return Tween::Scale(object, scale, seconds).SetLoops(2, LoopType::Yoyo);
}

void GoOnToNextStage() {
    StageExit::Leave();
    const StageItemManager& stages = *StageItemManager::Instance;
    // Goes on only from the newest stage. With nowplaystage 4, TotalnowStage 5 and a higher
    // LastStage, GameStart gets 6; after a replay of stage 2 the numbers do not match, and the
    // player stays where Leave led.
    if (stages.TotalnowStage != stages.nowplaystage + 1 || stages.TotalnowStage >= stages.LastStage) return;
    GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
    GameManager::Instance->GameStart(stages.TotalnowStage + 1);
}

}  // namespace

void GameResultWindow::OnInit() {
    // The order counts. ResetDisplay zeroes m_totalRewardGold, which RecordClear then adds to, and
    // it writes the coin label before the payment, so the label still has the old total to count
    // up from.
    ResetDisplay();
    RecordClear();
    NextStageSetting();
    m_CollecteIcon->CollectObjAnimation();
    NativeAd::OnInit();
    Invoke(kFirstStampDelay, [this] { ResultStarNext(); });
}

void GameResultWindow::ResetDisplay() {
    // Steps left over from an earlier opening would otherwise run on into this one.
    StopAllRoutines();
    CancelInvokes();
    addgold = nowgold = m_totalRewardGold = m_nowCnt = 0;

    m_restart->SetActive(false);
    m_nextLevel->SetActive(false);
    // Shown again with the buttons, when there is an offer to make.
    m_adObj->SetActive(false);
    m_adObjPulse->SetEnabled(true);
    m_adCoverObj->SetActive(false);
    for (int slot = 0; slot < kStarSlots; ++slot) {
        for (SceneObject* object : {m_resultStamps[slot], m_resultStars[slot], BankCoin[slot]})
            object->SetActive(false);
        BankCoin[slot]->SetLocalPosition(Vec3(0));
        m_effectStar[slot]->Stop();
    }
    // Any of these may have been left in the middle of a pulse.
    for (SceneObject* object : {Object(), m_Root, m_nowGold->Object(), m_BankIcon->BankRoot})
        object->SetLocalScale(1);
    m_BankIcon->BankEnable();

    m_titleTxt->SetText(fmt::format("Level {}", StageItemManager::Instance->nowplaystage + 1));
    m_nowGold->SetText(std::to_string(Progress().MyGold));
    m_rewardGold->SetText("+0");
    AdManager::instance->Banner_Top_Hide();
}

void GameResultWindow::RecordClear() {
    MatchManager& match = *MatchManager::Instance;
    match.IsTapToSkip = false;
    m_nowScore = match.GameScore;
    m_starCnt = match.StarCount();
    m_myScore->SetText(Localize(TextId::ScorePrefix) + std::to_string(m_nowScore));

    StageSaveData record = GameData::SSD_GetData(match.m_StageIndex);
    // Kept before the record is raised, since rewardachive pays by the difference from the old
    // best.
    const int beforeStarCnt = record.BestStartCnt;
    record.BestScore = std::max(record.BestScore, m_nowScore);
    record.BestStartCnt = std::max(record.BestStartCnt, m_starCnt);
    GameData::SSD_Save(match.m_StageIndex, record);
    Progress().SetBestStarCount(match.m_StageIndex, record.BestStartCnt, false);
    SecurityPlayerPrefs::Save();
    // Nothing in this method raises the count, so the clear being shown must already be in it.
    isFirstPlay = record.TotalClearCnt == 1;

    if (m_nowScore > Progress().MyBestScore) {
        GameManager::Instance->GPGS_LeaderBoardUpdate(LeaderBoardType::BestScore, m_nowScore);
    }
    rewardachive(beforeStarCnt, record.BestStartCnt);
}

/// Only the star slots above the previous best pay.
void GameResultWindow::rewardachive(int beforeStarCnt, int bestStarCnt) {
    GameData& progress = Progress();
    int bankCoins = 0;
    for (int slot = 0; slot < kStarSlots; ++slot) {
        // With a previous best of 1 and 3 stars now, slots 1 and 2 are new: slot 0 gets 0 coins,
        // and kBankCoins adds 120 + 150 = 270.
        const bool isNew = slot >= beforeStarCnt && slot < m_starCnt;
        m_rewardStarList[slot] =
            isNew ? TableDataManager::Instance->PriceAt(kFirstStarPriceRow + slot).value_or(0) : 0;
        m_totalRewardGold += m_rewardStarList[slot];
        if (isNew) bankCoins += kBankCoins[slot];
    }
    progress.AddGold(m_totalRewardGold);
    StageItemManager::Instance->rewardstar = bestStarCnt;

    const int newStars = m_starCnt - beforeStarCnt;
    if (newStars <= 0) return;
    progress.Add(&GameData::MyStar, newStars);
    progress.Add(&GameData::MyCollectStar, newStars);
    // Capping before adding keeps the bank within kBankCapacity: 2900 held and 300 new give
    // min(2900, 2700) + 300 = 3000. Later clears put nothing into the bank, even when they bring
    // new stars.
    if (isFirstPlay)
        progress.Set(&GameData::MyBank, std::min(progress.MyBank, kBankCapacity - bankCoins) + bankCoins);
    GameManager::Instance->GPGS_AchivenmentCompare(AchivementType::Stars, progress.MyStar);
    GameManager::Instance->GPGS_LeaderBoardUpdate(LeaderBoardType::Stars, progress.MyStar);
}

void GameResultWindow::NextStageSetting() {
    StageItemManager& stages = *StageItemManager::Instance;
    // Without a new stage neither the progress nor the boards may move.
    if (!stages.isNewStage()) return;
    stages.NewStageCleared();
    GameManager::Instance->GPGS_LeaderBoardUpdate(LeaderBoardType::StageReached, stages.nowplaystage + 1);
    GameManager::Instance->GPGS_AchivenmentCompare(AchivementType::StageClear, stages.TotalnowStage + 1);
    Progress().Set(&GameData::CurrentStage, std::min(stages.CurrentStage + 1, stages.LastStage));
}

void GameResultWindow::ResultStarNext() {
    if (m_nowCnt >= m_starCnt) return;
    // The slot counts from 0, while m_nowCnt is from here on the number of the stamp, counted from
    // 1; starEffect and Co_CountGold read it that way.
    const int slot = m_nowCnt++;
    addgold = m_rewardStarList[slot];
    m_resultStamps[slot]->SetActive(true);
    if (isFirstPlay) StartRoutine(BankCollet(slot));
}

void GameResultWindow::starEffect() {
    constexpr float kJolt = 1.05f, kJoltTime = 0.1f, kDentPerStar = 0.04f, kDentTime = 0.03f;
    if (m_nowCnt > 0) m_effectStar[m_nowCnt - 1]->Play();
    PlaySound(fmt::format("star{}", m_nowCnt));
    Object()->SetLocalScale(kJolt);
    Invoke(kJoltTime, [this] { Object()->SetLocalScale(1); });
    // Each star dents the window deeper: 0.96, 0.92, then 0.88.
    ThereAndBack(m_Root, 1 - kDentPerStar * static_cast<float>(m_nowCnt), kDentTime);

    if (m_nowCnt < m_starCnt) return;
    StartRoutine(ButtonDiaplay());
    GameManager::Instance->GPGS_AchivenmentCompare(AchivementType::ClearScore, m_nowScore);
}

void GameResultWindow::RewardGoldSetting() {
    StartRoutine(Co_CountGold());
}

void GameResultWindow::scoregoldani() {
    m_scaleAni->ScaleAnichk();
}

Routine GameResultWindow::Co_CountGold() {
    constexpr float kBeat = 0.2f, kCountTime = 0.5f;
    nowgold += addgold;
    // MyGold already holds the coins of all the stars, so the last stamp counts up only its own
    // share: 500 coins now, 20 of them for that stamp, run from 480 to 500. The start is read
    // before the waits and the target after them.
    const int start = Progress().MyGold - addgold;
    const bool isLastStamp = m_nowCnt == m_starCnt;
    co_await Seconds(kBeat);

    m_rewardGold->SetText(fmt::format("+{}", m_totalRewardGold));
    if (!isLastStamp) co_return;
    co_await Seconds(kBeat);
    co_await Count(Progress().MyGold, start, kCountTime, m_nowGold);
}

Routine GameResultWindow::BankCollet(int index) {
    constexpr float kSwellTime = 0.2f, kStartSpeed = 0.015f, kAcceleration = 0.01f;
    SceneObject* coin = BankCoin[index];
    // The flight starts from the coin's resting place, to which ResetDisplay and the landing both
    // return it.
    const Vec3 start = coin->Position();
    const Vec3 end(Vec2(m_BankIcon->Object()->Position()), start.z);
    const Vec3 control(0.5f, (start.y + end.y) / 2, start.z);

    coin->SetLocalRotation(0);
    coin->SetLocalScale(1);
    ThereAndBack(coin, 1.5f, kSwellTime);
    co_await Seconds(kSwellTime);

    coin->SetActive(true);
    // The speed is added to t once per frame, so the flight ends after 67 frames at most; the
    // acceleration shortens that.
    for (float t = 0, speed = kStartSpeed; t <= 1;) {
        speed += Time::DeltaTime() * kAcceleration;
        t += speed;
        coin->SetLocalRotation(t * 360);
        coin->SetPosition(Bezier::Bezier2(start, control, end, t));
        co_await NextFrame();
    }

    SceneObject* bank = m_BankIcon->BankRoot;
    // The coins were banked in rewardachive; the bump, the sound and the coin's return belong only
    // to the picture.
    Tween::Sequence(bank)
        .Append(Tween::Scale(bank, 1.2f, 0.1f))
        .Append(Tween::Scale(bank, 1, 0.05f))
        .OnComplete([this, coin] {
            m_BankIcon->BankEnable();
            PlaySound("coin");
            coin->SetActive(false);
            coin->SetLocalPosition(Vec3(0));
        });
}

Routine GameResultWindow::ButtonDiaplay() {
    constexpr float kDelay = 0.3f, kDelayBeforeInterstitial = 1;
    if (!StageExit::WantsInterstitial(StageItemManager::Instance->nowplaystage)) {
        co_await Seconds(kDelay);
        ButtonShow();
        co_return;
    }
    co_await Seconds(kDelayBeforeInterstitial);
    // The window may have closed, or another ad begun, during the wait. The buttons come on both
    // paths, so the player is not left without them.
    if (!IsClosing() && !AdManager::instance->IsShowAd()) {
        AdManager::instance->ShowInterstitial([this] { ButtonShow(); }, false);
    } else {
        ButtonShow();
    }
}

void GameResultWindow::ButtonShow() {
    m_restart->SetActive(true);
    m_nextLevel->SetActive(true);
    // A result that paid no coins makes no offer.
    m_adObj->SetActive(m_totalRewardGold > 0 && AdManager::instance->IsAdRewardedReady());
}

bool GameResultWindow::IsOfferOpen() const {
    return m_adObj->IsActive() && !m_adCoverObj->IsActive();
}

void GameResultWindow::restartclick() {
    if (!ActOnce()) return;
    CloseCall = StageExit::Restart;
    Close();
    PlaySound("play_click");
}

void GameResultWindow::nextlevelclick() {
    if (!ActOnce()) return;
    StageItem::isNextPlayButtonClick = true;
    UI_WorldMap::Instance->isNextLevel = true;
    CloseCall = GoOnToNextStage;
    PlaySound("play_click");
    Close();
}

void GameResultWindow::PlayExit() {
    if (!ActOnce()) return;
    const auto leave = [this] {
        StageItem::isNextPlayButtonClick = false;
        CloseCall = StageExit::Leave;
        Close();
    };
    if (!StageExit::WantsInterstitial(StageItemManager::Instance->nowplaystage)) return leave();
    AdManager::instance->ShowInterstitial(leave, false);
}

/// False when the offer is not there to take, or has been taken.
bool GameResultWindow::TakeOffer() {
    if (!IsOfferOpen()) return false;
    // The cover makes IsOfferOpen false, so a second tap is refused while the video is still on
    // its way. Only ResetDisplay lifts it.
    m_adCoverObj->SetActive(true);
    // Stopping the pulse may leave the object at any size, hence the scale of 1 that follows.
    m_adObjPulse->SetEnabled(false);
    m_adObjPulse->Object()->SetLocalScale(1);
    PlaySound("coin");
    return true;
}

/// The reward label keeps showing the stars' coins; the count-up of the player's coins takes in these.
void GameResultWindow::GrantExtraGold(int amount) {
    nowgold = amount;
    // No stamp's coins are to be taken off the start this time. The count-up is started before
    // AddGold so that it can begin from the old total: 500 coins and 100 extra run from 500 to
    // 600.
    addgold = 0;
    RewardGoldSetting();
    Progress().AddGold(amount);
}

void GameResultWindow::NativeClose() {
    if (!TakeOffer()) return;
    AdManager::instance->ShowRewardedVideo("AdditionalCoin", [this] {
        GrantExtraGold(kVideoGold);
        ThereAndBack(m_nowGold->Object(), 1.5f, 0.2f);
    });
}

void GameResultWindow::OnAdditionalCoinButtonClick() {
    if (!TakeOffer()) return;
    Progress().Add(&GameData::MyCollectStar, 1);
    m_CollecteIcon->CollectObjAnimation();
    GrantExtraGold(kPlainExtraGold);
}

void GameResultWindow::AddRewardGold() {
    if (!IsOfferOpen()) return;
    auto* dialog = WindowManager::instance->Open<TwoButtonWindow>(WindowIds::two_button_window);
    if (!dialog) return;
    // The offer is taken in NativeClose, on OK; declining here leaves it open.
    dialog->SetUI({.titleIndex = TextId::GetMoreCoins,
                   .noticeIndex = TextId::FreeRewardInfo,
                   .count = kVideoGold,
                   .imageName = "gold_02",
                   .oKAction = [this] { NativeClose(); },
                   .setAdIcon = true},
                  {});
    dialog->CloseCall = [] { PlaySound("coin"); };
}

void GameResultWindow::OnDeactivated() {
    // Stamps that paid nothing leave nowgold at 0, so such a result logs nothing.
    if (nowgold > 0)
        FirebaseManager::Instance->LogEvent_AdLocation(MatchManager::Instance->m_StageIndex,
                                                       "AdditionalCoin_Validate");
}

void ResultStarAni::StarEnable() const {
    star->SetActive(true);
}
void ResultStarAni::StarDisable() const {
    star->SetActive(false);
}

void ScaleAni::ScaleAnichk() const {
    // The parameter stays set until Scaleidlechk clears it.
    Object()->GetComponent<Animator>()->SetBool(kParameter, true);
}
void ScaleAni::Scaleidlechk() const {
    Object()->GetComponent<Animator>()->SetBool(kParameter, false);
}
