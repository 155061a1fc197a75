// A stage is won or lost: its windows, its stored counts and its events.

#include "data/GameData.h"
#include "engine/scene/Time.h"
#include "frame/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "services/FirebaseManager.h"
#include "ui/UI_ThreeMatch.h"
#include "windows/GameContinueWindow.h"
#include "windows/WindowManager.h"

// Closes a stage once SetMatchState has decided it. A win stops the music, ends the run of
// failures, sends the events and then opens the result window. A failure picks the window by its
// cause, offering a continue unless the shuffling gave out, and adds to two counts: CountineFail
// for this start of the stage, and the stored one that CrazyLevelSetting reads at the next start.
void MatchManager::OnGameClear() {
    SoundManager::Instance->StopBGM(true);
    StageFailCount(false);
    Analytics_GameEnd(true);
    PlayTimeCheck();
    WindowManager::instance->Open(WindowIds::game_result_window);
}

void MatchManager::OnGameFail() {
    const FailType cause = MissionManager::Instance->m_FailType;
    if (cause == FailType::ShufflingOver) {
        WindowManager::instance->Open(WindowIds::game_over_window);
    } else {
        // The offer rises with each failure and stays at the highest level. Time bomb failures use
        // a second run of values, `kContinueLevels` further on, so GameContinueType must keep both
        // runs in this order.
        const int offer = std::min(CountineFail, kContinueLevels - 1) +
                          (cause == FailType::TimeBombOver ? kContinueLevels : 0);
        WindowManager::instance->Open<GameContinueWindow>(WindowIds::game_continue_window)
            ->SetUI(static_cast<GameContinueType>(offer), CountineFail + 1);
    }
    ++CountineFail;
    StageFailCount(true);
}

void MatchManager::StageFailCount(bool isfail) {
    if (isfail) {
        GameData::SSD_FailCount_Plus(m_StageIndex);
        return;
    }
    // The whole record is read and written back, so that only FailCount changes.
    StageSaveData saved = GameData::SSD_GetData(m_StageIndex);
    saved.FailCount = 0;
    GameData::SSD_Save(m_StageIndex, saved);
}

void MatchManager::Analytics_GameEnd(bool isClear) {
    FirebaseManager& analytics = *FirebaseManager::Instance;
    GameData::SSD_TotalPlayCnt_Plus(m_StageIndex);
    analytics.LogEvent_Play(m_StageIndex);
    if (isClear) {
        // The count returned includes this win, so 1 marks the first clear of the stage.
        if (GameData::SSD_TotalClearCnt_Plus(m_StageIndex) == 1) analytics.LogEvent_Clear_One(m_StageIndex);
        analytics.LogEvent_Clear(m_StageIndex);
        analytics.LogEvent_Score(m_StageIndex, GameScore);
        analytics.LogEvent_Star(m_StageIndex, StarCount());
    } else {
        GameData::SSD_TotalFailCnt_Plus(m_StageIndex);
        analytics.LogEvent_Fail(m_StageIndex);
    }

    // The order must match the indices of `m_cashUseCnt`, and there must be an entry for each of
    // the `kCashItemCount` boosters.
    constexpr std::array kBoosterEvents = {&FirebaseManager::LogEvent_CashItem_H,
                                           &FirebaseManager::LogEvent_CashItem_B,
                                           &FirebaseManager::LogEvent_CashItem_L};
    for (int booster = 0; booster < kCashItemCount; ++booster) {
        const int uses = UI_ThreeMatch::Instance->m_cashUseCnt[booster];
        if (uses > 0) (analytics.*kBoosterEvents[booster])(m_StageIndex, uses);
    }
}

void MatchManager::PlayTimeCheck() {
    if (!IsPlaytimeChk) return;
    FirebaseManager::Instance->LogEvent_PlayTime(m_StageIndex,
                                                 static_cast<int>(Time::RealTime() - GameStartTime));
}
