// Every removal from a cell: the burst of its piece, the hits on its panels and neighbours, and what is left.

#include "data/WeightTables.h"
#include "engine/scene/Random.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/ItemColor.h"
#include "pieces/ItemManager.h"

namespace {

constexpr float kMysteryRevealTime = 0.2f;
/// After a hit the cell takes no other for the first of these, and reports it after the second.
constexpr float kHitRecovery = 0.15f, kHitReportDelay = 0.1f;
constexpr int kSpreadJamDefence = -1;

/// One column of MysteryData: a piece, a panel, or a piece under a panel.
struct MysteryOutcome {
    ItemType piece = ItemType::None;
    std::optional<PanelType> panel = std::nullopt;
    int layers = 1;
};

/// Stands for a row or a column piece, by chance.
constexpr ItemType kEitherLine = ItemType::Line_Y;

// MysteryData::Draw returns a column number that indexes this table directly, so the rows must
// keep the order of the data's columns. Column 12, for example, gives no piece and a Bread_Block
// with 3 layers.
constexpr MysteryOutcome kMysteryOutcomes[MysteryData::kColumns] = {
    {ItemType::Normal},
    {kEitherLine},
    {ItemType::Bomb},
    {ItemType::Line_X},
    {ItemType::Rainbow},
    {ItemType::Normal, PanelType::Ice_Cage},
    {kEitherLine, PanelType::Ice_Cage},
    {ItemType::Bomb, PanelType::Ice_Cage},
    {ItemType::Line_X, PanelType::Ice_Cage},
    {ItemType::Rainbow, PanelType::Ice_Cage},
    {ItemType::None, PanelType::Bread_Block, 1},
    {ItemType::None, PanelType::Bread_Block, 2},
    {ItemType::None, PanelType::Bread_Block, 3},
    {ItemType::None, PanelType::Bread_Block, 4},
    {ItemType::None, PanelType::Bread_Block, 5},
    {ItemType::None, PanelType::IceCream_Block},
    {ItemType::JellyBear},
    {ItemType::Spiral},
    {ItemType::TimeBomb},
    {ItemType::Normal, PanelType::Lolly_Cage},
    {ItemType::Chameleon},
};

}  // namespace

// The piece

void Board::Brust(BurstOptions options) {
    // A delayed range burst waits first and looks at the cell afterwards. Any other burst looks at
    // the cell and claims it before its delay.
    StartRoutine(options.rangebrust && options.delay > 0 ? Co_BrustLater(options) : Co_Brust(options));
}

Routine Board::Co_BrustLater(BurstOptions options) {
    const TurnHold hold = MatchManager::Instance->HoldTurn();
    // Clears the delay while reading it. With the delay left in, Brust would choose this routine
    // again and the burst would be put off forever.
    co_await Seconds(std::exchange(options.delay, 0));
    Brust(options);
}

Routine Board::Co_Brust(BurstOptions options) {
    const TurnHold hold = MatchManager::Instance->HoldTurn();
    if (!IsNowItemBrust()) {
        // Keeps other hits off the panels during the delay. The flag has to drop again before
        // PanelBrust, which ignores a hit while it is set.
        IsPanelBrusting = true;
        if (options.delay > 0) co_await Seconds(options.delay);
        IsPanelBrusting = false;
        PanelBrust(nullptr);
        co_return;
    }

    BeginItemBrust();
    if (options.delay > 0) co_await Seconds(options.delay);
    m_item->m_BrustSound = options.sound;
    m_item->Brust([this, options] { OnItemBrusted(options.comboscore, true); });
}

void Board::CombineBrust(ItemType combinetype) {
    if (IsItemBrusting || !m_item) return;
    BeginItemBrust();
    m_item->CombineBrust(combinetype, [this] { OnItemBrusted(false, true); });
}

