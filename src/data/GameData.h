#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/GameTypes.h"

/// The stored results of one stage.
struct StageSaveData {
    int BestScore = 0;
    int BestStartCnt = 0;
    /// Failures since the last clear.
    int FailCount = 0;
    int TotalPlayCnt = 0;
    int TotalClearCnt = 0;
    int TotalFailCnt = 0;

    bool operator==(const StageSaveData&) const = default;
};

/// The player's progress and switches, and the document of the cloud copy. Read the fields freely; change
/// them through Set and the helpers, which write the field's key at once.
struct GameData {
    std::map<int, int> BestStars;
    /// The best stars of stages 1, 2, 3 and so on, a digit each.
    std::string BestStartData;
    int MyGold = 0;
    int MyStar = 0;
    int MyBank = 0;
    int MyCollectStar = 0;
    int MyCollectStarIndex = 1;
    bool GamePlayFirst = false;
    std::array<int, kCashItemCount> MyItemCnt{};
    bool LoginChk = false;
    bool AdsFreeChk = false;
    bool RateRecodeChk = false;
    bool sharechk = false;
    std::string adFreeCoolTime;
    int NowClearStageIndex = 0;
    int NowMyStarIndex = 0;
    int NowComboIndex = 0;
    int NowClearPointIndex = 0;
    int MyBestScore = 0;
    bool Bg_Snd = false;
    bool Effect_Snd = false;
    int Notification = 0;
    /// The index of the newest open stage; kStageCount when all are cleared.
    int CurrentStage = 0;
    int FreeRewardnowindex = 0;
    /// Not stored.
    bool ShopCloseAD = false;
    /// The booster is still locked.
    std::array<bool, kCashItemCount> CashItemCover{true, true, true};

    /// `data.Set(&GameData::MyBank, 0)` changes the field and its key.
    void Set(int GameData::*field, int value);
    void Set(bool GameData::*field, bool value);
    /// The sum is kept from going below 0 or overflowing.
    void Add(int GameData::*field, int amount);
    void AddGold(int amount) { Add(&GameData::MyGold, amount); }
    /// False, and nothing is taken, when the coins don't reach.
    bool SpendGold(int price);
    int BoosterCount(CashItem booster) const { return MyItemCnt.at(static_cast<int>(booster)); }
    void AddBooster(CashItem booster, int amount);
    void SetCover(CashItem booster, bool covered);

    /// Leaves `LoginChk` as it is: that comes from the game services alone.
    void LoadData_PlayerPrefs(bool isGoogleSave);
    /// Writes the whole record, after a cloud load. The stages' scores and counters start over.
    void SaveData_PlayerPrefs(bool isGoogleLoad = false);

    static std::optional<StageSaveData> SSD_Load(int stage);
    static StageSaveData SSD_GetData(int stage);
    static void SSD_Save(int stage, const StageSaveData& data);
    static int SSD_TotalPlayCnt_Plus(int stage);
    static int SSD_TotalClearCnt_Plus(int stage);
    static int SSD_TotalFailCnt_Plus(int stage);
    static int SSD_FailCount_Plus(int stage);

    int GetBestStarCount(int stage);
    /// Only ever raises the count. Unless `isGoogleLoad`, also rewrites `BestStartData`.
    void SetBestStarCount(int stage, int starCount, bool isGoogleLoad);

    /// What makes this record unfit to replace the player's progress, or nothing.
    std::optional<std::string> FindFault() const;

    bool operator==(const GameData&) const = default;
};
