#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

/// One sprite to bake: a drawing with its includes and parameters filled in.
struct Drawing {
    std::string atlas, name, svg;
    /// Pixels per unit.
    double scale = 1.75;
    std::array<double, 4> border{};
    bool standalone = false;

    bool IsSliced() const { return border != std::array<double, 4>{}; }
};

/// Every sprite that the lists under `folder` describe. Throws on a list or drawing that can't be read.
std::vector<Drawing> ReadCatalogue(const std::filesystem::path& folder);

std::string ReadFile(const std::filesystem::path& path);
/// Through a temporary name, so that a reader never sees half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
