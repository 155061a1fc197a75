#pragma once

#include <fmt/format.h>

/// One line on standard error.
template <class... Args>
void Complain(fmt::format_string<Args...> format, Args&&... args) {
    const std::string line = "kelvari: " + fmt::format(format, std::forward<Args>(args)...) + "\n";
    // Not fmt::print, which throws when standard error is a file on the very disk that is full.
    std::fputs(line.c_str(), stderr);
}
