/*
 * Turns decoded vector tiles into terrain areas, buildings and roads in world coordinates.
 * `ParseTile` lays down the earth square if wanted, then gives each included layer to a
 * `LayerReader`, which decodes the rings of a feature, notes its attributes and pushes its shapes.
 * Areas and lines are moved to world space, refused if tangled, and cut to the tile's box;
 * buildings stay uncut. The reader reuses its per-feature fields, so each feature must be
 * described before its geometry is pushed.
 */
#include "engine/mapdata/parsers/mvt/mapbox_parser.h"

#include "engine/foundation/tools/parsing.h"
#include "engine/mapdata/features/feature_properties.h"
#include "engine/mapdata/features/orvane_building_feature.h"
#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/mapdata/features/tangles.h"
#include "engine/mapdata/geo/mercator_tile_range.h"
#include "engine/mapdata/parsers/mvt/streets_schema.h"
#include "engine/mapdata/parsers/mvt/streets_tile.h"
#include "engine/mapdata/parsers/mvt/tile_report.h"
#include "engine/mapdata/parsers/vector_tile.pb.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

using SrsType = GenericGeoLocation::SrsType;

/// Where a tile lies in the world.
class TileFrame {
public:
    // Column and row count from the top left tile of the range: with a left edge of 1000, a tile
    // at 1005 is in column 5. The range is held by reference and must outlive the frame.
    TileFrame(const MercatorTileRange& range, const MapServerTile& tile)
        : range_(range), column_(tile.xAbsolute - range.left), row_(tile.yAbsolute - range.top) {}

    /// The point is first counted from the corner of the whole range, in whole units and so exactly. Every tile that
    /// holds it therefore gives it the very same world point, by which buildings are recognised across borders.
    GenericGeoLocation ToWorld(GenericGeoLocation point, double extent) const {
        // With an extent of 4096, x = 4096 in column 2 gives (8192 + 4096) / 4096 = 3, and x = 0
        // in column 3 gives 12288 / 4096 = 3, so the shared border is one and the same number.
        const double tilesEast = (column_ * extent + point.x) / extent;
        const double tilesSouth = (row_ * extent + point.y) / extent;
        // Tile rows and y grow to the south while the world coordinate grows to the north, hence
        // the subtraction.
        return {range_.worldSpaceLeft + tilesEast * range_.worldSpaceTileLengthX,
                range_.worldSpaceTop - tilesSouth * range_.worldSpaceTileLengthZ};
    }

    // An extent of 1 makes the tile a unit square. As y points down, (0, 1) is the south-west
    // corner and (1, 0) the north-east one, so the lower bounds come first.
    GeoBox Box() const { return {ToWorld({0, 1}, 1), ToWorld({1, 0}, 1)}; }

private:
    const MercatorTileRange& range_;
    int column_;
    int row_;
};

// Whole numbers become doubles, which are exact only up to 2 to the power of 53. A value with no
// member set gives an empty one.
FeatureProperties::Value ToAttributeValue(const mvt::Value& value) {
    if (value.has_string_value()) return std::string_view(value.string_value());
    if (value.has_int_value()) return static_cast<double>(value.int_value());
    if (value.has_uint_value()) return static_cast<double>(value.uint_value());
    if (value.has_sint_value()) return static_cast<double>(value.sint_value());
    if (value.has_float_value()) return static_cast<double>(value.float_value());
    if (value.has_double_value()) return value.double_value();
    if (value.has_bool_value()) return value.bool_value();
    return {};
}

/// Pushes the features of one layer, which `DecodeStreetsTile` has checked.
class LayerReader {
public:
    // The layer and the frame are kept by reference, so the reader must not outlive them. Keys are
    // put in lower case once here, since features refer to them by index, and the attribute
    // lookups use lower-case names.
    LayerReader(const mvt::Layer& layer, const TileFrame& frame, std::string_view terrainType, std::string_view tileID)
        : layer_(layer), frame_(frame), box_(frame.Box()), source_{.terrainType = terrainType, .tileID = tileID} {
        keys_.reserve(layer.keys_size());
        for (const std::string& key : layer.keys()) keys_.push_back(MiscTools::ToLower(key));
    }

    LayerTally Read() {
        LayerTally tally;
        for (const mvt::Feature& feature : layer_.features()) {
            std::vector<GeoRing> rings = DecodeGeometry(GeometryOf(feature), tally.geometry);
            // A feature without a usable ring is left out of the count, though `DecodeGeometry`
            // still gets the tally to note what it met.
            if (rings.empty()) continue;
            ++tally.featuresWithRings;
            Describe(feature);
            ParseGeometry(feature.type(), std::move(rings));
        }
        return tally;
    }

private:
    void Describe(const mvt::Feature& feature) {
        // The source's ids do not tell buildings apart; the renderer goes by their points.
        if (source_.terrainType != kBuildingsTerrain) source_.geomID = id_ = std::to_string(feature.id());
        // The set is reused from feature to feature; without this, attributes of the previous one
        // would remain.
        attributes_.Clear();
        // Tags come in pairs, a key index and then a value index: 0, 3, 2, 1 means key 0 with
        // value 3 and key 2 with value 1.
        for (int i = 0; i < feature.tags_size(); i += 2)
            attributes_.Add(keys_[feature.tags(i)],
                            ToAttributeValue(layer_.values(static_cast<int>(feature.tags(i + 1)))));
    }

