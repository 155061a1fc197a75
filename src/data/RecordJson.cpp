// The JSON form of every record. Each record's members are listed once, for reading and writing alike.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/Parsing.h"
#include "data/Settings.h"

namespace {

using Json = nlohmann::json;

/// Holds for T and for const T.
template <class Given, class T>
concept Is = std::same_as<std::remove_const_t<Given>, T>;

// FIELDS(Record, a, b) defines Fields(record, visit), which calls visit("a", record.a), visit("b", record.b).
// clang-format off
#define NOTHING
// A macro isn't expanded inside its own expansion, so a list is walked by scanning the text again
// and again. Three levels of four calls make 4 x 4 x 4 = 64 calls of RESCAN1, and the 21 calls
// above them each scan once more, which is enough for the 73 members of Stage. A list that
// outgrows the scans leaves VISIT_AGAIN in the text and doesn't compile.
#define RESCAN(...) RESCAN3(RESCAN3(RESCAN3(RESCAN3(__VA_ARGS__))))
#define RESCAN3(...) RESCAN2(RESCAN2(RESCAN2(RESCAN2(__VA_ARGS__))))
#define RESCAN2(...) RESCAN1(RESCAN1(RESCAN1(RESCAN1(__VA_ARGS__))))
#define RESCAN1(...) __VA_ARGS__
// NOTHING stands between VISIT_AGAIN and its brackets so that the call forms only in a later scan,
// when VISIT_EACH may be expanded again. __VA_OPT__ drops the call once no field is left, which
// ends the walk.
#define VISIT_EACH(field, ...) visit(#field, record.field); __VA_OPT__(VISIT_AGAIN NOTHING()(__VA_ARGS__))
#define VISIT_AGAIN() VISIT_EACH
// A const and a mutable record both match, so Writer and Reader share one list. The field's C++
// name is the stored name: after a rename, older text no longer fills that field. A field left out
// of its list is neither read nor written.
#define FIELDS(Record, ...) void Fields(Is<Record> auto& record, auto&& visit) { RESCAN(VISIT_EACH(__VA_ARGS__)) }

FIELDS(ConveyerBeltInfo, Type, Dir_In, Dir_Out, WaropIndex)
FIELDS(PanelData, paneltype, defence, value, addData)
FIELDS(Pannels, listinfo)
FIELDS(MissionInfo, type, kind, count)
FIELDS(Stage,
    DropDirs, isUseGravity, panels, items, colors, focus,
    defaultSpawnLine, foodSpawnLine, SpiralSpawnLine, DonutSpawnLine, TimeBombSpawnLine, MysterySpawnLine,
    ChameleonSpawnLine, KeySpawnLine,
    defaultSpawnLineY, foodSpawnLineY, SpiralSpawnLineY, DonutSpawnLineY, TimeBombSpawnLineY, MysterySpawnLineY,
    ChameleonSpawnLineY, KeySpawnLineY,
    appearColor, scoreStar1, scoreStar2, scoreStar3, limit_Move,
    missionType, isOrderNMission, isOrderSMission, isWaferMission, isFoodMission, isBearMission,
    isIceCreamMission, isJamMission, missionInfo,
    food_MaxExist, food_Interval, food_SpawnCnt,
    Spiral_MinExist, Spiral_MaxExist, Spiral_Interval, Spiral_SpawnCnt,
    Donut_MinExist, Donut_MaxExist, Donut_Interval, Donut_SpawnCnt,
    TimeBomb_MinExist, TimeBomb_MaxExist, TimeBomb_Interval, TimeBomb_SpawnCnt, TimeBomb_FirstCount,
    Bear_MaxExist, Bear_Interval, Bear_SpawnCount, IceCream_Interval, IceCreamCreator_Interval,
    Mystery_SettingType, Mystery_MinExist, Mystery_MaxExist, Mystery_Interval, Mystery_SpawnCnt,
    Chameleon_MinExist, Chameleon_MaxExist, Chameleon_Interval, Chameleon_SpawnCnt,
    Key_MinExist, Key_MaxExist, Key_Interval, Key_SpawnCnt,
    S_Tree_SettingType, JewelTreeItem, JewelTreeItemColor)
FIELDS(MysteryData, List_Prob, total, totalonlyItem)
FIELDS(S_TreeData, List_Prob, total)

FIELDS(StageSaveData, BestScore, BestStartCnt, FailCount, TotalPlayCnt, TotalClearCnt, TotalFailCnt)
FIELDS(GameData,
    BestStars, BestStartData, MyGold, MyStar, MyBank, MyCollectStar, MyCollectStarIndex, GamePlayFirst, MyItemCnt,
    LoginChk, AdsFreeChk, RateRecodeChk, sharechk, adFreeCoolTime,
    NowClearStageIndex, NowMyStarIndex, NowComboIndex, NowClearPointIndex, MyBestScore,
    Bg_Snd, Effect_Snd, Notification, CurrentStage, FreeRewardnowindex, ShopCloseAD, CashItemCover)

FIELDS(Settings::Store, keyPassPhrase, valuePassPhrase, saltHex)
FIELDS(Settings::Passwords, stagePassword, tablePassword)
FIELDS(Settings::TimeServer, host, port)
FIELDS(Settings::Game, isCheatMode, isUseButterFly)
FIELDS(Settings::Links, storePage, moreGames, supportMail, privacyPolicy, termsOfService)
FIELDS(Settings::AdUnits, topBanner, bottomBanner, interstitial, rewarded)
FIELDS(Settings::Leaderboards, bestScore, stage, stars)
FIELDS(Settings::Achievements, stages, stars, combos, scores)
FIELDS(Settings, store, resources, clock, game, links, ads, leaderboards, achievements)
// clang-format on

template <class T>
concept Plain = std::is_arithmetic_v<T> || NamedEnum<T> || std::same_as<T, std::string>;
// Strings have data() too, so Plain is ruled out first. A std::map has none and is handled as an
// object.
template <class T>
concept List = !Plain<T> && requires(T list) {
    list.data();
};
using StarMap = std::map<int, int>;

bool IsRowSpawnLine(std::string_view name) {
    return name.ends_with("SpawnLineY");
}

/// Such a member keeps the field's default. A stage without gravity of its own may leave its row spawn lines
/// null or empty, which keeps every row open.
bool IsUnset(std::string_view name, const Json& member) {
    return member.is_null() || (IsRowSpawnLine(name) && member == Json::array());
}

/// Stops at the first fault, and tells where it is. It never repeats a string member's value.
class Reader {
public:
    /// Whether a fixed array may be given with its last entries missing. Members that the record doesn't have
    /// are passed over, and listed in `ignored` when it is given.
    explicit Reader(bool allowsShortArrays, std::vector<std::string>* ignored = nullptr)
        : m_AllowsShortArrays(allowsShortArrays), m_Ignored(ignored) {}

