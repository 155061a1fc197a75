#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class Typeface;

/// A typeface with its fallbacks. Fonts are opened on first use and kept for the life of the process.
class Font {
public:
    /// By resource path, such as "Font/Cafe24Ohsquare"; null, and reported to MissingAssets, when there is
    /// none.
    static const Font* Load(std::string_view path);

    /// What a label uses until it is given a font: the first in the folder "Font", unless another is set.
    static const Font* Default();
    static void SetDefault(const Font* font);

    /// Chooses among the Korean, Japanese and two Chinese forms of shared characters: "ko", "ja", "zh_TW",
    /// "zh_CN".
    static void SetLanguage(std::string_view code);
    static const std::string& Language();

    /// The path without its folder.
    const std::string& Name() const { return m_Name; }
    bool HasGlyphsFor(std::string_view utf8) const;
    /// Null when no face has the character.
    const Typeface* FaceFor(char32_t character) const;

private:
    struct Source {
        std::string path;
        int index;
        std::map<std::string, int> indexByLanguage;
        /// It serves only the characters below this.
        char32_t limit;
    };

    std::string m_Name;
    std::vector<Source> m_Sources;
};
