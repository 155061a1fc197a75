#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/Singleton.h"
#include "data/TextId.h"

struct LocalizingT {
    int index = 0;
    std::string kor, eng, ja, zh_TW, zh_CN, hi, ar, ru, de, pl, fr, es;
};

struct GoldBoxStage {
    int index = 0, stage = 0, gold = 0;
};

struct DailyReward {
    int index = 0;
    /// 0 coins, 1 a booster.
    int type = 0;
    /// The coins, or the booster's CashItem.
    int reward = 0;
    /// The coins that a new player gets instead.
    int gold = 0;
};

/// Used by position: rows 1 to 3 price the continues, and row 4 + CashItem a booster pack.
struct BuyPrice {
    int index = 0;
    std::string type;
    int typeindex = 0, buyprice = 0;
};

struct GPGSAchivement {
    int index = 0, point = 0;
    /// 0 stages, 2 stars, 3 combos, 4 score.
    int type = 0;
    /// The threshold.
    int value = 0;
};

struct FreeReward {
    int index = 0, cooltime = 0;
    /// 0 coins, 1 a booster.
    int type = 0;
    /// The booster's CashItem + 1.
    int kind = 0;
    int reward = 0;
};

struct FreeBox {
    int index = 0, type = 0;
    std::string kind;
    int reward = 0, rate1 = 0, rate2 = 0, earn = 0;
};

/// The interface's texts in the current language, and the tables of rewards, prices and achievements.
class TableDataManager final : public Singleton<TableDataManager> {
public:
    static constexpr const char* kTypeName = "TableDataManager";

    enum class Language { KO, EN, JA, ZH_TW, ZH_CN, RU, DE, FR, ES };
    static constexpr std::array<std::string_view, 9> kLanguageCodes = {"ko", "en", "ja", "zh_TW", "zh_CN",
                                                                       "ru", "de", "fr", "es"};
    static constexpr std::string_view kLanguageKey = "CurrenLanguage";

    /// The tables' password.
    std::string m_zipCode;

    std::vector<LocalizingT> m_LocalizingData;
    std::vector<GoldBoxStage> m_GoldBoxStage;
    std::vector<DailyReward> m_DailyReward;
    std::vector<BuyPrice> m_buyprice;
    std::vector<GPGSAchivement> m_achivement;
    std::vector<FreeReward> m_FreeRewardlist;
    std::vector<FreeBox> m_FreeBoxlist;

    Language CurrentLanguage() const { return m_currentLanguage; }
    /// A value that is no language means English.
    void SetCurrentLanguage(Language language);
    /// Switches to the language of that code, if there is one, and stores the current language.
    void LocalTextSetting(std::string_view code);

    const std::string& GetLocalizeText(int id) const;
    const std::string& GetLocalizeText(TextId id) const { return GetLocalizeText(static_cast<int>(id)); }

    /// The price in that row of the price table; nothing when the table is too short.
    std::optional<int> PriceAt(int row) const;
    /// The free reward at that position, brought into range; null when the table is empty.
    const FreeReward* FreeRewardAt(int row) const;

    std::optional<std::string> LoadFromResourceZip(std::string_view path) const;
    void Load_LocalizingTable();
    void Load_GoldBox();
    void Load_DailyReward();
    void Load_BuyGold();
    void Load_Achivement();
    void Load_FreeCoinReward();
    void Load_FreeBoxReward();

private:
    Language m_currentLanguage = Language::EN;
};

inline const std::string& Localize(TextId id) {
    return TableDataManager::Instance->GetLocalizeText(id);
}
/// With the number in place of the text's "{0}".
std::string Localize(TextId id, int64_t number);

/// With a comma between the thousands: 12,500.
std::string GroupDigits(int64_t number);
