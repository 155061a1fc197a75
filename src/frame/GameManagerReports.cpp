// What the frame reports to the game services, and the cheat that skips stages.

#include "data/Settings.h"
#include "data/TableDataManager.h"
#include "frame/GameManager.h"
#include "services/GPGS_Manager.h"
#include "ui/StageItemManager.h"

namespace {

// The progress sent with each achievement report. Partial progress isn't sent from here.
constexpr double kUnlocked = 100;

constexpr int kCheatScore = 9999;
constexpr int kCheatGold = 30000;
constexpr int kCheatBank = 3000;

// Ties an achievement type to its counter in the save data and to its list of service identifiers.
// Member pointers let one comparison and one update serve all types.
struct AchievementRule {
    int type;
    /// How many of the type have been reported.
    int GameData::*reported;
    std::vector<std::string> Settings::Achievements::*identifiers;
};

// FindRule takes the first match, so a type belongs here once. A type without a row is ignored by
// both achievement methods.
constexpr AchievementRule kRules[] = {
    {AchivementType::StageClear, &GameData::NowClearStageIndex, &Settings::Achievements::stages},
    {AchivementType::Stars, &GameData::NowMyStarIndex, &Settings::Achievements::stars},
    {AchivementType::Combo, &GameData::NowComboIndex, &Settings::Achievements::combos},
    {AchivementType::ClearScore, &GameData::NowClearPointIndex, &Settings::Achievements::scores},
};

const AchievementRule* FindRule(int type) {
    for (const AchievementRule& rule : kRules) {
        if (rule.type == type) return &rule;
    }
    return nullptr;
}

}  // namespace

// The login check covers everything below it, so MyBestScore too is set only while logged in.
void GameManager::GPGS_LeaderBoardUpdate(int type, int value) {
    if (!m_GameData.LoginChk) return;
    const Settings::Leaderboards& boards = Settings::Current().leaderboards;
    GPGS_Manager* services = GPGS_Manager::Instance;
    if (type == LeaderBoardType::StageReached) services->ReportScore(boards.stage, value);
    if (type == LeaderBoardType::Stars) services->ReportScore(boards.stars, value);
    if (type == LeaderBoardType::BestScore) {
        m_GameData.Set(&GameData::MyBestScore, value);
        services->ReportScore(boards.bestScore, value);
    }
}

// Reports at most one achievement per call. The rows of a type must stand together in the table,
// in the order in which they are to be reported. With star rows at 5 to 7 and two reported, i = 5
// tests row 7, while i = 6 would look past the group and fail the type check.
void GameManager::GPGS_AchivenmentCompare(int type, int value) {
    const AchievementRule* rule = FindRule(type);
    if (!m_GameData.LoginChk || !rule) return;
    const std::vector<GPGSAchivement>& rows = TableDataManager::Instance->m_achivement;
    const size_t reported = m_GameData.*rule->reported;
    for (size_t i = 0; i + reported < rows.size(); ++i) {
        const GPGSAchivement& next = rows[i + reported];
        if (rows[i].type == type && next.type == type && value >= next.value)
            return GPGS_AchivementUpdate(type);
    }
}

void GameManager::GPGS_AchivementUpdate(int type) {
    const AchievementRule* rule = FindRule(type);
    if (!rule) return;
    const std::vector<std::string>& identifiers = Settings::Current().achievements.*rule->identifiers;
    // Read before the counter goes up. With two reported, the identifier at index 2 is sent and
    // the counter becomes 3.
    const size_t position = m_GameData.*rule->reported;
    m_GameData.Add(rule->reported, 1);
    GPGS_Manager::Instance->ReportProgress(position < identifiers.size() ? identifiers[position] : "",
                                           kUnlocked);
}

// Accepts stages strictly between 1 and LastStage. For stage 5, CurrentStage becomes 4, stages 1
// to 5 get a record with one star each, and MyStar becomes 5 to match their sum.
void GameManager::CheatMode(int stage) {
    if (!isCheatMode || stage <= 1 || stage >= StageItemManager::Instance->LastStage) return;
    m_GameData.Set(&GameData::CurrentStage, stage - 1);
    for (int k = 1; k <= stage; ++k) {
        // Loaded first, so that the fields not set here keep their saved values.
        StageSaveData record = GameData::SSD_GetData(k);
        record.BestScore = kCheatScore;
        record.BestStartCnt = 1;
        GameData::SSD_Save(k, record);
        m_GameData.SetBestStarCount(k, 1, false);
    }
    m_GameData.Set(&GameData::MyGold, kCheatGold);
    m_GameData.Set(&GameData::MyStar, stage);
    m_GameData.Set(&GameData::MyBank, kCheatBank);
    // The cast needs the cash items to be numbered from 0 without gaps.
    for (int i = 0; i < kCashItemCount; ++i) m_GameData.SetCover(static_cast<CashItem>(i), false);
}