    // A path of record steps starts with a dot, which substr drops: .panels[3].listinfo[0].value
    // becomes panels[3].listinfo[0].value. A fault in the outermost value has no path.
    std::string Fault() const { return m_Path.empty() ? m_Fault : m_Path.substr(1) + ": " + m_Fault; }

    template <class T>
    bool Read(const Json& json, T& value) {
        if constexpr (Plain<T>) {
            return ReadPlain(json, value);
        } else if constexpr (List<T>) {
            return ReadList(json, value);
        } else {
            return json.is_object() ? ReadObject(json, value) : Fail("expected an object");
        }
    }

private:
    bool Fail(std::string fault) {
        m_Fault = std::move(fault);
        return false;
    }

    // Called while the recursion unwinds, innermost step first, so each step goes in front:
    // .value, then [0].value, then .listinfo[0].value.
    bool FailWithin(const std::string& step) {
        m_Path.insert(0, step);
        return false;
    }

    bool ReadPlain(const Json& json, bool& value) {
        if (!json.is_boolean()) return Fail("expected true or false");
        value = json.get<bool>();
        return true;
    }

    bool ReadPlain(const Json& json, std::string& value) {
        if (!json.is_string()) return Fail("expected a string");
        value = json.get<std::string>();
        return true;
    }

    template <std::signed_integral T>
    bool ReadPlain(const Json& json, T& value) {
        if (!json.is_number_integer()) return Fail("expected a whole number");
        // The library parses whole numbers from zero up as unsigned and negative ones as signed,
        // so each is tested in its own type. Without the test, 4294967297 would be cut down to 1
        // in a 32-bit int.
        const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>())
                                                    : std::in_range<T>(json.get<int64_t>());
        if (!fits) return Fail("the number is too large");
        value = json.get<T>();
        return true;
    }

    template <NamedEnum E>
    bool ReadPlain(const Json& json, E& value) {
        if (!json.is_string()) return Fail("expected a name");
        const std::optional<E> member = FromName<E>(json.get_ref<const std::string&>());
        if (!member) return Fail(fmt::format("unknown name {:.40}", json.dump()));
        value = *member;
        return true;
    }

