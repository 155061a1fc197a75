/*
 * Marks the current language, and on a change sets the texts before refreshing everything under
 * the root, then runs OnInit again to move the mark.
 */
#include "windows/LanguageWindow.h"

#include "data/TableDataManager.h"
#include "engine/scene/Engine.h"
#include "ui/StageItemManager.h"
#include "ui/widgets/Localization.h"

void LanguageWindow::OnInit() {
    const auto current = static_cast<size_t>(TableDataManager::Instance->CurrentLanguage());
    for (size_t i = 0; i < m_languageList.size(); ++i) m_languageList[i]->SetActive(i == current);
    StageItemManager::Instance->stageStart();
}

void LanguageWindow::Change(std::string_view code) {
    TableDataManager::Instance->LocalTextSetting(code);
    FontManager::RefreshAll(Engine::Current().Root());
    OnInit();
}
