/*
 * Carries out steps of a turn in which the board changes by itself. The time bomb and ice cream
 * steps do their work at once and name the next step through MatchMgr. The belt, chameleon and
 * magic colour steps start animations instead, handing each one a callback from BeginAnimation()
 * to call when it is done. The last two also mark their cells for a new match check, because a
 * changed colour may complete a match.
 */
#include "match/ItemSteps.h"

#include "abilities/EffectManager.h"
#include "abilities/ItemEffect.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "frame/SoundManager.h"
#include "match/BearSteps.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/items/StageItems.h"
#include "pieces/panels/ConveyerBeltPanel.h"
#include "pieces/panels/LayeredPanels.h"
#include "pieces/panels/SimplePanels.h"

namespace {

constexpr float kIceCreamStartScale = 0.25f, kIceCreamGrowTime = 0.5f;
/// Each half of a change of colour.
constexpr float kRecolorTime = 0.3f;
constexpr float kFullTurn = 360;

}  // namespace

// True means that the next step has already been set to Mission, so Step_Play must return without
// setting another. During an item step it does nothing and the bombs are checked.
bool TimeBombStep::SpecialItmeStep_Before() {
    if (isItemStep) return false;
    if (MissionMgr->GetMissionLeftCnt(MissionKind::Bear) <= 0) BearJumpStep::ReplaceBear();
    MatchMgr->SetStep(StepType::Mission);
    return true;
}

void TimeBombStep::Step_Play() {
    if (SpecialItmeStep_Before()) return;
    MissionMgr->CheckTimeBombs();
    MatchMgr->SetStep(StepType::IceCream);
}

// Also called from CountTurn, to start the count again after a burst.
void IceCreamStep::Step_Init() {
    IceCream_Interval = IceCreamCreator_Interval = 0;
    IceCreamPanel::m_IceCreamBrust = false;
}

void IceCreamStep::Step_Play() {
    if (CountTurn()) Spread();
    MatchMgr->SetStep(StepType::ConveyerBelt);
}

// Tells whether the ice cream spreads this turn. With an interval of 3, two calls count 1 and 2
// and the third returns true; either counter is enough. A burst since the last count clears both
// counters and the flag, and that turn is not counted.
bool IceCreamStep::CountTurn() {
    const bool hasBlocks = IceCreamPanel::m_Count > 0, hasSources = IceCreamCreatorPanel::m_Count > 0;
    if (!hasBlocks && !hasSources) return false;
    if (IceCreamPanel::m_IceCreamBrust) {
        Step_Init();
        return false;
    }

    if (hasBlocks) ++IceCream_Interval;
    if (hasSources) ++IceCreamCreator_Interval;
    const Stage& stage = *MatchMgr->m_CSD;
    return IceCream_Interval >= stage.IceCream_Interval ||
           IceCreamCreator_Interval >= stage.IceCreamCreator_Interval;
}

bool IceCreamStep::CopyPossible(const Board* board) {
    return board && board->ItemKind() == ItemType::Normal && board->IsNowItemBrust() &&
           board->IsPanelDestory() && !board->IsConveyerBeltBoard;
}

void IceCreamStep::Spread() {
    // Cleared before the search, so a spread that finds no room still waits a whole interval for
    // its next try.
    IceCream_Interval = IceCreamCreator_Interval = 0;

    std::vector<std::pair<Board*, int>> choices;
    for (const Board* cell : MatchMgr->m_ListBoard) {
        if (cell->IsPanelCage()) continue;
        for (const Panel* source : cell->m_listPanel) {
            const bool isBlock = source->m_PanelType == PanelType::IceCream_Block;
            if (!isBlock && source->m_PanelType != PanelType::IceCream_Creator) continue;
            for (SQR_DIR side : kSides) {
                Board* neighbour = cell->Neighbour(side);
                // A cell beside two sources is entered twice, each time with the layers that
                // source would give: a block passes on its own Defence, a creator a single layer.
                if (CopyPossible(neighbour)) choices.emplace_back(neighbour, isBlock ? source->Defence : 1);
            }
        }
    }
    if (choices.empty()) return;

    const auto [target, layers] = Random::Game.Pick(choices);
    // The piece goes first, since the new block takes over its cell.
    target->ItemDestroy();
    target->GenPanel(PanelType::IceCream_Block, layers);
    // GenPanel appends, and an IceCream_Block is never shared, so the last panel is the one just
    // made.
    SceneObject* scoop = target->m_listPanel.back()->Object();
    scoop->SetLocalScale(kIceCreamStartScale);
    Tween::Scale(scoop, 1, kIceCreamGrowTime).SetEase(Ease::OutBack);
    // Counts layers, not blocks: a copy with three layers adds three.
    MissionMgr->MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, layers);
    PlaySound("icecream_grows");
}

