/*
 * Puts the current language's font and text on labels. Both components do so when enabled, and
 * RefreshAll repeats it for a whole tree, so a label already on screen follows a change of
 * language.
 */
#include "ui/widgets/Localization.h"

#include "data/TableDataManager.h"
#include "engine/draw/Font.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UILabel.h"

void FontManager::RefreshAll(SceneObject* root) {
    for (FontManager* font : root->GetComponentsInChildren<FontManager>()) font->FontSetting();
    for (TextLocalization* text : root->GetComponentsInChildren<TextLocalization>()) text->Refresh();
}

void FontManager::FontSetting() {
    using enum TableDataManager::Language;
    auto* label = Object()->GetComponent<UILabel>();
    if (!label || !TableDataManager::Instance) return;

    const auto language = TableDataManager::Instance->CurrentLanguage();
    // The enum's value is the index into the code table, so the two must keep the same order; at()
    // throws for a value beyond its end.
    Font::SetLanguage(TableDataManager::kLanguageCodes.at(static_cast<size_t>(language)));
    // These four languages share one font and the others use the second path.
    const bool usesSecondFont = language == JA || language == ZH_TW || language == ZH_CN || language == RU;
    label->m_Font = Font::Load(usesSecondFont ? "Font/CookieRun Bold" : "Font/Cafe24Ohsquare");
}

void TextLocalization::Refresh() {
    // What is on screen before the table has been read stays empty.
    if (!TableDataManager::Instance || TableDataManager::Instance->m_LocalizingData.empty()) return;
    Object()->GetComponent<UILabel>()->SetText(Localize(TextIndex));
}
