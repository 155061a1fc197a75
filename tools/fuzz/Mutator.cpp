/*
 * Spoils a sound text at one of three depths: raw bytes, runs of digits, or values inside a parsed
 * JSON document. Mutate chooses between them, and the JSON way comes back to Mutate for strings
 * that name no known enumeration member. The random stream is the one source of chance, so adding,
 * dropping or reordering a draw changes what every later draw gives. A result may equal its input,
 * since some draws change nothing.
 */
#include "fuzz/Mutator.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "data/GameTypes.h"
#include "engine/scene/Random.h"

namespace {

using Json = nlohmann::json;
using namespace std::string_view_literals;

constexpr int kMostChanges = 8;
constexpr int kLongestRun = 40;
constexpr int kMostRepeats = 2000;

// Wider than int because the last entry is one more than an int can hold.
constexpr int64_t kAwkwardNumbers[] = {
    0,   1,   -1,  2,   3,   4,   5,     6,         7,       9,           80,      81,
    255, 299, 300, 301, 999, -99, 65536, 1'000'000, INT_MAX, INT_MAX - 1, INT_MIN, INT_MAX + 1LL};
// The first entry needs its sv suffix: measured as a C string it would have length zero.
constexpr std::string_view kAwkwardTexts[] = {"\0"sv,
                                              "\xFF\xFF\xFF\x7F",
                                              "\xFF",
                                              "\xEF\xBB\xBF",
                                              "\xED\xA0\x80",
                                              "\xE2\x82",
                                              "\n",
                                              "\r\n",
                                              "|",
                                              "[",
                                              "{",
                                              "\"",
                                              "\\ud800",
                                              "{0}",
                                              "{}",
                                              "%s",
                                              "1e999",
                                              "null",
                                              "-",
                                              "="};

// The upper end of Range is exclusive, so the index is in bounds, provided the list isn't empty.
Json& AnyOf(Json& list, RandomStream& random) {
    return list[random.Range(0, static_cast<int>(list.size()))];
}

/// Mostly few.
int ChangeCount(RandomStream& random) {
    // The inner draw sets the ceiling for the outer one. A ceiling of 1 gives one change for
    // certain, and a ceiling of 8 gives one to eight.
    return 1 + random.Range(0, random.Range(1, kMostChanges + 1));
}

/// Another member of the enumeration that has one of this name, if any has.
template <class... Enum>
void Rename(std::string& name, RandomStream& random) {
    // Every enumeration that knows the name offers one random member of its own, and one of the
    // offers wins. It may be the old name again.
    std::vector<std::string_view> choices;
    ((FromName<Enum>(name) ? choices.push_back(random.Pick(kMembers<Enum>).name) : void()), ...);
    name = choices.empty() ? Mutate(name, random) : std::string(random.Pick(choices));
}

void ChangeList(Json& list, RandomStream& random) {
    // A copy, because the list is then shortened, extended or overwritten. From [a, b, c] with
    // entry b come two entries, [a, b, c, b], [b, b, b], or one place overwritten by b.
    const Json entry = AnyOf(list, random);
    switch (random.Range(0, 4)) {
        case 0: return list.erase(random.Range(0, static_cast<int>(list.size())));
        case 1: return list.push_back(entry);
        case 2: std::fill(list.begin(), list.end(), entry); return;
        default: AnyOf(list, random) = entry;
    }
}

void ChangeValue(Json& value, RandomStream& random) {
    // Drawn again at each level on the way down, so a whole branch or even the root can become a
    // value of another type.
    if (random.Range(0, 30) == 0) {
        const Json strangers[] = {nullptr, Json::array(), Json::object(), "", true, 0.5, UINT64_MAX};
        value = random.Pick(strangers);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number()) {
        value = random.Pick(kAwkwardNumbers);
    } else if (value.is_string()) {
        Rename<ItemType, ColorType, PanelType, DROP_DIR, MissionType, MissionKind, MysterySettingType,
               S_TreeSettingType, ConveyerBeltType, ConveyerBeltDir>(value.get_ref<std::string&>(), random);
    } else if (value.is_array() && !value.empty() && random.Range(0, 4) == 0) {
        // One list in four is changed as a list. The others, and objects, are entered, and an
        // empty one or a null stays as it is.
        ChangeList(value, random);
    } else if (!value.empty()) {
        // A small member is as likely as a large one, and a list gets several changes.
        for (int count = value.is_array() ? ChangeCount(random) : 1; count > 0; --count)
            ChangeValue(*std::next(value.begin(), random.Range(0, static_cast<int>(value.size()))), random);
    }
}

}  // namespace

