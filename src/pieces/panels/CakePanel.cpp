/*
 * Eats a cake quarter by quarter and, at the eighth counted hit, sets off an ability that ends
 * with the removal of all four. Each quarter passes its hits to the top left one, whose
 * CakeBrustCnt stands for the whole cake. Init looks that quarter up just once, so it has to be on
 * its cell before the others are set up.
 */
#include "pieces/panels/CakePanel.h"

#include "abilities/AbilityManager.h"
#include "abilities/EffectManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Tween.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"

namespace {

constexpr int kHitsToBlast = 8;
constexpr float kGlowTime = 1;

constexpr PanelType kQuarters[] = {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C,
                                   PanelType::Cake_D};

/// Where a quarter lies, seen from the top left one.
CellSpan OffsetOf(PanelType quarter) {
    // Needs Cake_A to Cake_D to be consecutive: Cake_D has index 3, which gives {1, 1}, one right
    // and one down.
    const int index = static_cast<int>(quarter) - static_cast<int>(PanelType::Cake_A);
    return {index % 2, index / 2};
}

}  // namespace

void CakePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    CakeBrustCnt = 0;
    // Shared by all cakes, so setting up one quarter clears it for the board.
    CakePanelAbility = false;
    if (m_moonSpr) m_moonSpr->m_Color = kClear;

    const CellSpan offset = OffsetOf(type);
    Board* corner = MatchManager::Instance->GetBoard(board->X - offset.x, board->Y - offset.y);
    CakePanel_A = corner ? static_cast<CakePanel*>(corner->GetPanel(PanelType::Cake_A)) : nullptr;
    if (type == PanelType::Cake_A) CakePanel_A = this;
}

void CakePanel::Brust(Board* arroundRoot, HitAnswer Complete) {
    // Only a hit that comes with a root cell is turned away; one without still lands during a
    // blast.
    if (CakePanelAbility && arroundRoot) return Complete(false, this);

    // A quarter that starts at 3 goes to 2, then to 1, which is stored as kEaten: two hits, and
    // four such quarters make eight.
    SetSprite(--Defence);
    EffectManager::Instance->CakeEffect(m_Board->GetBoardPos(), 0);
    PlaySound("defense_destroy");
    Complete(true, this);

    // The first sprite is the bare plate, which stays until the whole cake goes.
    if (Defence == 1) Defence = kEaten;
    if (CakePanel_A) CakePanel_A->CountHit();
}

void CakePanel::CountHit() {
    // Tests for equality, so a ninth hit can't start a second blast.
    if (++CakeBrustCnt != kHitsToBlast) return;
    Tween::Tint(m_moonSpr, kWhite, kGlowTime);
    AbilityManager::Instance->Ability_CakePanel(m_Board, [this] { RemoveCake(); });
}

void CakePanel::RemoveCake() {
    m_moonSpr->m_Color = kClear;
    for (PanelType quarter : kQuarters) {
        const CellSpan offset = OffsetOf(quarter);
        Board* board = MatchManager::Instance->GetBoard(m_Board->X + offset.x, m_Board->Y + offset.y);
        if (!board) continue;
        board->PanelDestroy(quarter);
        board->IsCakeBoard = false;
    }
}
