/*
 * Unpacks the game's tables, turns their lines into rows of plain structs and answers lookups of
 * texts, prices and free rewards. Each load fetches one packed text through LoadFromResourceZip
 * and hands ReadTable the members to fill, in the order of the columns. The password in m_zipCode
 * goes into that unpacking, so it must be set before the loads. Rows are appended, so loading a
 * table again adds to those it holds. A table that couldn't be read stays as it was, and the
 * lookups cope with an empty one.
 */
#include "data/TableDataManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/DataManager.h"
#include "data/Parsing.h"
#include "engine/device/MissingAssets.h"

namespace {

/// By Language.
constexpr std::array kTextColumns = {&LocalizingT::kor,   &LocalizingT::eng,   &LocalizingT::ja,
                                     &LocalizingT::zh_TW, &LocalizingT::zh_CN, &LocalizingT::ru,
                                     &LocalizingT::de,    &LocalizingT::fr,    &LocalizingT::es};

/// Hands out the parts of a text between separators.
class Cutter {
public:
    // Keeps a view and copies nothing, so the text must outlive the cutter and the parts it hands
    // out.
    Cutter(std::string_view text, char separator) : m_Rest(text), m_Separator(separator) {}

    // A rest that is empty differs from no rest at all: "a|" gives "a", then an empty part, then
    // nothing.
    std::optional<std::string_view> Next() {
        if (!m_Rest) return std::nullopt;
        const size_t end = m_Rest->find(m_Separator);
        const std::string_view part = m_Rest->substr(0, end);
        m_Rest = end == std::string_view::npos ? std::nullopt : std::optional(m_Rest->substr(end + 1));
        return part;
    }

private:
    std::optional<std::string_view> m_Rest;
    char m_Separator;
};

// An empty column is a valid text; only a missing one fails.
bool ReadColumn(std::optional<std::string_view> column, std::string& value) {
    if (column) value = *column;
    return column.has_value();
}

bool ReadColumn(std::optional<std::string_view> column, int& value) {
    const std::optional<int> number = ParseInt(column.value_or(""));
    value = number.value_or(0);
    return number.has_value();
}

/// Appends rows up to the first line that is empty or bad. `complaint` is logged for a bad one, with its
/// number.
template <class Row, class... Column>
void ReadTable(const std::optional<std::string>& text, std::vector<Row>& rows,
               fmt::format_string<int&> complaint, Column Row::*... fields) {
    if (!text) return Util::Debug::Log("Load_LocalizingTable null");
    Cutter lines(*text, '\n');
    for (int number = 0;; ++number) {
        // The end of the text reads as an empty line too, so a final line break ends the table
        // without a complaint.
        std::string_view line = lines.Next().value_or("");
        // With Windows line ends the last column would otherwise keep the carriage return, and a
        // blank line wouldn't count as empty.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) return;
        Cutter columns(line, '|');
        Row row;
        // The chain of && runs from left to right, so the first field takes the first column and
        // so on; columns beyond the last field are ignored. A bad row is dropped and ends the
        // reading, while the rows before it stay.
        if (!(ReadColumn(columns.Next(), row.*fields) && ...))
            return Util::Debug::Log(fmt::format(complaint, number));
        rows.push_back(std::move(row));
    }
}

}  // namespace

void TableDataManager::SetCurrentLanguage(Language language) {
    // The cast makes a negative value huge, so one comparison covers both ends of the range.
    m_currentLanguage = static_cast<size_t>(language) < kLanguageCodes.size() ? language : Language::EN;
}

void TableDataManager::LocalTextSetting(std::string_view code) {
    // The position found becomes the Language, so kLanguageCodes must keep the order of the enum.
    const auto found = std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code);
    if (found != kLanguageCodes.end())
        m_currentLanguage = static_cast<Language>(found - kLanguageCodes.begin());
    SecurityPlayerPrefs::SetInt(kLanguageKey, static_cast<int>(m_currentLanguage));
}

