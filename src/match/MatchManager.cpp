// The stage controller's frame: its steps and states, and the small services that others ask of it.

#include "match/MatchManager.h"

#include "engine/scene/Random.h"
#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "frame/SoundManager.h"
#include "match/BearSteps.h"
#include "match/Board.h"
#include "match/GravityDisplayer.h"
#include "match/ItemSteps.h"
#include "match/MatchingStep.h"
#include "match/TurnSteps.h"
#include "services/FirebaseManager.h"
#include "ui/UI_ThreeMatch.h"

namespace {

/// A matched line or cross piece waits this long for its sweep.
constexpr float kLineFuse = 0.1f;
constexpr int kReliefDraws = 10;
// With three colours or fewer the relief is not applied, so the draw never narrows to two.
constexpr int kLeastColorsDrawn = 3;
constexpr int kLeastReportedCombo = 4;

// The steps must be listed in the order of StepType, because SetStep uses the enum value as an
// index. The assertion checks their number, not their order.
template <class... Steps>
std::vector<std::unique_ptr<BaseStep>> MakeSteps() {
    static_assert(sizeof...(Steps) == kMembers<StepType>.size());
    std::vector<std::unique_ptr<BaseStep>> steps;
    (steps.push_back(std::make_unique<Steps>()), ...);
    return steps;
}

}  // namespace

void MatchManager::Awake() {
    Publish(Instance);
    // These are statics that outlive this component, so they would otherwise carry pointers and
    // flags into the next scene.
    AtDestruction([] {
        Board::Clear();
        GravityDisplayer::ClearData();
        BaseStep::isItemStep = false;
    });
}

void MatchManager::Start() {
    m_DicStep = MakeSteps<WaitStep, ShufflingStep, MatchingStep, TimeBombStep, IceCreamStep, ConveyerBeltStep,
                          ChameleonStep, MagicColorStep, BearJumpStep, BearSpawnStep, MissionStep, ClearStep,
                          FailStep>();
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        m_ListBoard.push_back(ObjectPool::instance->GetObject<Board>(Board_Prefab, m_gameField));
    }
}

void MatchManager::Update() {
    // Null between AbandonStage and the first SetStep of the next stage, when no step may run.
    if (m_Step) m_Step->Step_Process();
}

void MatchManager::OnApplicationPause(bool paused) {
    if (paused) IsPlaytimeChk = false;
}

void MatchManager::SetMatchState(MatchState state) {
    m_MatchState = state;
    switch (state) {
        case MatchState::PrepareGame: break;
        // Play enters through Matching rather than Wait, so the field is checked and settled
        // before the first move.
        case MatchState::Playing: SetStep(StepType::Matching); break;
        case MatchState::Shuffling: StartRoutine(Co_Shuffling()); break;
        case MatchState::BonusTime:
            FirebaseManager::Instance->LogEvent_RemainMove(m_StageIndex, m_CSD->limit_Move);
            StartRoutine(Co_BonusTime());
            break;
        case MatchState::GameClear: OnGameClear(); break;
        case MatchState::GameFail: OnGameFail(); break;
    }
}

void MatchManager::SetStep(StepType step) {
    if (step != StepType::Wait) {
        HintInit();
        FocusInit();
    }
    // Both fields are set before Step_Play, so a step that moves on at once by calling SetStep
    // again isn't overwritten when this call resumes.
    m_StepType = step;
    m_Step = m_DicStep[static_cast<size_t>(step)].get();
    m_Step->Step_Play();
}

TurnHold MatchManager::HoldTurn() {
    // At rest no step would look at the coming bursts, so the chain is restarted from Matching. In
    // any other step the turn is already running, and the copy returned is enough to keep it open.
    const bool isAtRest = m_Step && (m_StepType == StepType::Wait || m_StepType == StepType::Clear);
    if (isAtRest) SetStep(StepType::Matching);
    return m_TurnHold;
}

void MatchManager::MatchBrust() {
    for (Board* cell : m_ListBoard) {
        // The mark is cleared as it is read, so a cell bursts once for each time the search marks
        // it.
        if (!std::exchange(cell->IsMatchBrust, false)) continue;
        // The range test relies on the sweeping kinds lying together in ItemType, from Line_X to
        // Line_C.
        const bool sweeps = cell->ItemKind() >= ItemType::Line_X && cell->ItemKind() <= ItemType::Line_C;
        cell->Brust({.delay = sweeps ? kLineFuse : 0, .sound = false, .comboscore = true});
    }
}

std::vector<Item*> MatchManager::ItemsOf(ItemType kind) const {
    std::vector<Item*> items;
    for (const Board* cell : m_ListBoard) {
        if (cell->ItemKind() == kind) items.push_back(cell->m_item);
    }
    return items;
}

ColorType MatchManager::GetRandomColor() {
    int count = static_cast<int>(m_AppearColor.size());
    // With a relief of 3, the draws 0, 1 and 2 out of 0 to 9 shorten the choice by one: of five
    // colours only the first four can come. The thinned colour must therefore stand last in the
    // list.
    if (m_CrazyColorProb > 0 && count > kLeastColorsDrawn &&
        Random::Game.Range(0, kReliefDraws) < m_CrazyColorProb) {
        --count;
    }
    return m_AppearColor[Random::Game.Range(0, count)];
}

std::vector<Board*> MatchManager::GetNormalItemBoards(int cnt) {
    std::vector<Board*> cells;
    for (Board* cell : m_ListBoard) {
        const bool isFree = !cell->IsItemBusy() && cell->IsPanelItemExist() && cell->IsPanelItemBrust();
        if (isFree && cell->ItemKind() == ItemType::Normal) cells.push_back(cell);
    }
    // Shuffling before the cut makes the choice random without repeats. When fewer cells are free
    // than asked for, all of them are returned.
    Random::Game.Shuffle(cells);
    if (std::ssize(cells) > cnt) cells.resize(cnt);
    return cells;
}

Board* MatchManager::GetNormalItemBoard() {
    const std::vector<Board*> cells = GetNormalItemBoards(1);
    return cells.empty() ? nullptr : cells.front();
}

void MatchManager::ShowGravity() {
    for (const Board* head : m_ListDropHead) head->m_GravityDisplayer->Play();
}

void MatchManager::ScoreTextShow(int Score, const Board* /*board*/, ColorType /*color*/) {
    GameScore += Score;
    UI_ThreeMatch::Instance->ScoreUpdate(GameScore);
}

void MatchManager::ComboPlus(bool sound) {
    if (sound) PlaySound("combo2");
    // The sound plays in any state, but bonus time must not raise the combo of the turn.
    if (m_MatchState == MatchState::Playing) ++ComboCnt;
}

void MatchManager::ComboText() {
    // The count starts at 1, so 4 is reached after three increases.
    if (m_MatchState == MatchState::Playing && ComboCnt >= kLeastReportedCombo) {
        GameManager::Instance->GPGS_AchivenmentCompare(AchivementType::Combo, ComboCnt);
    }
    ComboCnt = 1;
}

int MatchManager::StarCount() const {
    // Each comparison adds 0 or 1, so a score at or above `scoreStar2` but below `scoreStar3`
    // gives 2. A win is never worth less than one star.
    return 1 + (GameScore >= m_CSD->scoreStar2) + (GameScore >= m_CSD->scoreStar3);
}
