// Pieces that the player is given: for the moves left after a win, with a continue, and for a video.

#include "abilities/EffectManager.h"
#include "engine/scene/Random.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/ItemColor.h"
#include "pieces/ItemThrow.h"
#include "ui/UI_ThreeMatch.h"
#include "windows/WindowManager.h"

namespace {

// With no moves left there is no banner, so the win only rests for this one second before the
// special pieces burst.
constexpr float kPauseWithoutMoves = 1, kBannerPause = 0.8f, kEndBannerTime = 3;
// A conversion starts every 0.1 seconds but takes 0.2, so conversions overlap and CreateCnt can
// stand above 1.
constexpr float kConvertBeat = 0.1f, kConvertTime = 0.2f, kBurstBeat = 0.2f;
/// What a move is worth when it is not played out.
constexpr int kSkippedMoveLeast = 370, kSkippedMoveSpread = 20;

constexpr ItemType kContinueItems[] = {ItemType::Bomb, ItemType::Rainbow};
// The index is the number that AdReward_Item receives, so reordering this array changes the gifts:
// 0 gives Line_X and 3 gives Bomb.
constexpr ItemType kAdRewardItems[] = {ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb,
                                       ItemType::Rainbow};

}  // namespace

// Bonus time

Routine MatchManager::Co_BonusTime() {
    if (m_CSD->limit_Move > 0) {
        co_await Seconds(kBannerPause);
        UI_ThreeMatch::Instance->BonusTime();
        PlaySound("bonus_time");
        SoundManager::Instance->PlayBGM("clear_bgm");
        co_await Seconds(kBannerPause);
        co_await Co_SpendMovesLeft();
    } else {
        co_await Seconds(kPauseWithoutMoves);
    }
    // This runs on both paths, so special pieces still on the field score even when no move was
    // left.
    co_await Co_AllBrustSpecialPiece();

    UI_ThreeMatch::Instance->ShowSkipToStap(false);
    WindowManager::instance->Open(WindowIds::game_end_window);
    co_await Seconds(kEndBannerTime);
    // After a skip the field may still be scoring, and the result shows the final score.
    while (m_StepType != StepType::Clear) co_await NextFrame();
    WindowManager::instance->Close(WindowIds::game_end_window);
    SetMatchState(MatchState::GameClear);
}

// Turns one move after another into a bonus piece on a random plain cell. The count runs down in a
// local copy, so `limit_Move` itself keeps its value.
Routine MatchManager::Co_SpendMovesLeft() {
    int moves = m_CSD->limit_Move;
    while (moves > 0) {
        Board* cell = GetNormalItemBoard();
        if (!cell) {
            // Without a free plain cell, the special pieces are burst to make room and the loop
            // tries again. If none is appearing and none can burst, no room can ever come, so the
            // loop must end here.
            if (IsTapToSkip || (CreateCnt == 0 && !GetSpecialItem())) break;
            co_await Co_AllBrustSpecialPiece();
            continue;
        }
        UI_ThreeMatch::Instance->MoveLimitSetting(--moves);
        StartRoutine(Co_CreateBonusItem(cell));
        // The move just shown as spent already has its piece, so a skip leaves only the remaining
        // ones for the points below.
        if (IsTapToSkip) break;

        StageSettingClear();
        co_await Seconds(kConvertBeat);
    }
    if (IsTapToSkip) UI_ThreeMatch::Instance->ShowSkipToStap(false);
    // The counter keeps showing the moves that a skip turned into points.
    if (moves > 0) ScoreTextShow(moves * (kSkippedMoveLeast + Random::Game.Range(0, kSkippedMoveSpread)));
}

