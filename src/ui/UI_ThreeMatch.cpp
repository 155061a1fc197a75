/*
 * Shows the state of the match on the in-game screen: moves, score gauge and stars, booster
 * buttons, warnings and banners. UI_Init clears away what an earlier stage left running.
 * ScoreUIInit turns the stage's star scores into m_StarFractions, which ScoreUpdate compares with,
 * so it has to run before a stage's first score. The number pulses are tweens tied to their
 * labels, which lets UI_Init end them there; banners come from the object pool through
 * TakeFromPool.
 */
#include "ui/UI_ThreeMatch.h"

#include <fmt/format.h>

#include "data/Stage.h"
#include "engine/draw/Camera.h"
#include "engine/motion/SpriteAnimation.h"
#include "engine/motion/Tweener.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "frame/Restore.h"
#include "frame/SoundManager.h"
#include "match/MatchManager.h"
#include "services/AdManager.h"
#include "ui/StageItemManager.h"
#include "ui/widgets/Captions.h"
#include "windows/WindowManager.h"

namespace {

constexpr int kLowMoves = 5;
constexpr Color kLowMovesColor = Color::Bytes(255, 40, 40);
constexpr Color kLowMovesOutline = Color::Bytes(125, 20, 20);
constexpr int kFireHues = 6;
constexpr int kPooledGoalSprites = 50;

}  // namespace

void UI_ThreeMatch::Awake() {
    Publish(Instance);
}

void UI_ThreeMatch::Start() {
    ObjectPool::instance->CreatePool(PF_GetMissionItem, kPooledGoalSprites);
}

void UI_ThreeMatch::OnEnable() {
    if (!Progress().AdsFreeChk && !GameManager::Instance->isCheatMode) AdManager::instance->Banner_Top_Show();
}

void UI_ThreeMatch::OnDisable() {
    if (Engine::Current().IsUnloading()) return;
    ClearMissionItemAnim();
    AdManager::instance->Banner_Top_Hide();
}

void UI_ThreeMatch::StartUI() {
    m_threeMatchObject->SetActive(true);
}

void UI_ThreeMatch::EndUI() {
    m_threeMatchObject->SetActive(false);
}

void UI_ThreeMatch::UI_Init() {
    StopAllRoutines();
    CancelInvokes();
    // A pulse cut short would leave its label enlarged, so the scale is put back. The animation of
    // MoveCountAni is tied to the moves label and ends here too, which is why its object is hidden
    // by hand below.
    for (SceneObject* pulsing : {m_moveLabel->Object(), m_scoreLabel->Object()}) {
        pulsing->KillTweens();
        pulsing->SetLocalScale(1);
    }
    m_moveCountAni->SetActive(false);
    ShowSkipToStap(false);

    CashItemInit();
    m_cashUseCnt = {};
    JellyMon_Select(false);
    ClearMissionItemAnim();
    Disarm();
    LowerBoosterButtons();
    SetAdBtn();
    MovesAnimationSetting(false);

    // The remainder picks one of the frame sets 0 to 5: stage index 14 gives 14 % 6 = 2, and so
    // Fire_Red_02.
    const int hue = StageItemManager::Instance->nowplaystage % kFireHues;
    for (SpriteAnimation* fire : list_Fire)
        fire->SetFrames(FindFrames("Interface", fmt::format("Fire_Red_0{}", hue)));
}

// Position and scale are reset because a pooled object can still carry those of its last use.
SceneObject* UI_ThreeMatch::TakeFromPool(const TemplatePtr& recipe) {
    SceneObject* object = ObjectPool::instance->GetObject(recipe, m_Overlay);
    object->SetLocalPosition(Vec3(0));
    object->SetLocalScale(1);
    return object;
}

