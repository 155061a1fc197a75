#pragma once

#include "windows/NoticeWindow.h"

/// The choice among the nine languages. Every text on screen follows at once.
class LanguageWindow final : public NormalWindow {
public:
    /// The mark of each language, in the order of TableDataManager::Language.
    std::vector<SceneObject*> m_languageList;

    /// The handler of all nine buttons; `code` is one of TableDataManager::kLanguageCodes.
    void Change(std::string_view code);

    void OnInit() override;
};
