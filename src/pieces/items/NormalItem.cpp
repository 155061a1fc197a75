/*
 * Bursts, scores and reports a plain coloured piece; separate flags can silence its effect, sound
 * and score.
 */
#include "pieces/items/NormalItem.h"

#include "abilities/EffectManager.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"

void NormalItem::Brust(Action Complete) {
    if (m_BrustEffect) EffectManager::Instance->PieceEffect(m_Board->GetBoardPos(), m_Color);
    if (m_BrustSound) PlaySound("combo2");
    Complete();
}

int NormalItem::GetDestoryScore(bool combo) {
    if (!m_BrustScore) return 0;
    return combo ? DestoryScore * MatchManager::Instance->ComboCnt : DestoryScore;
}

void NormalItem::ReportGoals() {
    // The cast needs ColorType and MissionKind to give each colour the same number.
    if (m_Color != ColorType::None) Report(MissionType::OrderN, static_cast<MissionKind>(m_Color));
}