// The new number appears only when the pulse ends, after 0.15 seconds. At 5 moves the label swells
// to 1.5 and the low-moves look begins; at 6 it swells to 1.2 and the normal look stays.
void UI_ThreeMatch::MoveLimitSetting(int cnt) {
    const bool isLow = cnt <= kLowMoves;
    SceneObject* label = m_moveLabel->Object();
    Tween::Sequence(label)
        .Append(Tween::Scale(label, isLow ? 1.5f : 1.2f, 0.1f))
        .Append(Tween::Scale(label, 1, 0.05f))
        .OnComplete([this, cnt, isLow] {
            m_moveLabel->SetText(std::to_string(cnt));
            MovesAnimationSetting(isLow);
        });
}

void UI_ThreeMatch::MovesAnimationSetting(bool useFast) {
    // In bonus time the moves run out as a matter of course, so the low-moves look stays off.
    useFast = useFast && MatchManager::Instance->m_MatchState != MatchState::BonusTime;
    m_movesScale->SetEnabled(useFast);
    m_movesRotate->SetEnabled(useFast);
    m_movesScale->m_Duration = m_movesAnimationLoopTime * 0.15f;
    m_movesRotate->m_Duration = m_movesAnimationLoopTime * 0.3f;
    m_moveLabel->m_Color = useFast ? kLowMovesColor : m_movesColor;
    m_moveLabel->m_Style.outlineColor = useFast ? kLowMovesOutline : m_movesEffectColor;
    if (useFast) return;
    // An animation that is switched off stops in mid-swing, so the object is set upright and to
    // full size.
    m_movesScale->Object()->SetLocalRotation(0);
    m_movesScale->Object()->SetLocalScale(1);
}

void UI_ThreeMatch::MoveWarning() {
    constexpr float kChimeDelay = 0.5f;
    TakeFromPool(PF_MoveWarning);
    Invoke(kChimeDelay, [] {
        PlaySound("5move_reminder");
        PlaySound("5move_reminder2");
    });
}

void UI_ThreeMatch::MoveCountAni(int conut, Action endCall) {
    m_moveCountLable->SetText(fmt::format("+{}", conut));
    m_moveCountAni->SetActive(true);
    m_moveCountAni->SetLocalScale(0);
    // It belongs to the moves label, so that hiding the animation for one grant doesn't lose another that
    // overlaps it.
    Tween::Sequence(m_moveLabel->Object())
        .Append(Tween::Scale(m_moveCountAni, 2, 0.3f).SetEase(Ease::OutCubic))
        .AppendInterval(0.2f)
        .Append(Tween::Scale(m_moveCountAni, 0, 0.3f).SetEase(Ease::InCubic))
        .OnComplete([this, endCall = std::move(endCall)] {
            // Hidden before the callback, so that a callback which starts the animation again
            // doesn't have it hidden at once.
            m_moveCountAni->SetActive(false);
            if (endCall) endCall();
        });
}

void UI_ThreeMatch::ScoreUIInit() {
    for (SceneObject* star : m_stars) star->SetActive(false);
    m_scoreGauge->m_FillAmount = 0;
    m_scoreLabel->SetText("0");

    const Stage& stage = *MatchManager::Instance->m_CSD;
    // The fractions below divide by the three-star score, so it must be above zero.
    if (stage.scoreStar3 <= 0) return;
    const auto top = static_cast<float>(stage.scoreStar3);
    m_StarFractions = {static_cast<float>(stage.scoreStar1) / top, static_cast<float>(stage.scoreStar2) / top,
                       1};

    constexpr float kMarkInset = 2;
    // The third mark stays put and sets the scale. With a gauge 300 wide and that mark at 152,
    // left is -150 and span is 300, so a star at a quarter of the top score gets its mark at -150
    // + 75 + 2 = -73.
    const float left = -m_scoreGauge->m_Size.x / 2;
    const float span = m_scoreMarks[2]->LocalPosition().x - kMarkInset - left;
    for (const int i : {0, 1}) {
        const float x = left + span * Clamp01(m_StarFractions[i]) + kMarkInset;
        m_scoreMarks[i]->SetLocalPosition({x, m_scoreMarks[i]->LocalPosition().y, 0});
    }
}

