/*
 * Hashes, prints, parses and orders coordinate pairs without keeping any state. World coordinates
 * print with four decimals, the others with fifteen significant digits. `Position2D` reads and
 * prints latitude first but stores longitude in `x`, so the two swap places on the way in and out.
 */
#include "engine/mapdata/geo/geo_location.h"

#include <cmath>
#include <limits>
#include <vector>

#include <fmt/core.h>

#include "engine/foundation/tools/parsing.h"

namespace orvane::engine {
namespace {

// NaN fails both comparisons, so it ends at the least integer, as do values out of range, for
// which a bare cast would be undefined.
std::int32_t TruncateToInt(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return value > Limits::min() && value <= Limits::max() ? static_cast<std::int32_t>(value) : Limits::min();
}

std::string FourDecimals(double value) {
    // 1.23456 becomes 1.2345, while 1.999996 is rounded up first and becomes 2.0000.
    std::string text = fmt::format("{:.5f}", value);
    text.pop_back();
    // A coordinate a hair below zero must read as its twin a hair above does.
    return text == "-0.0000" ? "0.0000" : text;
}

}  // namespace

std::int32_t GenericGeoLocation::CalcHashCode() const {
    // The product is taken in double, so it cannot overflow an integer. (10.7, 5.5) gives 861 * 37
    // + 5.5 = 31862.5, cut to 31862.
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
        // Testing for ")(" before parentheses are dropped splits "(51.5)(-0.12)" into two words.
        if (c == ' ' || c == '\t' || c == ',' || c == ';' || text.substr(i).starts_with(")("))
            words.emplace_back();
        else if (c != '(' && c != ')')
            words.back() += c;
    }
    // Neighbouring separators, as in "51.5, -0.12", leave empty words between them.
    std::erase(words, "");
    if (words.size() != 2) return std::nullopt;
    const std::optional<double> latitude = MiscTools::ParseNumber(words[0]);
    const std::optional<double> longitude = MiscTools::ParseNumber(words[1]);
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
