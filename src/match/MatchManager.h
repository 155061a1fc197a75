#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/Stage.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "match/BaseStep.h"
#include "pieces/Item.h"

class Background;
class Board;
class Border;
class RewardBox;

/// The stage controller. It owns the 81 cells, builds a stage on them from its record, and runs the turns as
/// a chain of steps (see BaseStep). Its jobs are in the files beside it: MatchSetup, MatchSwap, MatchShuffle,
/// MatchHints, MatchBonus and MatchOutcome.
class MatchManager final : public Component {
public:
    static constexpr int MaxShuffleTryCount = 999;

    static inline MatchManager* Instance = nullptr;
    /// Raised by each accepted swap.
    static inline Event<> SwitchingApply;

    // Authored

    /// The parent of the cells, the pieces and the effects. It is active only during a stage.
    SceneObject* m_gameField = nullptr;
    Border* m_border = nullptr;
    Background* m_Background = nullptr;
    TemplatePtr Board_Prefab;
    /// May be null.
    ::RewardBox* RewardBox = nullptr;
    /// 0 for the game's own stages, the only ones with a tutorial.
    int m_DataSet = 0;

    // The stage

    int m_StageIndex = 0;
    /// Null before the first stage. Its `limit_Move` is the count of moves left.
    std::unique_ptr<Stage> m_CSD;
    /// By x + 9 y.
    std::vector<Board*> m_ListBoard;
    /// The cells from which each refill walks upstream, and those at which the arrows start.
    std::vector<Board*> m_ListDropStart, m_ListDropHead;
    /// The rows of nothing but holes above and below the field.
    int TopEmptyCnt = 0, BottomEmptyCnt = 0;
    /// The world y of the field's centre.
    float y_Offset = 0;
    std::vector<ColorType> m_AppearColor;
    /// In how many draws of ten the last colour in play is left out, to relieve a player who keeps failing.
    int m_CrazyColorProb = 0;

    // The play

    MatchState m_MatchState = MatchState::PrepareGame;
    StepType m_StepType = StepType::Wait;
    TouchState m_TouchState = TouchState::Switching;
    bool isSwitching = false;
    /// A long ability is running: nothing falls or matches meanwhile.
    bool SpecialEffect = false;
    bool m_IsFocus = false;
    bool m_HintOffer = false;
    bool IsTapToSkip = false;
    int GameScore = 0;
    /// The multipliers of plain pieces in this turn, and of the pieces of bonus time.
    int ComboCnt = 1, BonusComboCnt = 1;
    /// The failures since this stage was started.
    int CountineFail = 0;
    /// The pieces of bonus time that are still appearing.
    int CreateCnt = 0;

    /// Ends whatever stage is running and starts this one. Play begins when its mission window closes.
    void StartGame(int stage);
    /// The record must be free of faults.
    void StartGame(std::unique_ptr<Stage> stage);
    /// Ends the stage, and goes to the world map.
    void EndGame();
    void SetBackground(int stageIndex);
    /// Starts the stage's tutorial, if it has one.
    bool TutorialCheck();
    std::string GetStageText() const { return std::to_string(m_StageIndex); }

    void SetMatchState(MatchState state);
    void SetStep(StepType step);
    /// For whatever still has bursts to make. While the hold exists the field goes on settling, but the turn
    /// doesn't end and no press is accepted. A hold of a stage that has ended means nothing.
    [[nodiscard]] TurnHold HoldTurn();
    bool IsTurnHeld() const { return m_TurnHold.use_count() > 1; }
    /// The field is at rest, and it is the player's move.
    bool AcceptsInput() const {
        return m_MatchState == MatchState::Playing && m_StepType == StepType::Wait && !isSwitching;
    }

    /// Null beyond the grid.
    Board* GetBoard(int x, int y) const {
        const bool isInside = x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY;
        return isInside ? m_ListBoard[x + MatchDefine::MaxX * y] : nullptr;
    }
    ColorType GetRandomColor();
    /// A random cell with a resting plain piece that could burst, or null; and up to `cnt` different ones.
    Board* GetNormalItemBoard();
    std::vector<Board*> GetNormalItemBoards(int cnt);

