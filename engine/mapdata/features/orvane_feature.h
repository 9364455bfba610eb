#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/theme/material_lists.h"
#include "engine/mapdata/features/rings.h"
#include "platform/math/vector.h"

namespace orvane::engine {

class FeatureProperties;
class OrvaneTerrainSubtype;

/// The values of `OrvaneFeature::TerrainType`.
inline constexpr std::string_view kEarthTerrain = "earth";
inline constexpr std::string_view kLandUseTerrain = "landuse";
inline constexpr std::string_view kWaterTerrain = "water";
inline constexpr std::string_view kBuildingsTerrain = "buildings";
inline constexpr std::string_view kRoadsTerrain = "roads";

/// What a parser knows of a feature besides its coordinates.
struct FeatureSource {
    std::string_view geomID;
    std::string_view terrainType;
    /// The absolute id of the map tile.
    std::string_view tileID;
    /// Null when the parser sets the feature's fields itself.
    const FeatureProperties* properties = nullptr;
};

/// One piece of map data. A parser makes it as a `std::shared_ptr`, initialises it once and pushes it into the
/// renderer, whose tile keeps it. What is computed on demand is kept, even if the id or subtype changes afterwards.
class OrvaneFeature : public std::enable_shared_from_this<OrvaneFeature> {
public:
    using SrsType = GenericGeoLocation::SrsType;

    explicit OrvaneFeature(SrsType srs) : srsType(srs) {}
    virtual ~OrvaneFeature() = default;

    void Initialise(const FeatureSource& source);
    virtual void SetProperties(const FeatureProperties& /*properties*/) {}
    /// Nothing for an absent key, and "" for one without a value.
    static std::optional<std::string> TryGetPropertyAsString(std::string_view propertyName,
                                                             const FeatureProperties& propertyTable, bool toLower);

    /// At altitude 0. Main thread only, the first time.
    const std::vector<Vec3>& GetWorldPoints_Outline() const;
    const std::vector<std::vector<Vec3>>& GetWorldPoints_Holes() const;

    /// Drawn from the style by the feature's id, so the same on every run. Empty while the subtype has no style.
    const StyleMaterials& GetMaterials() const;
    /// From now on, these: the ones that its object was built with.
    void SetMaterials(StyleMaterials materials) { materials_ = std::move(materials); }
    virtual float CalcTopElevationMeters();

    /// The id with the first and third outline points, which tells apart the features that share an id.
    const std::string& GetUniqueFeatureID(std::string_view prefix) const;
    /// Gives a feature that would be taken for another with its id the unique id in its place.
    void MakeFeatureIDUnique();

    virtual std::string ToString() const;

    std::string FeatureID;
    /// The reference system and the first outline point, as text.
    std::string Location;
    std::string ParentTileID;
    std::string TerrainType;
    std::string TerrainSubtypeName;
    /// Chosen from the theme when the feature is pushed.
    std::shared_ptr<OrvaneTerrainSubtype> TerrainSubtype;
    /// Square metres; 0 when unknown.
    double Area = 0;
    int MinZoom = 0;
    int SortKey = 0;
    /// The extruded height, filled by the renderer; -1 until then.
    float Height = -1;
    /// The top height was drawn from the style, not read.
    bool IsFictionalHeight = false;
    /// Above the ground; -1 when unknown.
    float TopElevationMeters = -1;
    float BaseElevationMeters = 0;
    bool IsUnderground = false;
    /// A part of another building, the one with the id `RootID` if the source names it.
    bool IsChild = false;
    std::string RootID;
    float ScaleRank = 0;
    bool IsKnownExtrusion = false;
    bool IsClipped = false;
    std::string PropertyDescription;
    std::string RawProperties;

    SrsType srsType;
    GeoRing geoFeatureCoordinates_Outline;
    std::vector<GeoRing> geoFeatureCoordinates_Holes;

protected:
    std::vector<Vec3> ToWorldPoints(const GeoRing& ring, float altitude) const;
    /// False, with a warning, when a point lies more than `reach` metres outside the area. Such a feature is a fault
    /// of the data, and building it could take for ever.
    bool StaysNearArea(std::span<const Vec3> points, float reach) const;

private:
    mutable std::optional<std::vector<Vec3>> worldOutline_;
    mutable std::optional<std::vector<std::vector<Vec3>>> worldHoles_;
    mutable StyleMaterials materials_;
    mutable std::string uniqueID_;
};

}  // namespace orvane::engine
