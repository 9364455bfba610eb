#include "engine/mapdata/geo/geo_location.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/core.h>

namespace orvane::engine {
namespace {

std::int32_t TruncateToInt(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return value > Limits::min() && value <= Limits::max() ? static_cast<std::int32_t>(value) : Limits::min();
}

std::string FourDecimals(double value) {
    std::string text = fmt::format("{:.5f}", value);
    text.pop_back();
    // A coordinate a hair below zero must read as its twin a hair above does.
    return text == "-0.0000" ? "0.0000" : text;
}

std::optional<double> ParseDegrees(std::string_view word) {
    if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
    double value = 0;
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::int32_t GenericGeoLocation::GetHashCode() const {
    return TruncateToInt(TruncateToInt(x + 851) * 37.0 + y);
}

std::string GenericGeoLocation::ToString() const {
    return fmt::format("({}, {})", FourDecimals(x), FourDecimals(y));
}

std::string GenericGeoLocation::ToStringAsSRSType(SrsType srsType) const {
    const bool isGeographic = srsType == SrsType::LatLng || srsType == SrsType::BNG;
    return isGeographic ? fmt::format("({:.15g}, {:.15g})", x, y) : ToString();
}

std::string GeoLocationLatLng::ToString() const {
    return fmt::format("({:.15g}, {:.15g})", latitude, longitude);
}

std::optional<Position2D> Position2D::NewFromLatLng(std::string_view text) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == ',' || c == ';' || text.substr(i).starts_with(")("))
            words.emplace_back();
        else if (c != '(' && c != ')')
            words.back() += c;
    }
    std::erase(words, "");
    if (words.size() != 2) return std::nullopt;
    const std::optional<double> latitude = ParseDegrees(words[0]);
    const std::optional<double> longitude = ParseDegrees(words[1]);
    if (!latitude || !longitude) return std::nullopt;
    return Position2D{*longitude, *latitude};
}

int Position2D::CompareTo(const Position2D& other) const {
    const double mine = scalarValue();
    const double theirs = other.scalarValue();
    if (std::isnan(mine) || std::isnan(theirs)) return int{std::isnan(theirs)} - int{std::isnan(mine)};
    return int{mine > theirs} - int{mine < theirs};
}

std::string Position2D::StringValue() const {
    return fmt::format("{:.15g}, {:.15g}", y, x);
}

std::string Position2D::ToString() const {
    return fmt::format("Position2D (x={:.15g}, y={:.15g})", x, y);
}

}  // namespace orvane::engine
