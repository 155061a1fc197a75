#pragma once

#include <filesystem>

#include "desktop/FileDescriptor.h"

/// The folder of the player's data, made if need be and claimed for this process. The claim writes nothing,
/// and ends with the process however that ends.
class DataFolder {
public:
    /// kelvari/ under the XDG data home.
    static std::filesystem::path DefaultPath();

    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_Path; }
    bool IsUsedByAnother() const { return m_IsUsedByAnother; }

private:
    std::filesystem::path m_Path;
    FileDescriptor m_Claim;
    bool m_IsUsedByAnother;
};