std::string MutateBytes(std::string bytes, RandomStream& random) {
    for (int changes = ChangeCount(random); changes > 0; --changes) {
        // The end itself is a valid position, and an empty text has that one alone. Anything
        // greater would make erase, insert, replace and substr throw.
        const size_t at = random.Range(0, static_cast<int>(bytes.size()) + 1);
        // Short runs are likelier, since this is a draw below a draw: the inner one gives 2 to 39,
        // the outer one 1 to 38.
        const size_t length = random.Range(1, random.Range(2, kLongestRun));
        const std::string_view awkward = random.Pick(kAwkwardTexts);
        switch (random.Range(0, 9)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, awkward); break;
            // The count is cut to what is left, so near the end this makes the text longer.
            case 3: bytes.replace(at, awkward.size(), awkward); break;
            case 4: {
                const std::string run = bytes.substr(at, length);
                // Up to 1998 copies of up to 38 bytes, so one change can add about 76 kB.
                for (int count = random.Range(1, random.Range(2, kMostRepeats)); count > 0; --count)
                    bytes.insert(at, run);
                break;
            }
            case 5: bytes.replace(at, 1, 1, static_cast<char>(random.Range(0, UCHAR_MAX + 1))); break;
            default:
                // Three draws in nine come here and flip a single bit. At the end there is no byte
                // to flip.
                if (at < bytes.size()) bytes[at] ^= static_cast<char>(1 << random.Range(0, CHAR_BIT));
        }
    }
    return bytes;
}

std::string MutateNumbers(std::string text, RandomStream& random) {
    constexpr std::string_view kDigits = "0123456789";
    for (int changes = ChangeCount(random); changes > 0; --changes) {
        // The search starts anywhere, so it may enter a number halfway: 1234 entered at its 3
        // becomes 12999 when 999 is drawn. A minus sign is no digit and stays, so -5 can become
        // --1.
        const size_t start = text.find_first_of(kDigits, random.Range(0, static_cast<int>(text.size()) + 1));
        if (start == std::string::npos) continue;
        // For digits at the very end the second search gives npos. The length is then huge, and
        // replace cuts it to the rest of the text.
        text.replace(start, text.find_first_not_of(kDigits, start) - start,
                     std::to_string(random.Pick(kAwkwardNumbers)));
    }
    return text;
}

std::string MutateJson(const std::string& document, RandomStream& random) {
    // Throws unless the document is sound JSON. Mutate makes sure of that first, and other callers
    // pass freshly serialised records.
    Json json = Json::parse(document);
    for (int changes = ChangeCount(random); changes > 0; --changes) ChangeValue(json, random);
    // Strings may have had their bytes spoilt, and dump throws on invalid UTF-8 unless it is told
    // to replace it.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Mutate(const std::string& text, RandomStream& random) {
    // One text in three is damaged without regard to its form. Of the rest, JSON objects are
    // changed by value, and all other texts, JSON lists among them, by number.
    if (random.Range(0, 3) == 0) return MutateBytes(text, random);
    return text.starts_with('{') && Json::accept(text) ? MutateJson(text, random)
                                                       : MutateNumbers(text, random);
}