    template <List T>
    bool ReadList(const Json& json, T& list) {
        if (!json.is_array()) return Fail("expected an array");
        if constexpr (requires { list.resize(0); }) {
            // The parentheses make this a count of default entries. Old entries are dropped, so a
            // list in a later settings file replaces the earlier one instead of adding to it.
            list = T(json.size());
        } else if (json.size() > list.size() || (json.size() < list.size() && !m_AllowsShortArrays)) {
            // A fixed array never takes more entries than it has. Where fewer are allowed, the
            // rest keep their values: 7 entries given for 9 leave the last two as they were.
            return Fail(fmt::format("expected {} entries, found {}", list.size(), json.size()));
        }
        for (size_t i = 0; i < json.size(); ++i) {
            const std::string step = fmt::format("[{}]", i);
            if (!Within(step, json[i], list[i])) return FailWithin(step);
        }
        return true;
    }

    bool ReadObject(const Json& json, StarMap& map) {
        for (const auto& [name, value] : json.items()) {
            // Names are parsed as numbers, so "7" and "07" reach the same key and the one visited
            // later wins. Keys already in the map and absent here stay.
            const std::optional<int> key = ParseInt(name);
            if (!key) return Fail("expected numbers as member names");
            if (!Read(value, map[*key])) return false;
        }
        return true;
    }

    template <class Record>
    bool ReadObject(const Json& json, Record& record) {
        bool isSound = true;
        size_t known = 0;
        // Fields can't be left early, so after a fault isSound turns the remaining visits into
        // no-ops and the first fault stands. A member that the JSON lacks leaves its field alone,
        // which lets settings files be laid over each other.
        Fields(record, [&](std::string_view name, auto& field) {
            const auto member = json.find(name);
            if (member == json.end()) return;
            ++known;
            if (!isSound || IsUnset(name, *member)) return;
            const std::string step = fmt::format(".{}", name);
            isSound = Within(step, *member, field) || FailWithin(step);
        });
        // Member names are unique in a parsed object, so equal counts prove that nothing is
        // unknown and save the search. With 5 members of which 4 are known, one gets listed.
        if (isSound && m_Ignored && known < json.size()) ListUnknown(json, record);
        return isSound;
    }

    template <class Record>
    void ListUnknown(const Json& json, const Record& record) {
        for (const auto& [name, value] : json.items()) {
            bool isKnown = false;
            Fields(record, [&](std::string_view field, const auto&) { isKnown |= field == name; });
            // m_Where is empty for the outermost record and otherwise starts with a dot, so with
            // the dot added here there is always one to drop: .panels[3].colour is listed as
            // panels[3].colour.
            if (!isKnown) m_Ignored->push_back((m_Where + "." + name).substr(1));
        }
    }

    /// Reads a member or an entry. While unknown members are listed, m_Where says where it is.
    template <class T>
    bool Within(const std::string& step, const Json& json, T& value) {
        if (!m_Ignored) return Read(json, value);
        const size_t outside = m_Where.size();
        m_Where += step;
        const bool isRead = Read(json, value);
        // Taking the step off again makes the next sibling start from the parent's path:
        // .panels[3] shrinks to .panels before [4] is added.
        m_Where.resize(outside);
        return isRead;
    }

    bool m_AllowsShortArrays;
    std::vector<std::string>* m_Ignored;
    std::string m_Path, m_Fault;
    /// The path to what is being read, while members are listed.
    std::string m_Where;
};

/// One member to a line, indented with tabs. An array of plain values stays on one line.
class Writer {
public:
    std::string m_Text;
    /// Members that are written as null.
    bool m_OmitsRowSpawnLines = false, m_OmitsEmptyStrings = false;

    template <class T>
    void Write(const T& value) {
        if constexpr (NamedEnum<T>) {
            m_Text += fmt::format("\"{}\"", NameOf(value));
        } else if constexpr (Plain<T>) {
            // The library escapes the text, and the replace handler swaps bytes that aren't valid
            // UTF-8 for a replacement character, where the default handler would throw.
            m_Text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        } else if constexpr (List<T>) {
            WriteList(value);
        } else {
            Open('{');
            WriteMembers(value);
            Close('}');
        }
    }

private:
    template <List T>
    void WriteList(const T& list) {
        if constexpr (Plain<typename T::value_type>) {
            m_Text += '[';
            for (const auto& entry : list) {
                if (&entry != list.data()) m_Text += ", ";
                Write(entry);
            }
            m_Text += ']';
        } else {
            Open('[');
            for (const auto& entry : list) {
                BeginEntry();
                Write(entry);
            }
            Close(']');
        }
    }

