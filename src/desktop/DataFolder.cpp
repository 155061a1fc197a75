/*
 * Finds, makes and locks the folder of the player's data. The lock belongs to the open descriptor,
 * so it lasts as long as the DataFolder does.
 */
#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace {

/// A folder that can't be made shows itself at the first write, which reports it.
int MakeAndOpen(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "kelvari";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/kelvari";
}

// Members are initialised in the order of their declaration, and each one here needs the one
// before. Only EWOULDBLOCK counts as another's claim; a folder that failed to open gives a
// different error and reads as unused.
DataFolder::DataFolder(std::filesystem::path path)
    : m_Path(std::move(path)),
      m_Claim(MakeAndOpen(m_Path)),
      m_IsUsedByAnother(flock(m_Claim.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}