    /// Swaps the dragged piece A with its neighbour B, if the two may move.
    void Switching(Item* A, Item* B);
    /// Bursts the cells that the match search has marked.
    void MatchBrust();
    /// The pieces of one kind on the field, in the order of their cells.
    std::vector<Item*> ItemsOf(ItemType kind) const;

    /// Gives another colour to the first piece that the stage leaves to chance and that lies in a line or a
    /// square, or else to the pieces that would feed a ring its colour; false when there is none. The stage's
    /// start asks again until it has nothing left to change.
    bool MatchsCheckAndChange();
    /// True when no swap would make a line or a combination.
    bool ShufflingCheck() const;
    /// The cells of one possible move, the one to be nudged last; empty when there is none.
    const std::vector<Board*>& GetHintBoard();
    void HintOffer();
    void HintInit();
    void FocusShow();
    void FocusInit();
    template <class T>
    bool FocusContainsItem() const {
        return std::ranges::any_of(List_FocusItem, [](const Highlight& highlight) {
            return dynamic_cast<T*>(highlight.item.Get()) != nullptr;
        });
    }
    void ShowGravity();

    void ScoreTextShow(int Score, const Board* board = nullptr, ColorType color = ColorType::None);
    void ComboPlus(bool sound);
    /// The field is still: the combo is over.
    void ComboText();
    /// What the score is worth if the stage is won.
    int StarCount() const;
    /// Throws a bomb onto the field, and with a count of 2 a rainbow after it.
    void Continue_BonusItem(int itemCount, Action complete);
    /// Throws a row, column, cross, bomb or rainbow (0 to 4) onto the field, as soon as it is at rest.
    void AdReward_Item(int item);

    /// Raises the stored count of failures in a row, or ends it.
    void StageFailCount(bool isfail);
    void Analytics_GameEnd(bool isClear);
    void PlayTimeCheck();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    /// A piece that pulses for attention.
    struct Highlight {
        Ref<Item> item;
        Tween pulse, nudge;
    };

    void AbandonStage();
    void ColorSetting();
    /// All six colours come into play, for the pieces that bonus time brings in. The relief stays as it is.
    void StageSettingClear();
    void CrazyLevelSetting();
    bool TryCrazyLevelColor(ColorType color) const;
    void PanelSetting();
    void PlaceField();
    Routine RegenMatches();

    Routine Coroutine_Switching(Item* A, Item* B);
    Routine Co_Combine(Item* A, Item* B);
    Routine Co_Exchange(Item* A, Item* B);
    void SpendMove(Item* A, Item* B);

    bool Shuffle(bool withMystery);
    void Start_Shuffling();
    Routine Co_Shuffling();
    bool FindLineHint();
    bool FindCombinationHint();
    static Highlight Pulse(Item* item, float scale);
    static void EndHighlights(std::vector<Highlight>& highlights);

    Routine Co_BonusTime();
    Routine Co_SpendMovesLeft();
    Routine Co_CreateBonusItem(Board* board);
    Routine Co_AllBrustSpecialPiece();
    Board* GetSpecialItem() const;
    Routine Co_ContinueBonusItem(int itemCount, Action complete);
    Routine Co_AdRewardItem(ItemType type);
    Routine Co_CreateSpecailItem(ItemType type);

    void OnGameClear();
    void OnGameFail();

    /// By StepType.
    std::vector<std::unique_ptr<BaseStep>> m_DicStep;
    /// Null until play begins.
    BaseStep* m_Step = nullptr;
    /// Each hold is a copy of this.
    TurnHold m_TurnHold;

    std::vector<Highlight> List_HintItem, List_FocusItem;
    std::vector<Board*> bds;
    Vec3 direcpos{0};

    /// The stage has been in the foreground all the time, so its duration is worth reporting.
    bool IsPlaytimeChk = false;
    double GameStartTime = 0;
};
