/*
 * Keeps the player's progress in step between the fields of GameData, the stored preferences and a
 * record taken from the cloud copy. Two tables tie fields to their keys and defaults, and the
 * setters, the loader and the saver all walk them. Results of single stages live under keys of
 * their own and are read and written back whole. Best stars are held in three places: the stage
 * records, the BestStars map and the digit string BestStartData.
 */
#include "data/GameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "data/DataManager.h"

namespace {

namespace Prefs = SecurityPlayerPrefs;

constexpr int kFirstRunBoosters = 2;
constexpr std::string_view kBestStarsKey = "BestStartData";
constexpr std::string_view kAdFreeTimeKey = "adFreeCoolTime";

// Ties a field to its key. `absent` is the value when nothing is stored; `min` and `max` bound
// what Set and loading let through, and FindFault rejects a record outside them.
struct StoredNumber {
    int GameData::*field;
    std::string_view key;
    int absent = 0;
    int min = 0;
    int max = INT_MAX;
};

// Some keys are spelled differently from their fields. Changing a key would make existing values
// read as absent and fall back to their defaults.
constexpr StoredNumber kNumbers[] = {
    {&GameData::MyGold, "MyGold"},
    {&GameData::MyStar, "MyStar"},
    {&GameData::MyBank, "MyBank"},
    {&GameData::MyCollectStar, "MyCollectStar"},
    {.field = &GameData::MyCollectStarIndex, .key = "MyCollectStarIndex", .absent = 1, .min = 1},
    {&GameData::NowClearStageIndex, "GPGSclearstageindex"},
    {&GameData::NowMyStarIndex, "GPGSmystarindex"},
    {&GameData::NowComboIndex, "GPGScomboindex"},
    {&GameData::NowClearPointIndex, "GPGSclearpoint"},
    {&GameData::MyBestScore, "GPGSmybestscore"},
    {.field = &GameData::Notification, .key = "notification", .absent = 1, .max = 1},
    {.field = &GameData::CurrentStage, .key = "CurrentStage", .max = kStageCount},
    {&GameData::FreeRewardnowindex, "FreeRewardnowindex"},
};

/// Stored as 1 or 0.
struct StoredSwitch {
    bool GameData::*field;
    std::string_view key;
    bool absent = false;
};

// GamePlayFirst defaults to true, so a device without that key counts as being on its first run.
constexpr StoredSwitch kSwitches[] = {
    {&GameData::GamePlayFirst, "GamePalyFirst", true},
    {&GameData::LoginChk, "Login"},
    {&GameData::AdsFreeChk, "addfreechk"},
    {&GameData::RateRecodeChk, "raterecodechk"},
    {&GameData::sharechk, "sharechk"},
    {&GameData::Bg_Snd, "isBGM", true},
    {&GameData::Effect_Snd, "isEffect", true},
};

std::string StageKey(int stage) {
    return fmt::format("SSD_{}", stage);
}

std::string BoosterKey(int index) {
    return fmt::format("MyItem{}", index);
}

std::string CoverKey(int index) {
    return fmt::format("ItemCovers{}", index);
}

bool IsStarCount(int stars) {
    return stars >= 0 && stars <= kMaxStars;
}

int ValidStars(int stars) {
    return IsStarCount(stars) ? stars : 0;
}

// Adds in 64 bits, so the sum can't overflow before it is clamped: 5 and -8 give 0, and INT_MAX
// and 1 give INT_MAX.
int BoundedSum(int value, int amount) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{value} + amount, 0, INT_MAX));
}

// Rewrites the whole stage record with one counter raised and the rest as stored; a stage without
// a record counts from zero.
int CountOneMore(int stage, int StageSaveData::*counter) {
    StageSaveData data = GameData::SSD_GetData(stage);
    data.*counter = BoundedSum(data.*counter, 1);
    GameData::SSD_Save(stage, data);
    return data.*counter;
}

}  // namespace

