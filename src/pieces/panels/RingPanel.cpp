/*
 * Lets a piece into the ring's cell and turns it into a line piece of the ring's colour. Brust
 * answers at once, while Co_Ring goes on over several frames.
 */
#include "pieces/panels/RingPanel.h"

#include "abilities/EffectManager.h"
#include "engine/scene/Random.h"
#include "frame/SoundManager.h"
#include "match/Board.h"

void RingPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_Color = ShowColor(def);
}

void RingPanel::Brust(Board* arroundRoot, HitAnswer Complete) {
    // Without a source cell there is no piece to let in, and the answer is false.
    if (arroundRoot) StartRoutine(Co_Ring(arroundRoot));
    Complete(arroundRoot != nullptr, this);
}

Routine RingPanel::Co_Ring(Board* source) {
    m_Board->IsItemBrusting = true;
    m_Board->ItemDrop(source, false);
    do {
        co_await NextFrame();
    } while (m_Board->IsDropAnim);

    EffectManager::Instance->ItemChangeEffect(m_Board->GetBoardPos());
    PlaySound("tm");
    m_Board->GenItem(Random::Game.Coin() ? ItemType::Line_X : ItemType::Line_Y, m_Color);
    AddScore(m_Color);
    m_Board->IsMatchingCheck = true;
    m_Board->IsItemBrusting = false;
    // Comes last, because the steps above still use this panel's board and colour.
    m_Board->PanelDestroy(this);
}
