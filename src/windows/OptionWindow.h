#pragma once

#include "services/GPGS_Manager.h"
#include "windows/BaseWindow.h"

/// The settings: how to play, language, support, the policy pages, the licences, and the cloud copy.
class OptionWindow final : public BackBaseWindow {
public:
    /// Lies over the buttons.
    SceneObject* m_licence = nullptr;

    void displayhowtoplay();
    void LanguageClick();
    void Support();
    void PrivacyPolicy();
    void TermsofService();
    void ShowLicence();
    void CloseSupport();
    void Save();
    void Load();

    void OnInit() override;
    /// Puts the licences away, or else closes.
    void BackButtonClick() override;

private:
    void OnDeactivated() override;
    Routine co_Login(GPGS_Manager::SaveGameType type);
    void SetWaiting(bool isWaiting);

    bool m_IsWaiting = false;
};
