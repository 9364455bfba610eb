/*
 * Keeps a feature's properties as a bounded list of keys and values and reads them back as text,
 * number or whole number. Add limits what is stored, Find serves the typed readers, and Whole
 * builds on Number, so the rules for a missing or unusable value are set in one place.
 */
#include "engine/mapdata/features/feature_properties.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/foundation/tools/parsing.h"

namespace orvane::engine {
namespace {

constexpr std::size_t kMaxEntries = 1024;
constexpr std::size_t kMaxTextBytes = 256;
constexpr std::size_t kMaxSummaryBytes = 2048;

std::string NumberText(double number) {
    // Ids and most heights are whole, and an integer is far quicker to write.
    constexpr double kLargestExactWhole = 9e15;
    // Below 9e15 a double holds whole numbers exactly and the cast fits 64 bits. So 12.0 gives
    // "12" and 12.5 gives "12.5"; infinity and not-a-number fail the test and go to fmt.
    const bool isWhole = std::abs(number) < kLargestExactWhole && number == std::trunc(number);
    return isWhole ? std::to_string(static_cast<std::int64_t>(number)) : fmt::format("{}", number);
}

std::string ValueText(const FeatureProperties::Value& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) return std::string(*text);
    if (const auto* number = std::get_if<double>(&value)) return NumberText(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return {};
}

}  // namespace

void FeatureProperties::Add(std::string_view key, Value value) {
    // Shortens the view and copies no text, so the caller's characters must outlive these
    // properties.
    if (auto* text = std::get_if<std::string_view>(&value)) *text = text->substr(0, kMaxTextBytes);
    // Entries beyond the limit are dropped without a message.
    if (entries_.size() < kMaxEntries) entries_.push_back({key.substr(0, kMaxTextBytes), value});
}

const FeatureProperties::Value* FeatureProperties::Find(std::string_view key) const {
    // Searches from the back, so the last stored of several equal keys wins.
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& e) { return e.key == key; });
    return found == entries_.rend() ? nullptr : &found->value;
}

std::optional<std::string> FeatureProperties::Text(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    return ValueText(*value);
}

std::optional<double> FeatureProperties::Number(std::string_view key) const {
    const Value* value = Find(key);
    std::optional<double> number;
    // For a missing key value is null, and get_if then gives null as well, so no separate check is
    // needed.
    if (const auto* text = std::get_if<std::string_view>(value)) number = MiscTools::ParseNumber(*text);
    if (const auto* given = std::get_if<double>(value)) number = *given;
    // Lets through only what fits a float. Not-a-number fails every comparison and is refused here
    // too.
    if (number && std::abs(*number) <= std::numeric_limits<float>::max()) return number;
    return std::nullopt;
}

std::optional<int> FeatureProperties::Whole(std::string_view key) const {
    const std::optional<double> number = Number(key);
    if (!number) return std::nullopt;
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, as converting a double outside the range of int is undefined. 1e12
    // becomes 2147483647, and 2.9 is cut to 2.
    return static_cast<int>(std::clamp<double>(*number, Limits::min(), Limits::max()));
}

std::string FeatureProperties::ToString() const {
    std::string text;
    for (const Entry& entry : entries_) {
        // Checked before each entry, so the last one is written whole and the text may pass the
        // limit by that entry.
        if (text.size() > kMaxSummaryBytes) break;
        text.append(entry.key).append("='").append(ValueText(entry.value)).append("'\n");
    }
    return text;
}

}  // namespace orvane::engine
