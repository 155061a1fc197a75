/// The gesture on a piece: a drag that asks for a swap, a tap that spends a booster or launches a jelly
/// monster.

#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "pieces/items/JellyMon.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"

void Item::ClearTouch() {
    Swap_A = Swap_B = nullptr;
    SwitchStart = SwitchingTouch = false;
}

bool Item::IsWaitingForInput() {
    return MatchManager::Instance->AcceptsInput();
}

void Item::OnPress(const PointerEvent&) {
    if (!IsWaitingForInput()) return;
    OnClickItem.Raise(this);

    const TouchState mode = MatchManager::Instance->m_TouchState;
    if (mode == TouchState::NotTouch) return;
    SwitchStart = mode == TouchState::Switching;
    if (mode == TouchState::CashItemUse) {
        UI_ThreeMatch::Instance->CashItemUse(m_Board);
    } else {
        Swap_A = this;
        SwitchingTouch = false;
    }
    if (mode != TouchState::Switching && TutorialManager::IsRunning())
        TutorialManager::Instance->OnClick_Next();
}

void Item::OnPointerEnter(const PointerEvent& event) {
    if (!event.isPressed || !IsWaitingForInput() || Swap_A == this) return;

    MatchManager* match = MatchManager::Instance;
    const bool swaps =
        match->m_TouchState == TouchState::Switching && SwitchStart && Swap_A->CheackNeighbor(this);
    if (!swaps && match->m_TouchState != TouchState::JellyMonDrop) return;

    Swap_B = this;
    SwitchingTouch = true;
    SwitchStart = false;
    if (swaps) match->Switching(Swap_A, this);
}

void Item::OnRelease(const PointerEvent&) {
    // Whatever the board is doing by now, a later press must not inherit this one's swap.
    SwitchStart = false;
    if (IsWaitingForInput() && MatchManager::Instance->m_TouchState == TouchState::JellyMonDrop &&
        !SwitchingTouch) {
        JellyMon::JellyMonDrop(m_Board);
    }
}
