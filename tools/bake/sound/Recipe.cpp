/*
 * Turns the text of a sound effect into layers, one for each line that holds a word before any
 * '%'. Recipe::Read splits the text into lines, ReadLayer takes the first word as the voice and
 * copies its partials, and ReadWord stores each later word as a pitch or a setting. The first
 * fault ends the reading, and the result then holds an error with the line's number and no layers.
 */
#include "Recipe.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

namespace {

const std::map<std::string, std::vector<Partial>> kVoices = {
    {"noise", {}},
    {"sine", {{1, 1, 1}}},
    {"round", {{1, 1, 1}, {2, 0.4, 1.3}, {3, 0.18, 1.7}, {4, 0.07, 2.2}}},
    {"reed",
     {{1, 1, 1}, {2, 0.5, 1}, {3, 0.6, 1}, {4, 0.3, 1.1}, {5, 0.3, 1.2}, {6, 0.15, 1.3}, {7, 0.12, 1.4}}},
    {"wood", {{1, 1, 1}, {3.93, 0.35, 3.5}, {9.2, 0.1, 8}}},
    {"glass", {{1, 1, 1}, {1.004, 0.3, 1.1}, {2.32, 0.3, 2.2}, {4.25, 0.14, 3.5}, {6.63, 0.05, 5}}},
    {"bell", {{1, 1, 1}, {2, 0.35, 1.4}, {3.01, 0.16, 2}, {4.17, 0.12, 3}, {5.43, 0.05, 4}}},
    {"metal", {{1, 1, 1}, {1.51, 0.4, 1.4}, {2.76, 0.5, 1.8}, {3.87, 0.2, 2.4}, {5.4, 0.18, 3}}},
    {"drum", {{1, 1, 1}, {1.59, 0.45, 1.8}, {2.3, 0.3, 2.6}, {3.6, 0.15, 4}}},
};

// Each name leads to a member of Layer, through which ReadWord stores the value; the table's type
// admits doubles only.
const std::map<std::string, double Layer::*> kSettings = {
    {"at", &Layer::at},         {"step", &Layer::step},       {"length", &Layer::length},
    {"attack", &Layer::attack}, {"gain", &Layer::gain},       {"fade", &Layer::fade},
    {"bend", &Layer::bend},     {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo},
    {"rate", &Layer::rate},     {"focus", &Layer::focus},     {"grains", &Layer::grains},
    {"spread", &Layer::spread},
};

// The whole word must be used up, so "3x" and an empty word give nothing. from_chars also takes
// "inf" and "nan", which the last test turns away.
std::optional<double> ReadNumber(std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// A frequency in hertz, or a note of the C major scale such as "A4".
std::optional<double> ReadPitch(std::string_view word) {
    // A letter's place in the string is its semitone above C, with spaces where the sharps lie.
    // "A4" finds place 9 and gives 16.3516 * 2^(4 + 9/12), about 440 Hz. The word must not be
    // empty, which holds for words read with >>.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr double kC0 = 16.3516;
    const size_t semitone = kSemitones.find(word.front());
    if (semitone == std::string_view::npos) return ReadNumber(word);
    const auto octave = ReadNumber(word.substr(1));
    if (!octave) return std::nullopt;
    return kC0 * std::exp2(*octave + static_cast<double>(semitone) / 12);
}

/// Applies a pitch or a "name=value" to the layer; false when the word is neither.
bool ReadWord(const std::string& word, Layer& layer) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) {
        // An unreadable pitch becomes 0 and fails the same test as a zero or negative one. The bad
        // value stays in the layer, but Read then drops the whole recipe.
        const double pitch = ReadPitch(word).value_or(0);
        layer.pitches.push_back(pitch);
        return pitch > 0;
    }
    const auto setting = kSettings.find(word.substr(0, equals));
    const auto value = ReadNumber(word.substr(equals + 1));
    if (setting == kSettings.end() || !value) return false;
    layer.*setting->second = *value;
    return true;
}

/// Returns what is wrong with the line, or an empty string.
std::string ReadLayer(const std::string& voiceName, std::istream& words, Layer& layer) {
    const auto voice = kVoices.find(voiceName);
    if (voice == kVoices.end()) return fmt::format("no voice is called '{}'", voiceName);
    layer.partials = voice->second;
    for (std::string word; words >> word;) {
        if (!ReadWord(word, layer)) return fmt::format("'{}' is neither a pitch nor a setting", word);
    }
    // Synth.cpp relies on these checks: it takes a remainder by the number of pitches, even for
    // noise, turns start times into unsigned indices, and divides by the attack, by the length
    // less the attack and by a root of the focus.
    if (layer.pitches.empty()) return "a layer needs a pitch";
    if (layer.at < 0 || layer.step < 0 || layer.spread < 0) return "a time is negative";
    if (layer.attack <= 0 || layer.attack >= layer.length) return "the attack must lie within the length";
    if (layer.focus <= 0) return "the focus must be positive";
    return {};
}

}  // namespace

Recipe Recipe::Read(std::istream& text) {
    Recipe recipe;
    int lineNumber = 0;
    for (std::string line; std::getline(text, line);) {
        ++lineNumber;
        // Without a '%', find gives npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('%')));
        std::string voiceName;
        if (!(words >> voiceName)) continue;
        const std::string error = ReadLayer(voiceName, words, recipe.layers.emplace_back());
        if (!error.empty()) return {.error = fmt::format("line {}: {}", lineNumber, error)};
    }
    // A stream that couldn't be opened also ends up here, as its first getline fails.
    if (recipe.layers.empty()) recipe.error = "no layers could be read";
    return recipe;
}
