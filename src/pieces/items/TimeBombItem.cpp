/*
 * Counts a bomb down by one at each SwitchingApply event while it is enabled, and warns as the
 * number runs low. Init, Copy and the countdown all go through SetTimeBombCnt, which keeps value,
 * label and throb in step.
 */
#include "pieces/items/TimeBombItem.h"

#include "abilities/EffectManager.h"
#include "data/Stage.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweener.h"
#include "engine/widgets/UILabel.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"

namespace {

/// From these counts on it warns after each move, and throbs all the time.
constexpr int kWarningMoves = 5, kThrobMoves = 3;
constexpr float kWarningScale = 1.5f, kWarningTime = 0.3f;

}  // namespace

void TimeBombItem::OnEnable() {
    LiveCount::OnEnable();
    MatchManager::SwitchingApply.Subscribe(this, [this] { SwitchingApply(); });
}

void TimeBombItem::OnDisable() {
    LiveCount::OnDisable();
    // The handler captures this piece, so it must not outlast it.
    MatchManager::SwitchingApply.Unsubscribe(this);
}

void TimeBombItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    m_Firstset = true;
    SetTimeBombCnt(MatchManager::Instance->m_CSD->TimeBomb_FirstCount);
}

void TimeBombItem::Copy(Item* item) {
    // A copied count is an arrival too: a bomb that a belt brings round gives no warning.
    m_Firstset = true;
    SetTimeBombCnt(static_cast<TimeBombItem*>(item)->m_Value);
}

void TimeBombItem::SetTimeBombCnt(int moves) {
    m_Value = moves;
    m_Text->SetText(std::to_string(moves));

    const bool arrives = std::exchange(m_Firstset, false);
    if (moves > kThrobMoves) {
        m_TweenScale->SetEnabled(false);
        m_TweenScale->Object()->SetLocalScale(1);
    } else if (arrives) {
        m_TweenScale->SetEnabled(true);
    }
    // Counts 5 and 4 tick and pulse once. So does 3, and the throb starts when that pulse ends. At
    // 2 the throb is already on, so it returns here.
    if (arrives || moves > kWarningMoves || m_TweenScale->IsEnabled()) return;

    PlaySound("timebomb_ticking");
    Tween::Value(Object(), 1, kWarningScale, kWarningTime,
                 [this](float scale) { Object()->SetLocalScale(scale); })
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([this] { m_TweenScale->SetEnabled(m_Value <= kThrobMoves); });
}

void TimeBombItem::Brust(Action Complete) {
    EffectManager::Instance->TimeBombEffect(m_Board->GetBoardPos(), ColorIndex());
    PlaySound("timebomb_destroy");
    Complete();
}