// Needs a piece in the cell. The delay flag goes up before ShowSore_Init, because the score
// routine ends once it finds no delay flag set.
void Board::BeginItemBrust() {
    IsItemBrusting = m_ItemScoreDelay = true;
    ShowSore_Init(m_item->m_Color);
}

void Board::OnItemBrusted(bool comboscore, bool hitsPanels) {
    m_BrustScore += m_item->GetDestoryScore(comboscore);
    // PanelBrust may raise the panel's delay flag within this same call, so the score routine,
    // which looks once a frame, keeps waiting and shows one sum: 60 for the piece and 40 for the
    // panel would appear as 100.
    m_ItemScoreDelay = false;
    if (hitsPanels) PanelBrust(nullptr);
    StartRoutine(Co_ItemBrustComplete());
}

Routine Board::Co_ItemBrustComplete() {
    const TurnHold hold = MatchManager::Instance->HoldTurn();
    const ColorType color = m_item->m_Color;
    // A piece that bursts through its neighbours does not pass the hit on, which keeps such pieces
    // from setting each other off in a chain.
    if (m_item->m_BrustArround && !IsItemArountBrust()) AroundBrust();

    if (ItemKind() == ItemType::Mystery && m_NextItemType == ItemType::None) {
        co_await Seconds(kMysteryRevealTime);
        MysteryChange(color);
        IsMatchingCheck = true;
    } else {
        m_item->SetVisible(false);
        co_await Seconds(m_item->m_ItemDestoryTime);
        if (m_item) m_item->MissionApply();
        ItemDestroy();
        const ItemType next = std::exchange(m_NextItemType, ItemType::None);
        if (GenItem(next, ColorFor(next, color), {.score = true})) IsMatchingCheck = true;
    }
    // Lowered last, so that Take and CombineBrust refuse the cell until the replacement is in
    // place.
    IsItemBrusting = false;
}

void Board::AroundBrust() {
    for (SQR_DIR side : kSides) {
        Board* neighbour = Neighbour(side);
        if (!neighbour) continue;
        // A neighbour takes at most one hit. A piece that accepts it bursts without a combo score
        // and without touching its own panels; otherwise a panel may take it.
        if (neighbour->IsNowItemBrust() && neighbour->IsItemArountBrust()) {
            neighbour->BeginItemBrust();
            neighbour->m_item->Brust([neighbour] { neighbour->OnItemBrusted(false, false); });
        } else if (neighbour->IsPanelArountBrust()) {
            neighbour->PanelBrust(this);
        }
    }
}

// Removes the piece without a burst: panels and neighbours are not hit, m_NextItemType is not
// used, and the score is shown directly instead of through m_BrustScore.
void Board::Take() {
    if (IsItemBrusting || !m_item) return;
    IsItemBrusting = true;
    m_item->Take([this] { StartRoutine(Co_TakeComplete()); });
}

Routine Board::Co_TakeComplete() {
    m_item->SetVisible(false);
    m_item->MissionApply();
    MatchManager::Instance->ScoreTextShow(m_item->GetDestoryScore(false), this, m_item->m_Color);
    co_await Seconds(m_item->m_ItemDestoryTime);
    ItemDestroy();
    IsItemBrusting = false;
}

void Board::MysteryChange(ColorType color) {
    const int column = ItemManager::Instance->m_MysteryData->Draw(m_stage->Mystery_SettingType,
                                                                  IsConveyerBeltBoard, Random::Game);
    MysteryOutcome outcome = kMysteryOutcomes[column];
    if (outcome.piece == kEitherLine && Random::Game.Coin()) outcome.piece = ItemType::Line_X;

    if (!GenItem(outcome.piece, ColorFor(outcome.piece, color))) ItemDestroy();
    if (outcome.panel) GenPanel(*outcome.panel, outcome.layers);
}

// The panels

