/*
 * Counts the hits on a tree and, when the jewels reach Stage::kJewelCount, turns them into the
 * stage's pieces and throws these onto the board. Brust starts Co_Hit, which grows a jewel, waits,
 * and runs Co_Throw when the tree is full. IsProcess is set for that whole time, so hits never
 * overlap.
 */
#include "pieces/panels/JewelTreePanel.h"

#include "abilities/EffectManager.h"
#include "data/Stage.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Random.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "pieces/ItemThrow.h"

namespace {

constexpr float kGrowTime = 0.3f;
constexpr float kPause = 0.3f, kBonusTimePause = 0.6f;
/// A picked piece hangs below its jewel's place, in front of the board.
constexpr Vec3 kBelowSlot{0, -0.36f, -1};

}  // namespace

void JewelTreePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    IsProcess = false;
    ClearJewels();
}

void JewelTreePanel::ClearJewels() {
    JewelCnt = 0;
    for (SpriteRenderer* jewel : m_ListJewel) jewel->Object()->SetActive(false);
}

void JewelTreePanel::Brust(Board* /*arroundRoot*/, HitAnswer Complete) {
    // A hit on a busy tree is answered at once with false and grows nothing.
    if (IsProcess) return Complete(false, this);
    StartRoutine(Co_Hit(std::move(Complete)));
}

Routine JewelTreePanel::Co_Hit(HitAnswer Complete) {
    // Lives in the coroutine's frame, and so lasts through the pauses and the throw.
    const auto hold = MatchManager::Instance->HoldTurn();
    const float pause =
        MatchManager::Instance->m_MatchState == MatchState::BonusTime ? kBonusTimePause : kPause;
    IsProcess = true;
    GrowJewel();
    co_await Seconds(pause);

    // Co_Throw empties the tree and sets the count back to 0, so the next hit starts a new round.
    if (JewelCnt == Stage::kJewelCount) co_await Co_Throw(pause);
    IsProcess = false;
    Complete(false, this);
}

void JewelTreePanel::GrowJewel() {
    const int slots = static_cast<int>(m_ListJewel.size());
    // Starts at a random slot and takes the next hidden one, going round: with four slots and a
    // start of 2 it tries 2, 3, 0, 1.
    const int first = Random::Visual.Range(0, slots);
    for (int i = 0; i < slots; ++i) {
        SceneObject* jewel = m_ListJewel[(first + i) % slots]->Object();
        if (jewel->IsActive()) continue;
        jewel->SetActive(true);
        jewel->SetLocalScale(0);
        Tween::Scale(jewel, 1, kGrowTime).SetEase(Ease::Linear);
        break;
    }
    ++JewelCnt;
    PlaySound("cre_candy2");
}

Routine JewelTreePanel::Co_Throw(float pause) {
    EffectManager* effects = EffectManager::Instance;
    const Stage& stage = *MatchManager::Instance->m_CSD;
    ClearJewels();

    std::vector<Item*> pieces;
    for (int slot = 0; slot < Stage::kJewelCount; ++slot) {
        if (stage.JewelTreeItem[slot] == ItemType::None) continue;
        Item* piece = m_Board->CreateItem(stage.JewelTreeItem[slot], stage.JewelTreeItemColor[slot]);
        piece->Object()->SetPosition(m_ListJewel[slot]->Object()->Position() + kBelowSlot);
        effects->ItemChangeEffect(piece->Object()->Position());
        pieces.push_back(piece);
    }
    PlaySound("tm");
    co_await Seconds(pause);

    // May hold fewer cells than there are pieces. The loops below go by the cells, and a piece
    // without one is just destroyed at the end.
    const std::vector<Board*> targets =
        MatchManager::Instance->GetNormalItemBoards(static_cast<int>(pieces.size()));
    PlaySound("blockchange");
    for (size_t i = 0; i < targets.size(); ++i) {
        // Both flags stay up during the flight and come down only after GenItem has filled the
        // cell.
        targets[i]->IsItemBrusting = targets[i]->IsDropAnim = true;
        ThrowItem(*pieces[i], *targets[i]);
    }
    if (!targets.empty()) co_await Seconds(ThrowArc{}.seconds);

    for (size_t i = 0; i < targets.size(); ++i) {
        targets[i]->GenItem(pieces[i]->m_ItemType, pieces[i]->m_Color);
        effects->ItemChangeEffect(targets[i]->GetBoardPos());
        targets[i]->IsItemBrusting = targets[i]->IsDropAnim = false;
        targets[i]->IsMatchingCheck = true;
    }
    PlaySound("tm");
    for (Item* piece : pieces) piece->Destroy();
}
