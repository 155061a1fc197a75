/*
 * Reads a font as a list of faces from a JSON resource and picks, for each character, the first
 * face that serves it. Loaded fonts stay in one map, and the default font and the language are
 * shared by the whole process.
 */
#include "engine/draw/Font.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/device/MissingAssets.h"
#include "engine/scene/Engine.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

namespace {
const Font* defaultFont = nullptr;
std::string language;
}  // namespace

const Font* Font::Load(std::string_view path) {
    // Entries of a std::map don't move when others are added, so the pointers handed out stay
    // valid.
    static std::map<std::string, Font, std::less<>> fonts;
    if (const auto found = fonts.find(path); found != fonts.end()) return &found->second;

    const Resources& resources = CurrentDevice().resources;
    Font font;
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    font.m_Name = path.substr(path.rfind('/') + 1);
    try {
        // An unreadable file becomes empty text, which makes the parser throw, so it ends in the
        // same catch as malformed JSON.
        for (const auto& face :
             nlohmann::json::parse(resources.Read(fmt::format("{}.json", path)).value_or(""))) {
            // "before" is hexadecimal. Its default, 110000, is one past the last Unicode code
            // point and so sets no limit.
            font.m_Sources.push_back(
                {resources.PathOf("Font/Faces/" + face.at("file").get<std::string>()), face.value("index", 0),
                 face.value("languages", std::map<std::string, int>()),
                 static_cast<char32_t>(std::stoi(face.value("before", "110000"), nullptr, 16))});
        }
    } catch (const std::exception&) {
        // The failure isn't stored, so the next call tries again.
        MissingAssets::Report("font", path);
        return nullptr;
    }
    return &fonts.emplace(path, std::move(font)).first->second;
}

const Font* Font::Default() {
    if (!defaultFont) {
        const auto names = CurrentDevice().resources.List("Font");
        defaultFont = Load("Font/" + (names.empty() ? "" : names.front()));
    }
    return defaultFont;
}

void Font::SetDefault(const Font* font) {
    defaultFont = font;
}

void Font::SetLanguage(std::string_view code) {
    language = code;
}

const std::string& Font::Language() {
    return language;
}

bool Font::HasGlyphsFor(std::string_view utf8) const {
    return std::ranges::all_of(
        DecodeText(utf8), [this](char32_t character) { return character == '\n' || FaceFor(character); });
}

const Typeface* Font::FaceFor(char32_t character) const {
    for (const Source& source : m_Sources) {
        if (character >= source.limit) continue;
        const auto own = source.indexByLanguage.find(language);
        const Typeface* face =
            Typeface::Open(source.path, own == source.indexByLanguage.end() ? source.index : own->second);
        if (face && face->Has(character)) return face;
    }
    return nullptr;
}