void ConveyerBeltStep::StartAnimations() {
    // Two passes, so that no belt is set up after another has begun to move.
    for (ConveyerBeltPanel* belt : Board::ListConveyerBeltPanel) belt->ConveyerBeltInItSetting();
    for (ConveyerBeltPanel* belt : Board::ListConveyerBeltPanel) belt->ConveyerBeltMove(BeginAnimation());
}

void ConveyerBeltStep::OnAnimationsEnded() {
    for (ConveyerBeltPanel* belt : Board::ListConveyerBeltPanel) belt->ConveyerBeltStop();
}

void ChameleonStep::StartAnimations() {
    const std::vector<Item*> chameleons = MatchMgr->ItemsOf(ItemType::Chameleon);
    if (!chameleons.empty()) PlaySound("chameleon_changed");
    for (Item* chameleon : chameleons) ChameleonAbility(chameleon->m_Board, BeginAnimation());
}

void ChameleonStep::ChameleonAbility(Board* board, Action Complete) {
    auto* chameleon = static_cast<ChameleonItem*>(board->m_item);
    const auto show = [chameleon](bool isChanging) {
        // Colours count from 1 and sprites from 0: colour 3 shows sprite 2 at rest and sprite 2 +
        // MaxColor while changing. The colour is read at each call, so `show` must run again after
        // a change.
        chameleon->SetSprite(static_cast<int>(chameleon->m_Color) - 1 +
                             (isChanging ? MatchDefine::MaxColor : 0));
    };
    show(true);
    chameleon->m_Runes->Object()->SetActive(true);
    Tween::Sequence(chameleon->Object())
        .Append(Tween::Tint(chameleon->m_Runes, EffectManager::GetColor(chameleon->m_Color), kRecolorTime))
        .AppendCallback([chameleon, show] {
            EffectManager::Instance->GetDefaultEffect()->SwitchEffect(chameleon->Object());
            chameleon->SetColorRandomOther();
            show(true);
        })
        .Append(Tween::Tint(chameleon->m_Runes, kClear, kRecolorTime))
        .OnComplete([board, show, Complete = std::move(Complete)] {
            show(false);
            // Set before Complete(), so the mark is in place when the step learns that this
            // animation is over.
            board->IsMatchingCheck = true;
            Complete();
        });
}

void MagicColorStep::StartAnimations() {
    for (Board* cell : Board::ListMagicColorBoard) {
        // A cell passed over here calls no BeginAnimation(), so the step does not wait for it.
        if (cell->m_item && cell->m_item->m_Color != ColorType::None)
            MagicColorAbility(cell, BeginAnimation());
    }
}

void MagicColorStep::MagicColorAbility(Board* board, Action Complete) {
    EffectManager::Instance->MagicColorEffect(board->GetBoardPos());
    Item* item = board->m_item;
    SceneObject* body = item->Object();
    Tween::Sequence(body)
        .Append(Tween::Scale(body, 0, kRecolorTime).SetEase(Ease::Linear))
        .Join(Tween::Rotate(body, -kFullTurn, kRecolorTime).SetEase(Ease::Linear))
        .AppendCallback([item] {
            PlaySound("mcolor");
            // The colour changes while the piece is scaled to 0, so the swap itself is not seen.
            item->SetColorRandomOther();
        })
        .Append(Tween::Scale(body, 1, kRecolorTime).SetEase(Ease::Linear))
        .Join(Tween::Rotate(body, kFullTurn, kRecolorTime).SetEase(Ease::Linear))
        .OnComplete([board, body, Complete = std::move(Complete)] {
            // Leaves the piece exactly upright, whatever angle the two turns end on.
            body->SetLocalRotation(0);
            board->IsMatchingCheck = true;
            Complete();
        });
}