    // A road drawn as a polygon, or a line in another layer, is dropped.
    void ParseGeometry(mvt::GeomType type, std::vector<GeoRing> rings) const {
        if (source_.terrainType == kRoadsTerrain) {
            if (type == mvt::LINESTRING) PushAsTransNetwork(std::move(rings));
        } else if (type == mvt::POLYGON) {
            PushAsPolygons(std::move(rings));
        }
    }

    void MoveToWorld(std::vector<GeoRing>& rings) const {
        for (GeoRing& ring : rings)
            for (GenericGeoLocation& point : ring) point = frame_.ToWorld(point, layer_.extent());
    }

    /// Rings are grouped before anything is cut or left out, so that a hole stays with its outline.
    void PushAsPolygons(std::vector<GeoRing> rings) const {
        for (std::vector<GeoRing>& polygon : GroupIntoPolygons(std::move(rings))) {
            // This has to come before the checks below, because `box_` is in world coordinates.
            MoveToWorld(polygon);
            if (source_.terrainType != kBuildingsTerrain) {
                // The first ring is the outline and the others are its holes. A tangle refuses the
                // whole polygon, not just one ring.
                if (RefuseIfTangled(polygon[0], std::span(polygon).subspan(1), source_.tileID)) continue;
                // Cutting can split an area into several pieces, and each becomes a feature of its
                // own with the same attributes.
                for (std::vector<GeoRing>& piece : ClipToBounds(polygon, box_)) PushArea(std::move(piece));
            } else if (IsAnyPartInsideBounds(polygon[0], box_)) {
                PushBuilding(std::move(polygon));
            }
        }
    }

    void PushArea(std::vector<GeoRing> rings) const {
        const auto area = std::make_shared<OrvanePolygon>(SrsType::MVT);
        SetPolyAttributes(*area, attributes_);
        PushAsSinglePolygon(*area, std::move(rings));
    }

    void PushBuilding(std::vector<GeoRing> rings) const {
        const auto building = std::make_shared<OrvaneBuildingFeature>(SrsType::MVT);
        SetBuildingFeatureAttributes(*building, attributes_);
        PushAsSinglePolygon(*building, std::move(rings));
    }

    void PushAsSinglePolygon(OrvanePolygon& polygon, std::vector<GeoRing> rings) const {
        // The area is worked out before the rings are moved away in the next line. For terrain it
        // is that of the cut piece, for a building that of the whole shape.
        polygon.Area = CalculateTotalArea(rings);
        if (polygon.InitialiseWithXYZ(source_, std::move(rings))) polygon.PushToRenderer();
    }

    void PushAsTransNetwork(std::vector<GeoRing> lines) const {
        MoveToWorld(lines);
        for (const GeoRing& line : lines) {
            // The line is tested whole, before it is cut, so a tangled one leaves no pieces
            // behind.
            if (RefuseIfTangled(line, {}, source_.tileID)) continue;
            for (GeoRing& piece : ClipLineToBounds(line, box_)) {
                const auto road = std::make_shared<OrvaneTransportFeature>(SrsType::MVT);
                SetLineAttributes(*road, attributes_);
                if (road->InitialiseWithXYZ(source_, std::move(piece))) road->Instantiate();
            }
        }
    }

    const mvt::Layer& layer_;
    const TileFrame& frame_;
    GeoBox box_;
    std::vector<std::string> keys_;

    // Of the feature being read.
    FeatureSource source_;
    // Keeps the text of the id that `Describe` gives to `source_`.
    std::string id_;
    FeatureProperties attributes_;
};

}  // namespace

GeoDataParser_MapTile::Tiles GeoDataParser_MapBoxVectorTiles::GetMapServerTiles() {
    return currTileRange->GetMapServerTiles<MapBoxStreets7VectorTile>(mapServiceID);
}

bool GeoDataParser_MapBoxVectorTiles::ParseMapServerVectorTile(MapServerVectorTile& tile) {
    auto* streets = dynamic_cast<MapBoxStreets7VectorTile*>(&tile);
    // A tile of another type, or one whose data is gone, is reported as not parsed.
    if (!streets || !streets->dataAsObject) return false;
    ParseTile(*streets);
    // The decoded data is let go once its features are pushed, so a second call for the same tile
    // gives false.
    streets->dataAsObject = nullptr;
    return true;
}

std::string GeoDataParser_MapBoxVectorTiles::ParseTile(const MapBoxStreets7VectorTile& tile, bool verbose) {
    const std::string tileID = tile.GetTileID();
    // The frame needs `currTileRange`, which must not be null here.
    const TileFrame frame(*currTileRange, tile);
    // The earth goes in before the layers, since later terrain covers earlier terrain.
    if (includeEarth) OrvanePolygon::PushAsTileShape({.terrainType = kEarthTerrain, .tileID = tileID}, frame.Box());

    TileReport report(tile.dataAsObject->layers_size());
    for (const mvt::Layer& layer : tile.dataAsObject->layers()) {
        currLayer = CastLayerFromMapBoxToOrvane(layer.name());
        if (!Includes(currLayer)) continue;
        const LayerTally tally = LayerReader(layer, frame, currLayer, tileID).Read();
        if (verbose) report.AddLayer(layer, frame.Box(), tally);
    }
    if (verbose) LogInfo("[][] Tile {} metadata : \n{}", tileID, report.Text());
    return report.Text();
}

}  // namespace orvane::engine
