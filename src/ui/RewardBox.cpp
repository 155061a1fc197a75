/*
 * Decides per stage whether a gift box may appear, flies it across the screen and pays what it
 * holds. ReStart arms the stage through Count, Update runs the clock, and PlayRewardBox draws a
 * row into m_CurrentReward and starts the flight. A tap closes the box and opens an offer whose
 * two buttons both end in RewardResult, one directly with the plain amount and the other after a
 * video with the larger field earn.
 */
#include "ui/RewardBox.h"

#include <charconv>

#include "engine/draw/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "ui/Prize.h"
#include "ui/TutorialManager.h"
#include "windows/OneButtonWindow.h"
#include "windows/WindowManager.h"

namespace {

/// The `type` of a row.
constexpr int kCoins = 0, kBooster = 1, kMoves = 2;
/// Beyond the side of the widest screen.
constexpr float kOffScreenX = 650;
constexpr float kFlightHeight = 200;

/// "item_02" is the second booster.
std::optional<CashItem> BoosterOf(std::string kind) {
    // Leaves "02" of "item_02", which parses to 2 and becomes index 1. Without digits the number
    // stays 0, and index -1 gives no booster.
    std::erase_if(kind, [](char letter) { return letter < '0' || letter > '9'; });
    int number = 0;
    std::from_chars(kind.data(), kind.data() + kind.size(), number);
    return BoosterAt(number - 1);
}

/// The stage may have been won while the box's dialogs were open.
void AddMoves(int count) {
    const MatchState state = MatchManager::Instance->m_MatchState;
    if (state == MatchState::BonusTime || state == MatchState::GameClear) return;
    MissionManager::Instance->MoveAddCnt(MissionManager::MoveAddType::None, count);
}

}  // namespace

// With weights 10, 30 and 60, draws 0 to 9 take the first row, 10 to 39 the second and 40 to 99
// the third.
const FreeBox& RewardBox::RowFor(std::span<const FreeBox> rows, int draw) {
    int runningSum = 0;
    for (const FreeBox& row : rows) {
        runningSum += row.rate1;
        if (draw < runningSum) return row;
    }
    return rows.back();
}

void RewardBox::OnEnable() {
    MatchManager::Instance->RewardBox = this;
    ReStart();
}

void RewardBox::ReStart() {
    const bool isDrawn = Random::Game.Range(0, 100) < Percentage;
    const bool isArmed = isDrawn && MatchManager::Instance->m_StageIndex >= MatchDefine::RewardBoxStageMin &&
                         !TableDataManager::Instance->m_FreeBoxlist.empty();
    // A disarmed stage starts with its appearances used up, which makes Update return at once.
    Count = isArmed ? 0 : MaxCount;
    m_StartDelayTiem = Random::Game.Range(m_StartDelayTiemMin, m_StartDelayTiemMax);
    m_ShaftObj->SetLocalPosition({kOffScreenX, 0, 0});
    Close();
}

// Serves the end of a flight, a tap and a restart alike. Count is kept, so a box that was closed
// still counts as an appearance, while the clock starts again from zero.
void RewardBox::Close() {
    m_Sequence.Kill();
    m_RewardBoxObj->SetActive(false);
    for (ParticleSystem* shine : {Shine1, Shine2}) shine->Stop();
    m_Time = 0;
    isPaly = false;
}

void RewardBox::Update() {
    if (isPaly || Count >= MaxCount || TutorialManager::IsRunning()) return;
    m_Time += Time::DeltaTime();
    // When the delay runs out on a busy board the clock is not reset, so the box comes in the
    // first later frame that accepts input.
    if (m_Time > static_cast<float>(m_StartDelayTiem) && MatchManager::Instance->AcceptsInput())
        PlayRewardBox();
}

void RewardBox::PlayRewardBox() {
    m_StartDelayTiem += m_ExtensionDelayTiem;
    m_RewardBoxObj->SetActive(true);
    for (ParticleSystem* shine : {Shine1, Shine2}) shine->Play();
    isPaly = true;
    ++Count;

    const std::vector<FreeBox>& rows = TableDataManager::Instance->m_FreeBoxlist;
    // The draw is taken from the actual sum, so the weights need not add up to 100.
    int weights = 0;
    for (const FreeBox& row : rows) weights += row.rate1;
    // The row is copied into the member because the dialog and the video callback read it long
    // after this call.
    m_CurrentReward = RowFor(rows, Random::Game.Range(0, weights));

    // Start and end heights are drawn separately between -100 and 100, so the path is usually
    // slanted.
    const auto height = [] { return (Random::Game.Value() - 0.5f) * kFlightHeight; };
    const Vec3 start(kOffScreenX, height(), 0);
    const Vec3 end(-kOffScreenX, height(), 0);
    const auto leg = static_cast<float>(VisibleTime);
    m_ShaftObj->SetLocalPosition(start);
    // With legs of 7 seconds the box reaches the middle at 7, rests until 14 and is gone at 21.
    // The gap before the inserted tween is the rest.
    m_Sequence = Tween::Sequence(Object())
                     .Append(Tween::MoveLocal(m_ShaftObj, (start + end) / 2.0f, leg))
                     .Insert(2 * leg, Tween::MoveLocal(m_ShaftObj, end, leg).SetEase(Ease::InQuad))
                     .OnComplete([this] { Close(); });

    FirebaseManager::Instance->LogEvent_AdLocation(MatchManager::Instance->m_StageIndex,
                                                   "RewardBox_Validate");
}

void RewardBox::OnRewardBoxClick() {
    if (!isPaly || MatchManager::Instance->m_MatchState == MatchState::BonusTime) return;
    // Closing comes before the video check, so a tap uses up this appearance even when just the
    // notice follows.
    Close();
    if (!AdManager::instance->IsAdRewardedReady())
        return WindowManager::instance->ShowNotice(TextId::NoVideoReady);

    auto* offer = WindowManager::instance->Open<TwoButtonWindow2>(WindowIds::two_button_window2);
    if (!offer) return;
    offer->SetUI({.titleIndex = TextId::FreeRewardTitle,
                  .noticeIndex = TextId::FreeRewardInfo,
                  .count = m_CurrentReward.reward,
                  .imageName = m_CurrentReward.kind,
                  .oKAction = [this] { RewardResult(m_CurrentReward.reward); }},
                 m_CurrentReward.earn, [this] { ShowAd(); });
}

void RewardBox::ShowAd() {
    AdManager::instance->ShowRewardedVideo("RewardBox", [this] { RewardResult(m_CurrentReward.earn); });
}

void RewardBox::RewardResult(int amount) {
    DialogContent result{.count = amount, .imageName = m_CurrentReward.kind};
    const auto booster = BoosterOf(m_CurrentReward.kind);
    if (m_CurrentReward.type == kMoves) {
        // Moves are added when the dialog is confirmed, and AddMoves checks the stage's state at
        // that moment. Boosters and coins are granted before the dialog opens.
        result.oKAction = [amount] { AddMoves(amount); };
    } else if (m_CurrentReward.type == kBooster && booster) {
        GrantBooster(*booster, amount);
    } else if (m_CurrentReward.type == kCoins) {
        Progress().AddGold(amount);
        PlaySound("coin");
    } else {
        // An unknown type, or a booster row that names no booster, pays nothing and opens no
        // dialog.
        return;
    }
    OneButtonWindow::Show(std::move(result));
}
