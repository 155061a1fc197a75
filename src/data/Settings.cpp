/*
 * Builds the process settings from a list of JSON files and keeps the set in use. Load reads the
 * files into one object in the order given and checks it only after the last, so a single file may
 * be incomplete. SetCurrent must run before Current returns anything but the built-in defaults.
 */
#include "data/Settings.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/Parsing.h"

namespace {

constexpr size_t kSaltDigits = 16;
constexpr int kMaxPort = 65535;

Settings s_Current;

bool IsPassword(const std::string& digits) {
    const auto password = ZipManager::DecodePassword(digits);
    return password && !password->empty();
}

const char* FindFault(const Settings& settings) {
    if (settings.store.keyPassPhrase.empty()) return "store.keyPassPhrase is empty";
    if (settings.store.valuePassPhrase.empty()) return "store.valuePassPhrase is empty";
    // The length is tested as well because ParseHex ignores an odd last digit: 15 digits would
    // pass as seven bytes.
    if (settings.store.saltHex.size() != kSaltDigits || !ParseHex(settings.store.saltHex)) {
        return "store.saltHex must be 16 hexadecimal digits";
    }
    if (!IsPassword(settings.resources.stagePassword)) return "resources.stagePassword must be hexadecimal";
    if (!IsPassword(settings.resources.tablePassword)) return "resources.tablePassword must be hexadecimal";
    if (settings.clock.port < 1 || settings.clock.port > kMaxPort)
        return "clock.port must be from 1 to 65535";
    return nullptr;
}

}  // namespace

std::optional<Settings> Settings::Load(const std::vector<std::string>& paths, std::string& error) {
    Settings settings;
    for (const std::string& path : paths) {
        const auto text = JFileMgr::File_Read_String(path);
        std::string reason = "the file can't be read";
        if (!text || !DataManager::ReadInto(settings, *text, &reason)) {
            return Refuse(&error, fmt::format("bad settings in {}: {}", path, reason));
        }
    }
    if (const char* fault = FindFault(settings))
        return Refuse(&error, fmt::format("bad settings: {}", fault));
    return settings;
}

const Settings& Settings::Current() {
    return s_Current;
}

// References from Current() stay valid, but they show the new values from here on.
void Settings::SetCurrent(Settings settings) {
    s_Current = std::move(settings);
}
