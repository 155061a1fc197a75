/*
 * Carries out the buttons of the settings window: it opens other windows, links and the licence
 * overlay, and starts the cloud save or load. Save and Load both ask first and then run co_Login,
 * which differs just by the type it is given. While that routine waits for the sign-in, SetWaiting
 * keeps the loading overlay up, and m_IsWaiting remembers that this window put it there.
 */
#include "windows/OptionWindow.h"

#include <fmt/format.h>

#include <cctype>

#include "data/Settings.h"
#include "data/TextId.h"
#include "engine/scene/Engine.h"
#include "frame/Loading.h"
#include "ui/widgets/Localization.h"
#include "windows/WindowManager.h"

namespace {

// Percent-encodes byte by byte, so a character of several bytes becomes several groups. A space
// turns into %20 and a newline into %0A.
std::string UrlEscaped(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        // A plain char may be negative, which isalnum does not accept and which would spoil the
        // two hex digits.
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = byte < 0x80 && (std::isalnum(byte) ||
                                             std::string_view("-_.~").find(letter) != std::string_view::npos);
        escaped += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

void OptionWindow::OnInit() {
    FontManager::RefreshAll(Object());
    // The window object is reused, so the licences could still be up from the last visit.
    CloseSupport();
}

void OptionWindow::BackButtonClick() {
    if (m_licence->IsActive()) return CloseSupport();
    Close();
}

void OptionWindow::displayhowtoplay() {
    WindowManager::instance->Open(WindowIds::game_info_window);
}

void OptionWindow::LanguageClick() {
    WindowManager::instance->Open(WindowIds::language_window);
}

void OptionWindow::Support() {
    constexpr size_t kRuleLength = 37;
    CurrentDevice().system.OpenLink(fmt::format(
        "{}?subject={}&body={}", Settings::Current().links.supportMail,
        UrlEscaped("★Kelvari Gem Saga★ Support Mail"), UrlEscaped(std::string(kRuleLength, '-') + '\n')));
}

void OptionWindow::PrivacyPolicy() {
    CurrentDevice().system.OpenLink(Settings::Current().links.privacyPolicy);
}

void OptionWindow::TermsofService() {
    CurrentDevice().system.OpenLink(Settings::Current().links.termsOfService);
}

void OptionWindow::ShowLicence() {
    m_licence->SetActive(true);
}

void OptionWindow::CloseSupport() {
    m_licence->SetActive(false);
}

void OptionWindow::Save() {
    WindowManager::instance->ShowNotice(TextId::SaveQuestion,
                                        [this] { StartRoutine(co_Login(GPGS_Manager::SaveGameType::Save)); });
}

void OptionWindow::Load() {
    WindowManager::instance->ShowNotice(TextId::LoadQuestion,
                                        [this] { StartRoutine(co_Login(GPGS_Manager::SaveGameType::Load)); });
}

Routine OptionWindow::co_Login(GPGS_Manager::SaveGameType type) {
    constexpr int kMaxWaits = 100;
    constexpr float kWaitTime = 0.1f;
    GPGS_Manager* services = GPGS_Manager::Instance;
    SetWaiting(true);
    services->LoginGPGS();
    // Ends at the sign-in or after 100 waits of 0.1 seconds, about ten seconds. A player who is
    // signed in already does not wait.
    for (int waits = 0; waits < kMaxWaits && !services->IsAuthenticated(); ++waits)
        co_await Seconds(kWaitTime);
    SetWaiting(false);
    services->OpenSavedGame(GPGS_Manager::kSavedGameName, type);
}

void OptionWindow::SetWaiting(bool isWaiting) {
    // Only a change reaches the overlay. OnDeactivated can therefore call this when no wait is on,
    // without hiding an overlay that something else has shown.
    if (std::exchange(m_IsWaiting, isWaiting) != isWaiting) Loading::Instance->SetShow(isWaiting);
}

/// The wait for the sign-in ends with the window, and must not leave its overlay behind.
void OptionWindow::OnDeactivated() {
    SetWaiting(false);
}
