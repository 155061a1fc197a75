#pragma once

/// Enumerations that know their members' names, which is how records store them.

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

/// Reads the text "A, B = 5, C" the way the compiler reads it.
template <class E, size_t Count>
consteval std::array<EnumMember<E>, Count> ParseEnumMembers(std::string_view text) {
    std::array<EnumMember<E>, Count> members{};
    int value = 0;
    for (EnumMember<E>& member : members) {
        text.remove_prefix(text.find_first_not_of(", "));
        const std::string_view entry = text.substr(0, text.find(','));
        text.remove_prefix(entry.size());
        if (const size_t equals = entry.find('='); equals != std::string_view::npos) {
            value = 0;
            for (char c : entry.substr(equals)) {
                if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
            }
            if (entry.find('-') != std::string_view::npos) value = -value;
        }
        member = {static_cast<E>(value++), entry.substr(0, entry.find_first_of(" ="))};
    }
    return members;
}

consteval size_t CountEnumMembers(std::string_view text) {
    return std::count(text.begin(), text.end(), ',') + 1;
}

/// Declares an enum class. List the members in ascending order, with plain decimal values and no last comma.
#define NAMED_ENUM(Name, ...)                                                        \
    enum class Name { __VA_ARGS__ };                                                 \
    consteval auto MembersOf(Name) {                                                 \
        return ParseEnumMembers<Name, CountEnumMembers(#__VA_ARGS__)>(#__VA_ARGS__); \
    }

template <class E>
concept NamedEnum = requires(E value) {
    MembersOf(value);
};

template <NamedEnum E>
inline constexpr auto kMembers = MembersOf(E{});

/// The place of a value among the members, or -1.
template <NamedEnum E>
constexpr int PositionOf(E value) {
    for (size_t i = 0; i < kMembers<E>.size(); ++i) {
        if (kMembers<E>[i].value == value) return static_cast<int>(i);
    }
    return -1;
}

/// Empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    const int position = PositionOf(value);
    return position < 0 ? std::string_view() : kMembers<E>[position].name;
}

template <NamedEnum E>
constexpr std::optional<E> FromName(std::string_view name) {
    for (const EnumMember<E>& member : kMembers<E>) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

namespace Extensions {

/// The following member; after the last comes the first.
template <NamedEnum E>
constexpr E Next(E value) {
    return kMembers<E>[(PositionOf(value) + 1) % kMembers<E>.size()].value;
}

/// The preceding member; before the first comes the last.
template <NamedEnum E>
constexpr E Before(E value) {
    const int position = PositionOf(value);
    return position > 0 ? kMembers<E>[position - 1].value : kMembers<E>.back().value;
}

}  // namespace Extensions