Routine MatchManager::Co_CreateBonusItem(Board* board) {
    // Co_AllBrustSpecialPiece waits for this count to return to 0, so every raise needs its
    // matching decrease after the piece exists.
    ++CreateCnt;
    // So that the next move doesn't choose the same cell.
    board->IsItemBrusting = true;
    PlaySound("create_bonus");
    EffectManager::Instance->BonusItemChangeEffect(board->GetBoardPos());
    co_await Seconds(kConvertTime);
    board->GenItem(Random::Game.Coin() ? ItemType::BonusBomb : ItemType::BonusCross, ColorType::None,
                   {.score = true});
    board->IsItemBrusting = false;
    --CreateCnt;
}

Board* MatchManager::GetSpecialItem() const {
    const auto found = std::ranges::find_if(m_ListBoard, [](const Board* cell) {
        const ItemType kind = cell->ItemKind();
        return (IsSpecial(kind) || kind == ItemType::BonusBomb || kind == ItemType::BonusCross) &&
               cell->IsPanelItemExist() && cell->IsNowItemBrust();
    });
    return found == m_ListBoard.end() ? nullptr : *found;
}

// Bursts until a settled field holds no special piece. Falling pieces can bring new ones, so the
// search is repeated after each return to the Clear step.
Routine MatchManager::Co_AllBrustSpecialPiece() {
    while (CreateCnt > 0) co_await NextFrame();
    while (Board* cell = GetSpecialItem()) {
        if (IsTapToSkip) {
            // A skip bursts all that is left at once, so that each of them still scores.
            for (; cell; cell = GetSpecialItem()) cell->Brust({.comboscore = true});
        } else {
            cell->Brust({.comboscore = true});
            co_await Seconds(kBurstBeat);
            // While others remain, the next burst follows after the beat alone; only after the
            // last one does the loop wait for the field to settle.
            if (GetSpecialItem()) continue;
        }
        while (m_StepType != StepType::Clear) co_await NextFrame();
    }
}

// Gifts

void MatchManager::Continue_BonusItem(int itemCount, Action complete) {
    StartRoutine(Co_ContinueBonusItem(itemCount, std::move(complete)));
}

// Each throw is awaited, so the second piece starts after the first has landed. Counts above 2
// still give two pieces, and 0 calls `complete` at once.
Routine MatchManager::Co_ContinueBonusItem(int itemCount, Action complete) {
    for (int i = 0; i < itemCount && i < std::ssize(kContinueItems); ++i)
        co_await Co_CreateSpecailItem(kContinueItems[i]);
    complete();
}

void MatchManager::AdReward_Item(int item) {
    if (item >= 0 && item < std::ssize(kAdRewardItems)) StartRoutine(Co_AdRewardItem(kAdRewardItems[item]));
}

Routine MatchManager::Co_AdRewardItem(ItemType type) {
    while (!AcceptsInput()) co_await NextFrame();
    co_await Co_CreateSpecailItem(type);
}

Routine MatchManager::Co_CreateSpecailItem(ItemType type) {
    Board* board = GetNormalItemBoard();
    if (!board) co_return;
    // The hold lives until this routine ends, which keeps the turn open through the flight and
    // lets the new piece settle before input returns.
    const TurnHold hold = HoldTurn();
    const ColorType color = ColorFor(type, board->m_item->m_Color);
    // Marks the cell as occupied for the flight, so that it isn't picked as a free cell meanwhile.
    board->IsItemBrusting = board->IsDropAnim = true;

    // This piece exists only for the flight. The cell's own piece stays until GenItem replaces it
    // on landing.
    Item* thrown = board->CreateItem(type, color);
    thrown->Object()->SetPosition(kThrowLift);
    ThrowItem(*thrown, *board);
    // The wait has to equal the duration of the arc that ThrowItem uses, or the exchange misses
    // the landing.
    co_await Seconds(ThrowArc{}.seconds);

    thrown->Destroy();
    board->GenItem(type, color);
    board->IsItemBrusting = board->IsDropAnim = false;
    board->IsMatchingCheck = true;
    EffectManager::Instance->ItemChangeEffect(board->GetBoardPos());
    PlaySound("tm");
}
