#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvane::engine {

/// Map data read from JSON. Nothing about its shape can be relied on, so each accessor answers null for a value of
/// another kind.
class JsonValue {
public:
    using List = std::vector<JsonValue>;
    /// In the order of the text, each name once.
    using Table = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue() = default;
    JsonValue(bool value) : value_(value) {}
    JsonValue(double value) : value_(value) {}
    JsonValue(std::string value) : value_(std::move(value)) {}
    JsonValue(const char* value) : value_(std::string(value)) {}
    JsonValue(List value) : value_(std::move(value)) {}
    JsonValue(Table value) : value_(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    const bool* AsBool() const { return std::get_if<bool>(&value_); }
    const double* AsNumber() const { return std::get_if<double>(&value_); }
    const std::string* AsText() const { return std::get_if<std::string>(&value_); }
    const List* AsList() const { return std::get_if<List>(&value_); }
    const Table* AsTable() const { return std::get_if<Table>(&value_); }

    /// A member of a table; null when there is none.
    const JsonValue* Find(std::string_view name) const;

private:
    std::variant<std::monostate, bool, double, std::string, List, Table> value_;
};

namespace JSON {

/// The first value of the text. Nothing when that is malformed or nested deeper than `kMaxNestingDepth`.
/// Of two members with one name the later holds.
std::optional<JsonValue> JsonDecode(std::string_view json);

/// In ASCII. Nothing when the value holds a number that is not finite or a text that is not UTF-8.
std::optional<std::string> JsonEncode(const JsonValue& json, bool doUrlEncode = false);

}  // namespace JSON

}  // namespace orvane::engine
