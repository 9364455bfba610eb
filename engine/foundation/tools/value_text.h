/// Joining values of any type into a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/enum_names.h"
#include "platform/math/vector.h"
#include "platform/world/log.h"

namespace orvane::engine::MiscTools {

/// Empty for an optional without a value.
template <class T>
std::string ValueToString(const T& value) {
    if constexpr (requires { value.has_value(); })
        return value ? ValueToString(*value) : std::string();
    else if constexpr (NamedEnum<T>)
        return std::string(EnumName(value));
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>)
        return ToString(value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return fmt::format("{}", value);
}

/// False, and nothing changes, for a value whose text is empty.
template <class T>
bool AppendToStringIfNotDefault(std::string& base, const T& value, std::string_view delimiter) {
    const std::string text = ValueToString(value);
    if (text.empty()) return false;
    if (!base.empty()) base += delimiter;
    base += text;
    return true;
}

/// True when any of the values was appended.
template <class... T>
bool Concatenate(std::string& base, std::string_view delimiter, const T&... values) {
    const std::size_t before = base.size();
    (AppendToStringIfNotDefault(base, values, delimiter), ...);
    return base.size() != before;
}

/// Whatever characters of the delimiter end the result are removed, the last element's own included.
template <class Array>
std::string ArrayToString(const Array* array, std::string_view delimiter) {
    if (!array) return "(null)";
    std::string text;
    for (const auto& element : *array) text.append(ValueToString(element)).append(delimiter);
    text.erase(text.find_last_not_of(delimiter) + 1);
    return text;
}

/// 32 lowercase hexadecimal digits.
std::string Md5Sum(std::string_view text);

/// A checksum of an object's fields:  GetMd5OfVariableValues(player, &Player::name, &Player::score)
template <class T, class... Field>
std::string GetMd5OfVariableValues(const T& object, Field T::*... fields) {
    std::string values;
    Concatenate(values, "", object.*fields...);
    std::string digest = Md5Sum(values);
    LogInfo("value string = '{0}' and md5 = '{1}'. ", values, digest);
    return digest;
}

std::string getDeviceID();

}  // namespace orvane::engine::MiscTools
