#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

/// Gives the members of an enumeration their names, for content and for text. It goes after the enumeration, in the
/// same namespace:  ORVANE_ENUM_NAMES(Weather, Sun, Rain)
#define ORVANE_ENUM_NAMES(Enum, ...)                                         \
    constexpr auto EnumMembers(Enum) {                                       \
        using enum Enum;                                                     \
        return ::orvane::NameMembers(std::array{__VA_ARGS__}, #__VA_ARGS__); \
    }

namespace orvane {

template <class Enum>
struct EnumMember {
    Enum value;
    std::string_view name;
};

template <class Enum, std::size_t N>
constexpr std::array<EnumMember<Enum>, N> NameMembers(std::array<Enum, N> values, std::string_view names) {
    std::array<EnumMember<Enum>, N> members{};
    for (std::size_t i = 0; i < N; ++i) {
        names.remove_prefix(names.find_first_not_of(", "));
        members[i] = {values[i], names.substr(0, names.find(','))};
        names.remove_prefix(members[i].name.size());
    }
    return members;
}

template <class Enum>
concept NamedEnum = requires(Enum value) { EnumMembers(value); };

template <NamedEnum Enum>
inline constexpr auto kEnumMembers = EnumMembers(Enum{});

/// Empty for a value that is no member.
template <NamedEnum Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& member : kEnumMembers<Enum>)
        if (member.value == value) return member.name;
    return {};
}

template <NamedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (const auto& member : kEnumMembers<Enum>)
        if (member.name == name) return member.value;
    return std::nullopt;
}

}  // namespace orvane