// A field that isn't in kNumbers is left unchanged. Others are clamped before both writes, so
// field and key agree: CurrentStage set to 305 becomes 300.
void GameData::Set(int GameData::*field, int value) {
    for (const StoredNumber& stored : kNumbers) {
        if (stored.field != field) continue;
        this->*field = std::clamp(value, stored.min, stored.max);
        Prefs::SetInt(stored.key, this->*field);
    }
}

// Unlike the overload for numbers, this changes the field even when it has no key, as with
// ShopCloseAD, which then lives in memory only.
void GameData::Set(bool GameData::*field, bool value) {
    this->*field = value;
    for (const StoredSwitch& stored : kSwitches) {
        if (stored.field == field) Prefs::SetInt(stored.key, value);
    }
}

void GameData::Add(int GameData::*field, int amount) {
    Set(field, BoundedSum(this->*field, amount));
}

bool GameData::SpendGold(int price) {
    // A negative price is refused because subtracting it would add coins.
    if (price < 0 || price > MyGold) return false;
    AddGold(-price);
    return true;
}

void GameData::AddBooster(CashItem booster, int amount) {
    const int index = static_cast<int>(booster);
    // CashItem::None is -1, so it is ignored here.
    if (index < 0 || index >= kCashItemCount) return;
    MyItemCnt[index] = BoundedSum(MyItemCnt[index], amount);
    Prefs::SetInt(BoosterKey(index), MyItemCnt[index]);
}

void GameData::SetCover(CashItem booster, bool covered) {
    const int index = static_cast<int>(booster);
    // `at` throws for CashItem::None, before any key is written.
    CashItemCover.at(index) = covered;
    Prefs::SetBool(CoverKey(index), covered);
}

// With `isGoogleSave` the digit string is rebuilt from the stage records, otherwise it is read
// from its key and fills BestStars. Numbers, switches and boosters are then loaded the same way in
// both cases.
void GameData::LoadData_PlayerPrefs(bool isGoogleSave) {
    if (isGoogleSave) {
        BestStartData.clear();
        // This uses the CurrentStage already in memory, since the numbers are read further down. A
        // value of 3 collects one digit each for stages 1 to 3.
        for (int stage = 1; stage <= CurrentStage; ++stage) {
            BestStartData += std::to_string(SSD_GetData(stage).BestStartCnt);
        }
    } else {
        BestStartData = Prefs::GetString(kBestStarsKey, "").substr(0, kStageCount);
        int stage = 0;
        // The position in the string is the stage number, and a character outside 0 to 3 counts as
        // 0. Passing true keeps SetBestStarCount from clearing the string that this loop is
        // walking.
        for (char digit : BestStartData) SetBestStarCount(++stage, ValidStars(digit - '0'), true);
    }

    for (const StoredNumber& stored : kNumbers) {
        this->*stored.field = std::clamp(Prefs::GetInt(stored.key, stored.absent), stored.min, stored.max);
    }
    for (const StoredSwitch& stored : kSwitches) {
        if (stored.field != &GameData::LoginChk)
            this->*stored.field = Prefs::GetInt(stored.key, stored.absent) == 1;
    }
    adFreeCoolTime = Prefs::GetString(kAdFreeTimeKey, "");

    for (int i = 0; i < kCashItemCount; ++i) {
        // Depends on GamePlayFirst having been loaded with the switches above. The starting amount
        // is written first so that the next line reads it back.
        if (GamePlayFirst) Prefs::SetInt(BoosterKey(i), kFirstRunBoosters);
        MyItemCnt[i] = std::max(Prefs::GetInt(BoosterKey(i), 0), 0);
        CashItemCover[i] = Prefs::GetBool(CoverKey(i), true);
    }
}

