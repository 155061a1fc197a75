#pragma once

#include <string_view>

/// One line of the editor's summary: how many cells hold one kind of piece or panel.
struct TextInfoLine {
    std::string_view name;
    int count;

    bool operator==(const TextInfoLine&) const = default;
};
