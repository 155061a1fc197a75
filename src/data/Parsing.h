#pragma once

/// Small helpers for reading text that may be anything.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

/// A whole decimal number, with or without blanks around it.
inline std::optional<int> ParseInt(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// Two digits to a byte; an odd last digit is ignored.
inline std::optional<std::string> ParseHex(std::string_view digits) {
    std::string bytes;
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        unsigned char byte = 0;
        const char* end = digits.data() + i + 2;
        if (std::from_chars(digits.data() + i, end, byte, 16).ptr != end) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

/// `return Refuse(reason, "why");` from a function that gives an optional, and a reason to whoever wants one.
inline std::nullopt_t Refuse(std::string* reason, std::string why) {
    if (reason) *reason = std::move(why);
    return std::nullopt;
}