void GameData::SaveData_PlayerPrefs(bool /*isGoogleLoad*/) {
    int stage = 0;
    for (char digit : BestStartData) {
        const int stars = ValidStars(digit - '0');
        SetBestStarCount(++stage, stars, true);
        SSD_Save(stage, {.BestStartCnt = stars});
    }
    // The results of later stages belong to the progress that is being replaced.
    while (++stage <= kStageCount) {
        // Continues where the digits stopped: after 12 of them it visits stages 13 to 300. Only
        // existing records are reset, so untouched stages don't gain one.
        if (SSD_Load(stage)) SSD_Save(stage, {});
    }
    Prefs::SetString(kBestStarsKey, BestStartData);

    for (const StoredNumber& stored : kNumbers) Prefs::SetInt(stored.key, this->*stored.field);
    for (const StoredSwitch& stored : kSwitches) Prefs::SetInt(stored.key, this->*stored.field);
    Prefs::SetString(kAdFreeTimeKey, adFreeCoolTime);
    for (int i = 0; i < kCashItemCount; ++i) {
        Prefs::SetInt(BoosterKey(i), MyItemCnt[i]);
        Prefs::SetBool(CoverKey(i), CashItemCover[i]);
    }
    Prefs::Save();
}

std::optional<StageSaveData> GameData::SSD_Load(int stage) {
    auto data = DataManager::LoadFromPlayerPrefs<StageSaveData>(StageKey(stage));
    // Keeps the count to a single digit, which BestStartData needs to stay aligned with the stage
    // numbers.
    if (data) data->BestStartCnt = ValidStars(data->BestStartCnt);
    return data;
}

StageSaveData GameData::SSD_GetData(int stage) {
    return SSD_Load(stage).value_or(StageSaveData());
}

void GameData::SSD_Save(int stage, const StageSaveData& data) {
    DataManager::SaveToPlayerPrefs(StageKey(stage), data);
}

int GameData::SSD_TotalPlayCnt_Plus(int stage) {
    return CountOneMore(stage, &StageSaveData::TotalPlayCnt);
}

int GameData::SSD_TotalClearCnt_Plus(int stage) {
    return CountOneMore(stage, &StageSaveData::TotalClearCnt);
}

int GameData::SSD_TotalFailCnt_Plus(int stage) {
    return CountOneMore(stage, &StageSaveData::TotalFailCnt);
}

int GameData::SSD_FailCount_Plus(int stage) {
    return CountOneMore(stage, &StageSaveData::FailCount);
}

// Reads the stage record only on the first request and then answers from BestStars. A stage
// without a record is remembered as 0.
int GameData::GetBestStarCount(int stage) {
    const auto [entry, isNew] = BestStars.try_emplace(stage);
    if (isNew) entry->second = SSD_GetData(stage).BestStartCnt;
    return entry->second;
}

void GameData::SetBestStarCount(int stage, int starCount, bool isGoogleLoad) {
    // The cloud copy holds the map's stages alone. One past them, tried in the editor, has its own results.
    if (stage < 1 || stage > kStageCount) return;
    BestStars[stage] = std::max(BestStars[stage], starCount);
    if (isGoogleLoad) return;

    BestStartData.clear();
    // CurrentStage counts from zero, so the newest open stage has the number CurrentStage + 1: a
    // value of 4 writes five digits. The cap matters once all stages are cleared.
    for (int k = 1; k <= std::min(CurrentStage + 1, kStageCount); ++k) {
        BestStartData += std::to_string(GetBestStarCount(k));
    }
    Prefs::SetString(kBestStarsKey, BestStartData);
}

// Reports the first problem found and changes nothing, whereas Set would clamp the value.
std::optional<std::string> GameData::FindFault() const {
    for (const StoredNumber& stored : kNumbers) {
        const int value = this->*stored.field;
        if (value < stored.min || value > stored.max) return fmt::format("{} is out of range", stored.key);
    }
    if (*std::min_element(MyItemCnt.begin(), MyItemCnt.end()) < 0) return "MyItemCnt is out of range";
    // The accepted digits spell out 0 to kMaxStars, so the two have to change together.
    if (BestStartData.size() > kStageCount || BestStartData.find_first_not_of("0123") != std::string::npos) {
        return "BestStartData is out of range";
    }
    for (const auto& [stage, stars] : BestStars) {
        if (stage < 1 || stage > kStageCount || !IsStarCount(stars)) return "BestStars is out of range";
    }
    return std::nullopt;
}