void UI_ThreeMatch::ScoreUpdate(int score) {
    constexpr float kStarVolume = 0.75f;
    m_ShownScore = score;
    const auto show = [this] { m_scoreLabel->SetText(std::to_string(m_ShownScore)); };
    // Scores that arrive during a pulse are written at once and don't start another. The pulse's
    // end writes m_ShownScore, not the score it began with, so an older number can't replace a
    // newer one.
    if (m_ScorePulse.IsPlaying()) {
        show();
    } else {
        SceneObject* label = m_scoreLabel->Object();
        m_ScorePulse = Tween::Sequence(label)
                           .Append(Tween::Scale(label, 1.2f, 0.07f))
                           .Append(Tween::Scale(label, 1, 0.03f))
                           .OnComplete(show);
    }

    // Where three stars take no score at all, the first point fills the gauge.
    const auto top = static_cast<float>(std::max<int64_t>(MatchManager::Instance->m_CSD->scoreStar3, 1));
    const float fraction = static_cast<float>(score) / top;
    // One large gain can light several stars in the same call. A star already active is passed
    // over, so it pops and sounds once per stage. With star scores of 1000, 2000 and 4000, a score
    // of 2000 gives 0.5 and lights the first two. There may be no more stars than fractions.
    for (size_t i = 0; i < m_stars.size(); ++i) {
        if (m_stars[i]->IsActive() || fraction < m_StarFractions[i]) continue;
        SetStar(m_stars[i]);
        PlaySound(fmt::format("star{}", i + 1), kStarVolume);
    }
    m_scoreGauge->m_FillAmount = Clamp01(fraction);
}

void UI_ThreeMatch::SetStar(SceneObject* star) {
    star->SetActive(true);
    star->SetLocalScale(2);
    Tween::Scale(star, 1, 0.3f).SetEase(Ease::InQuad);
}

void UI_ThreeMatch::BonusTime() {
    constexpr float kBannerTime = 1.1f;
    // The banner's own restore component takes it away after this time; the skip prompt stays
    // until it is hidden separately.
    TakeFromPool(PF_BonusTime)->GetComponent<BaseRestore>()->SetRestoreTime(kBannerTime);
    ShowSkipToStap(true);
}

void UI_ThreeMatch::ShowSkipToStap(bool isActive) {
    PF_TapToSkip->SetActive(isActive);
}

void UI_ThreeMatch::SkipToStap() {
    MatchManager::Instance->IsTapToSkip = true;
}

void UI_ThreeMatch::ShufflingText() {
    TakeFromPool(PF_ComboText)->GetComponent<Text_Ani>()->SetTextAni(Text_Ani::kShuffleCaption);
}

void UI_ThreeMatch::JellyMon_Select(bool selected) {
    m_Block->SetActive(selected);
    m_jellyMonText->SetActive(selected);
}

// Buttons are told apart by their object names, so renaming one in the scene disconnects it. The
// names count from 1 and CashItem from 0: C_Item3 is the booster with value 2. Pressing the
// selected booster again deselects it.
void UI_ThreeMatch::ButtonClick(SceneObject* obj) {
    const MatchManager& match = *MatchManager::Instance;
    if (obj->Name() == "Pause") {
        if (match.m_StepType == StepType::Wait && !match.isSwitching)
            WindowManager::instance->Open(WindowIds::pause_window);
        return;
    }
    for (int i = 0; i < kCashItemCount; ++i) {
        const auto booster = static_cast<CashItem>(i);
        if (obj->Name() != fmt::format("C_Item{}", i + 1)) continue;
        SelectCashItemObject = obj;
        CashItemSelect(booster == SelectCashItem ? CashItem::None : booster);
    }
}

// Turns a point seen by the match camera into the matching point for the interface camera. The
// depth is taken from the overlay, so that what is placed there lies in its plane.
Vec3 UI_ThreeMatch::FromField(Vec3 world) const {
    const GameManager& game = *GameManager::Instance;
    return {Vec2(game.m_uICamera->From(*game.m_matchCamera, world)), m_Overlay->Position().z};
}
