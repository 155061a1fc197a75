#pragma once

#include <memory>
#include <string>
#include <string_view>

/// A typeface with its fallbacks. Fonts are opened on first use and kept for the life of the process.
class Font {
public:
    /// By resource path, such as "Font/Cafe24Ohsquare"; null, and reported to MissingAssets, when there is
    /// none.
    static const Font* Load(std::string_view path);

    /// What a label uses until it is given a font.
    static const Font* Default();
    static void SetDefault(const Font* font);

    /// Chooses among the Korean, Japanese and two Chinese forms of shared characters: "ko", "ja", "zh_TW",
    /// "zh_CN".
    static void SetLanguage(std::string_view code);

    ~Font();

    /// The path without its folder.
    const std::string& Name() const { return m_Name; }
    bool HasGlyphsFor(std::string_view utf8) const;

    struct Faces;
    Faces& GetFaces() const { return *m_Faces; }

private:
    Font(std::string name, std::unique_ptr<Faces> faces);

    std::string m_Name;
    std::unique_ptr<Faces> m_Faces;
};
