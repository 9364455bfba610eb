#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

namespace orvane::engine {

/// A coordinate pair. Whoever holds it knows which `SrsType` it is in.
struct GenericGeoLocation {
    enum class SrsType {
        LatLng = 0,  ///< Longitude and latitude, in degrees.
        BNG = 1,     ///< Easting and northing on the British National Grid, in metres.
        MVT = 2,     ///< World x and z, from a vector tile.
        XYZ = 3,     ///< World x and z.
    };

    double x = 0;
    double y = 0;

    void SetPosition(double newX, double newY) { *this = {newX, newY}; }
    Vec2 ToVector2() const { return {x, y}; }
    std::int32_t CalcHashCode() const;
    std::int32_t GetHashCode() const { return CalcHashCode(); }

    /// Each coordinate rounded to five decimals and then cut to four.
    std::string ToString() const;
    /// Geographic coordinates in full, world coordinates as `ToString` gives them.
    std::string ToStringAsSRSType(SrsType srsType) const;

    bool operator==(const GenericGeoLocation&) const = default;
};

/// Degrees.
struct GeoLocationLatLng {
    double latitude = 0;
    double longitude = 0;

    std::string ToString() const;
};

/// A position as people type it.
struct Position2D {
    double x = 0;  ///< Longitude.
    double y = 0;  ///< Latitude.

    /// Reads "51.5, -0.12", "(51.5; -0.12)" and the like. Nothing unless the text holds exactly two finite numbers.
    static std::optional<Position2D> NewFromLatLng(std::string_view text);

    double scalarValue() const { return x + y; }
    /// -1, 0 or 1 by `scalarValue`, with NaN first.
    int CompareTo(const Position2D& other) const;

    /// Latitude first, as `NewFromLatLng` reads it.
    std::string StringValue() const;
    std::string ToString() const;
};

}  // namespace orvane::engine