Panel* Board::FindPanelToHit(bool isFromNeighbour) const {
    // Searches from the back of the list. The first panel that can be hit decides the result: if
    // it is spared, the answer is nullptr and the panels before it are not tried. A panel with
    // PanelDestroy that cannot take a hit also ends the search and so shields the rest.
    for (auto layer = m_listPanel.rbegin(); layer != m_listPanel.rend(); ++layer) {
        Panel* panel = *layer;
        if (panel->PanelBrust && panel->Defence > 0) {
            const bool isUnderPiece = static_cast<int>(panel->m_PanelType) > 0;
            const bool isSpared =
                (isFromNeighbour && !panel->ArountBrust) || (isUnderPiece && IsItemArountBrust());
            return isSpared ? nullptr : panel;
        }
        if (panel->PanelDestroy) break;
    }
    return nullptr;
}

void Board::PanelBrust(Board* arroundRoot) {
    Panel* target = IsPanelBrusting ? nullptr : FindPanelToHit(arroundRoot != nullptr);
    if (!target) return;

    // Both outcomes lower the count once: a refused hit in the callback, an accepted one at the
    // end of Co_PanelBrustComplete.
    ++PanelBrustingCount;
    IsPanelBrusting = m_PanelScoreDelay = true;
    ShowSore_Init(ColorType::None);
    target->Brust(arroundRoot, [this](bool isbrust, Panel* panel) {
        m_PanelScoreDelay = false;
        if (isbrust) {
            m_BrustScore += panel->DestoryScore;
            StartRoutine(Co_PanelBrustComplete(panel));
        } else {
            IsPanelBrusting = false;
            --PanelBrustingCount;
        }
    });
}

Routine Board::Co_PanelBrustComplete(Ref<Panel> panel) {
    const TurnHold hold = MatchManager::Instance->HoldTurn();
    // Settled before the waits, because the panel can be hit again after 0.15 s while this hit
    // reports at 0.25 s. If a second hit brings Defence from 1 to 0 in between, only that hit's
    // routine destroys the panel.
    const bool destroys = panel->Defence == 0;
    if (destroys) panel->SetVisible(false);
    co_await Seconds(kHitRecovery);
    IsPanelBrusting = false;
    co_await Seconds(kHitReportDelay);

    if (panel) panel->MissionApply();
    if (destroys) PanelDestroy(panel.Get());
    IsMatchingCheck = true;
    --PanelBrustingCount;
}

// The score

void Board::ShowSore_Init(ColorType color) {
    // One score routine runs per cell at a time. Later calls leave it to go on summing, and the
    // colour of the first call is the one shown.
    if (!std::exchange(m_ScoreShowing, true)) StartRoutine(Co_ShowScore(color));
}

Routine Board::Co_ShowScore(ColorType color) {
    while (m_ItemScoreDelay || m_PanelScoreDelay) co_await NextFrame();
    if (m_BrustScore > 0) MatchManager::Instance->ScoreTextShow(m_BrustScore, this, color);
    m_BrustScore = 0;
    m_ScoreShowing = false;
}

// Jam

bool Board::IsJamPanelPossible() const {
    return IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay) {
    if (!IsJamBoard && !GetPanel(PanelType::Wafer_floor)) StartRoutine(Co_JamPanelCreate(delay));
}

Routine Board::Co_JamPanelCreate(float delay) {
    if (delay > 0) {
        const TurnHold hold = MatchManager::Instance->HoldTurn();
        co_await Seconds(delay);
    }
    // Asked again because the cell may have changed during the delay, for instance by another
    // spread that put jam here first.
    if (IsJamBoard || !IsJamPanelPossible()) co_return;
    GenPanel(PanelType::Jam, kSpreadJamDefence);
    m_listPanel.back()->Create();
}

bool Board::JamPanelCreateCountinue(bool jam) {
    if (!jam) return false;
    // A cell that cannot take jam still answers true if IsPanelNeverMission holds.
    if (!IsJamPanelPossible()) return IsPanelNeverMission();
    JamPanelCreate();
    return true;
}
