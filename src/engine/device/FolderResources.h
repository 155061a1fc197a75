/*
 * Serves resource names from a folder on disk that is fixed at construction.
 */
#pragma once

#include "engine/device/Device.h"

/// Resources that lie as files in a folder.
class FolderResources final : public Resources {
public:
    explicit FolderResources(std::string folder) : m_Folder(std::move(folder)) {}

    std::optional<std::string> Read(std::string_view name) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    std::string PathOf(std::string_view name) const override;

private:
    // PathOf adds the slash between this and the name.
    std::string m_Folder;
};
