/*
 * Finds resources by joining their names to one folder. A read gives the whole file or nothing,
 * and a folder that can't be opened lists as empty.
 */
#include "engine/device/FolderResources.h"

#include <filesystem>
#include <fstream>

std::optional<std::string> FolderResources::Read(std::string_view name) const {
    const std::string path = PathOf(name);
    std::error_code error;
    // With an error code a missing file is an ordinary result, not an exception.
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::vector<std::string> FolderResources::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder), error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().stem().string());
    }
    // The file system promises no order of its own.
    std::ranges::sort(names);
    return names;
}

std::string FolderResources::PathOf(std::string_view name) const {
    return m_Folder + "/" + std::string(name);
}
