// Packs each stage record and table into a password-protected archive of its own, unless that is up to date.

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/TextFiles.h"

namespace fs = std::filesystem;

namespace {

// A folder of text files and the place for their archives. The source is relative to ASSETS and
// the target to RESOURCES.
struct Folder {
    const char* source;
    const char* target;
    /// The member of the settings' "resources".
    const char* password;
};

// The second target lies inside the first. Pack doesn't go into subfolders, so clearing out the
// first leaves the archives of the second alone.
constexpr Folder kFolders[] = {
    {"Data/Stage/A", "Data/Stage", "stagePassword"},
    {"Data/Stage/Item", "Data/Stage/Item", "stagePassword"},
    {"Table", "Table", "tablePassword"},
};

std::string Read(const fs::path& path) {
    auto text = JFileMgr::File_Read_String(path);
    if (!text) throw std::runtime_error(fmt::format("can't read {}", path.string()));
    return std::move(*text);
}

// Pack uses this in both directions: 7.txt to 7.zip when it writes, and 7.zip back to 7.txt when
// it looks for archives to remove.
fs::path Counterpart(const fs::path& file, const fs::path& folder, const char* extension) {
    return folder / file.filename().replace_extension(extension);
}

void Pack(const fs::path& sources, const fs::path& targets, const std::string& password,
          fs::file_time_type passwordTime) {
    fs::create_directories(targets);
    for (const fs::path& source : fs::directory_iterator(sources)) {
        if (source.extension() != ".txt") continue;
        const fs::path target = Counterpart(source, targets, ".zip");
        // The settings' own time counts as a change of password, so any edit of that file packs
        // everything again. An archive from 9:30 is stale if its text is from 9:00 but the
        // settings are from 10:00.
        const fs::file_time_type changed = std::max(fs::last_write_time(source), passwordTime);
        // Equal times don't count as up to date, as the text may have changed just after the
        // archive was written.
        if (fs::exists(target) && fs::last_write_time(target) > changed) continue;
        const auto archive = ZipManager::ZipText(source.filename(), Read(source), password);
        if (!archive || !JFileMgr::File_Create_String(target, *archive)) {
            throw std::runtime_error(fmt::format("can't write {}", target.string()));
        }
    }
    // An archive whose text file is gone is removed, so that a deleted stage or table doesn't live
    // on in the resources.
    for (const fs::path& target : fs::directory_iterator(targets)) {
        if (target.extension() == ".zip" && !fs::exists(Counterpart(target, sources, ".txt")))
            fs::remove(target);
    }
}

}  // namespace

// The try covers the whole body, so every standard exception from the steps below ends in one line
// and exit code 1.
int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: bake-pack SETTINGS ASSETS RESOURCES");
    const fs::path settingsPath = argv[1], assets = argv[2], resources = argv[3];
    // A parser's exception would quote the file, and with it a password.
    const auto settings = nlohmann::json::parse(Read(settingsPath), nullptr, false);
    // With exceptions turned off, the parser reports bad JSON through this value, and the message
    // names only the file.
    if (settings.is_discarded()) throw std::runtime_error(fmt::format("{} is not valid JSON", argv[1]));
    for (const Folder& folder : kFolders) {
        Pack(assets / folder.source, resources / folder.target, settings.at("resources").at(folder.password),
             fs::last_write_time(settingsPath));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake-pack: {}\n", error.what());
    return 1;
}