// The first row with that index wins. The result refers into the table or to a static text, so a
// reference kept by the caller doesn't survive a reload that moves the rows.
const std::string& TableDataManager::GetLocalizeText(int id) const {
    for (const LocalizingT& row : m_LocalizingData) {
        if (row.index == id) return row.*kTextColumns[static_cast<size_t>(m_currentLanguage)];
    }
    Util::Debug::Log(fmt::format("{} : Localizing Data NULL", id));
    // Screens are enabled once before the start-up has loaded the table.
    if (!m_LocalizingData.empty()) MissingAssets::Report("text", std::to_string(id));
    static const std::string kMissing = "NULL Data";
    return kMissing;
}

std::optional<int> TableDataManager::PriceAt(int row) const {
    if (row < 0 || row >= std::ssize(m_buyprice)) return std::nullopt;
    return m_buyprice[row].buyprice;
}

const FreeReward* TableDataManager::FreeRewardAt(int row) const {
    // Must come before the clamp, whose upper bound would be -1 for an empty table, below its
    // lower one.
    if (m_FreeRewardlist.empty()) return nullptr;
    return &m_FreeRewardlist[std::clamp(row, 0, static_cast<int>(m_FreeRewardlist.size()) - 1)];
}

std::optional<std::string> TableDataManager::LoadFromResourceZip(std::string_view path) const {
    return DataManager::UnZipResource(path, m_zipCode);
}

void TableDataManager::Load_LocalizingTable() {
    using Row = LocalizingT;
    // No Language selects hi, ar or pl, but they have to be listed for the columns after them to
    // line up.
    ReadTable(LoadFromResourceZip("Table/Text"), m_LocalizingData, "Error :{}  Load_LocalizingTable",
              &Row::index, &Row::kor, &Row::eng, &Row::ja, &Row::zh_TW, &Row::zh_CN, &Row::hi, &Row::ar,
              &Row::ru, &Row::de, &Row::pl, &Row::fr, &Row::es);
}

void TableDataManager::Load_GoldBox() {
    using Row = GoldBoxStage;
    ReadTable(LoadFromResourceZip("Table/2_goldbox"), m_GoldBoxStage, "Load_GoldBox", &Row::index,
              &Row::stage, &Row::gold);
}

void TableDataManager::Load_DailyReward() {
    using Row = DailyReward;
    ReadTable(LoadFromResourceZip("Table/4_daily_reward"), m_DailyReward, "Load_DailyReward", &Row::index,
              &Row::type, &Row::reward, &Row::gold);
}

void TableDataManager::Load_BuyGold() {
    using Row = BuyPrice;
    ReadTable(LoadFromResourceZip("Table/8_buyprice"), m_buyprice, "Load_BuyGold error", &Row::index,
              &Row::type, &Row::typeindex, &Row::buyprice);
}

void TableDataManager::Load_Achivement() {
    using Row = GPGSAchivement;
    ReadTable(LoadFromResourceZip("Table/9_gpgs"), m_achivement, "Load_Achivement error", &Row::index,
              &Row::point, &Row::type, &Row::value);
}

void TableDataManager::Load_FreeCoinReward() {
    using Row = FreeReward;
    ReadTable(LoadFromResourceZip("Table/11_freecoin"), m_FreeRewardlist, "Load_cp error", &Row::index,
              &Row::cooltime, &Row::type, &Row::kind, &Row::reward);
}

void TableDataManager::Load_FreeBoxReward() {
    using Row = FreeBox;
    ReadTable(LoadFromResourceZip("Table/13_freeBox"), m_FreeBoxlist, "Load_cp error", &Row::index,
              &Row::type, &Row::kind, &Row::reward, &Row::rate1, &Row::rate2, &Row::earn);
}

std::string Localize(TextId id, int64_t number) {
    constexpr std::string_view kPlace = "{0}";
    // A copy, so that the table's own text keeps its mark. Only the first mark is replaced, and a
    // text without one comes back unchanged.
    std::string text = Localize(id);
    if (const size_t at = text.find(kPlace); at != std::string::npos) {
        text.replace(at, kPlace.size(), std::to_string(number));
    }
    return text;
}

std::string GroupDigits(int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an insertion doesn't shift the places still to come: 1234567 gets
    // commas at 4 and then at 1. For -123 it starts at 1, which is firstDigit, so no comma follows
    // the sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}