    void WriteMembers(const StarMap& map) {
        for (const auto& [key, value] : map) WriteMember(std::to_string(key), value);
    }

    template <class Record>
    void WriteMembers(const Record& record) {
        Fields(record, [this](std::string_view name, const auto& field) { WriteMember(name, field); });
    }

    template <class T>
    void WriteMember(std::string_view name, const T& value) {
        BeginEntry();
        m_Text += fmt::format("\"{}\": ", name);
        bool isOmitted = m_OmitsRowSpawnLines && IsRowSpawnLine(name);
        // For a string this replaces the test above, which is meant for arrays. It covers members
        // only: an empty string inside a list is still written as such.
        if constexpr (std::same_as<T, std::string>) isOmitted = m_OmitsEmptyStrings && value.empty();
        if (isOmitted) {
            // IsUnset makes the reader keep the field's default when it meets this null.
            m_Text += "null";
        } else {
            Write(value);
        }
    }

    // Needs some text in m_Text. A finished entry ends in a quote, digit, letter or closing
    // bracket, so an opening bracket at the end means that nothing has been written in it yet.
    bool IsJustOpened() const { return m_Text.back() == '{' || m_Text.back() == '['; }

    void Open(char bracket) {
        m_Text += bracket;
        ++m_Depth;
    }

    void BeginEntry() {
        if (!IsJustOpened()) m_Text += ',';
        NewLine();
    }

    void Close(char bracket) {
        // Lowered first, so that the bracket lines up with the line that opened it. An empty
        // container stays closed up, as {} or [].
        --m_Depth;
        if (!IsJustOpened()) NewLine();
        m_Text += bracket;
    }

    void NewLine() { m_Text.append("\n").append(m_Depth, '\t'); }

    size_t m_Depth = 0;
};

}  // namespace

template <class T>
std::string DataManager::Serialize(const T& record) {
    Writer writer;
    writer.Write(record);
    return std::move(writer.m_Text);
}

namespace {

template <class T>
bool ReadText(T& record, std::string_view text, std::string* reason, std::vector<std::string>* ignored) {
    // With false as the third argument, bad text gives a discarded value instead of an exception.
    const Json json = Json::parse(text, nullptr, false);
    // A cloud copy may be from a version with fewer boosters.
    Reader reader(std::same_as<T, GameData>, ignored);
    if (!json.is_discarded() && reader.Read(json, record)) return true;
    if (reason) *reason = json.is_discarded() ? "not valid JSON" : reader.Fault();
    return false;
}

}  // namespace

// Lays the text over what the record already holds and runs no FindFault, so checking the final
// result is left to the caller.
template <class T>
bool DataManager::ReadInto(T& record, std::string_view text, std::string* reason) {
    return ReadText(record, text, reason, nullptr);
}

template <class T>
std::optional<T> DataManager::Deserialize(std::string_view text, std::string* reason) {
    T record;
    if (!ReadInto(record, text, reason)) return std::nullopt;
    if constexpr (requires { record.FindFault(); }) {
        if (auto fault = record.FindFault()) return Refuse(reason, std::move(*fault));
    }
    return record;
}

std::optional<Stage> DataManager::ParseDraft(std::string_view text, std::string* reason,
                                             std::vector<std::string>* ignored) {
    Stage stage;
    // Cleared before parsing, so no names from an earlier call remain even when the text turns out
    // to be bad.
    if (ignored) ignored->clear();
    if (!ReadText(stage, text, reason, ignored)) return std::nullopt;
    return stage;
}

std::string DataManager::SerializeDraft(const Stage& record) {
    Writer writer;
    // Without gravity MaySpawnAt doesn't look at the rows, so writing them as null loses nothing
    // that it uses.
    writer.m_OmitsRowSpawnLines = !record.isUseGravity;
    writer.m_OmitsEmptyStrings = true;
    writer.Write(record);
    return std::move(writer.m_Text);
}

// The template bodies live in this file, so other files can link only to the types instantiated
// here. A new record needs a FIELDS list and a line below.
#define STORED_AS_JSON(Record)                                  \
    template std::string DataManager::Serialize(const Record&); \
    template std::optional<Record> DataManager::Deserialize(std::string_view, std::string*)

STORED_AS_JSON(ConveyerBeltInfo);
STORED_AS_JSON(Stage);
STORED_AS_JSON(MysteryData);
STORED_AS_JSON(S_TreeData);
STORED_AS_JSON(StageSaveData);
STORED_AS_JSON(GameData);
template bool DataManager::ReadInto(Settings&, std::string_view, std::string*);
