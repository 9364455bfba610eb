/*
 * Turns one list of features into either of two tile formats, so that a test describes its map
 * once. Polygon and Line fill the list, and VectorTile and GeoJson read it without changing it.
 * Points are kept in tile units, with x to the east and y to the south. The vector tile stores
 * them as steps from point to point, while GeoJSON needs the tile's column, row and zoom to turn
 * them into degrees.
 */
#include "tests/support/tile_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/mapdata/parsers/vector_tile.pb.h"

namespace orvane::test {
namespace {

using Json = nlohmann::ordered_json;

mvt::Layer& LayerFor(mvt::Tile& tile, const std::string& terrainType) {
    // Two of the names are singular in the vector tile, whereas the GeoJSON writer uses the name
    // it was given.
    const std::string name = terrainType == "buildings" ? "building" : terrainType == "roads" ? "road" : terrainType;
    // Features of one name share a layer, since a vector tile must not hold two layers of the same
    // name.
    for (mvt::Layer& layer : *tile.mutable_layers())
        if (layer.name() == name) return layer;
    mvt::Layer& layer = *tile.add_layers();
    layer.set_name(name);
    layer.set_version(2);
    layer.set_extent(kTileExtent);
    return layer;
}

void WriteTags(const TileTags& tags, mvt::Layer& layer, mvt::Feature& feature) {
    for (const auto& [key, value] : tags) {
        // Tags are pairs of indices into the layer's keys and values. The sizes are read before
        // the entries are added, so they are the indices these will get: 0 and 0 for a layer's
        // first tag, 1 and 1 for its second.
        feature.add_tags(layer.keys_size());
        feature.add_tags(layer.values_size());
        layer.add_keys(key);
        mvt::Value& written = *layer.add_values();
        if (const auto* whole = std::get_if<int>(&value)) written.set_int_value(*whole);
        if (const auto* number = std::get_if<double>(&value)) written.set_double_value(*number);
        if (const auto* flag = std::get_if<bool>(&value)) written.set_bool_value(*flag);
        if (const auto* text = std::get_if<std::string>(&value)) written.set_string_value(*text);
    }
}

void WriteGeometry(const TileBuilder::Feature& source, mvt::Feature& feature) {
    constexpr std::uint32_t kMoveTo = 1;
    constexpr std::uint32_t kLineTo = 2;
    constexpr std::uint32_t kClosePath = 7;
    // The count sits above the three bits of the command: a LineTo with 3 points is 2 | 3 << 3 =
    // 26.
    const auto command = [&](std::uint32_t id, std::size_t count) { feature.add_geometry(id | count << 3); };
    // Zigzag coding keeps small negative steps small: 1 becomes 2, -1 becomes 1 and -300 becomes
    // 599.
    const auto step = [&](int by) { feature.add_geometry(static_cast<std::uint32_t>(by) << 1 ^ by >> 31); };
    // The cursor is not reset between lines, because each later ring starts with a step from the
    // last point of the one before.
    TileSpot cursor{0, 0};
    for (const TileLine& line : source.lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i == 0) command(kMoveTo, 1);
            // One LineTo covers all points after the first, so it is written just once, before the
            // second point.
            if (i == 1) command(kLineTo, line.size() - 1);
            step(line[i].x - cursor.x);
            step(line[i].y - cursor.y);
            cursor = line[i];
        }
        // Closing draws the edge back to the first point, so rings must not repeat that point.
        if (source.isPolygon) command(kClosePath, 1);
    }
}

// Sums the cross products of neighbouring points. As y grows southwards, a positive sum means
// clockwise on the map: Box(0, 0, 2, 1) gives 4, twice its area.
bool RunsClockwise(const TileLine& ring) {
    double twiceArea = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const TileSpot next = ring[(i + 1) % ring.size()];
        twiceArea += 1.0 * ring[i].x * next.y - 1.0 * ring[i].y * next.x;
    }
    return twiceArea > 0;
}

struct GeoJsonWriter {
    int column;
    int row;
    double tilesAcross;

    Json Positions(const TileLine& line) const {
        constexpr double kPi = std::numbers::pi;
        Json positions = Json::array();
        for (const TileSpot spot : line) {
            // Position as a share of the world's width, from 0 to 1. A spot half-way across column
            // 1 of 4 gives 1.5 / 4 = 0.375, which is -45 degrees.
            const double east = (column + 1.0 * spot.x / kTileExtent) / tilesAcross;
            const double south = (row + 1.0 * spot.y / kTileExtent) / tilesAcross;
            // Longitude comes first, as GeoJSON demands. The latitude undoes the Web Mercator
            // projection: 0.5 is the equator, and 0 is about 85.05 degrees north.
            positions.push_back({east * 360 - 180, std::atan(std::sinh(kPi * (1 - 2 * south))) * 180 / kPi});
        }
        return positions;
    }

    Json Geometry(const TileBuilder::Feature& feature) const {
        if (!feature.isPolygon) return {{"type", "LineString"}, {"coordinates", Positions(feature.lines[0])}};
        Json polygons = Json::array();
        for (TileLine ring : feature.lines) {
            // A ring that turns like the first one starts a new polygon, and any other is a hole
            // in the latest polygon. Holes must therefore follow their outer ring. The first ring
            // matches itself, so there is a polygon before `back` is called.
            if (RunsClockwise(ring) == RunsClockwise(feature.lines[0])) polygons.push_back(Json::array());
            // GeoJSON rings repeat their first point at the end. Reversing makes a clockwise outer
            // ring, such as a Box, run counterclockwise, as that format prefers.
            ring.push_back(ring.front());
            polygons.back().push_back(Positions(Reversed(ring)));
        }
        if (polygons.size() == 1) return {{"type", "Polygon"}, {"coordinates", polygons[0]}};
        return {{"type", "MultiPolygon"}, {"coordinates", polygons}};
    }

    void Add(const TileBuilder::Feature& feature, Json& tile) const {
        Json properties = {{"id", feature.id}};
        // A tag called "id" would replace the feature's own id here.
        for (const auto& tag : feature.tags)
            std::visit([&](const auto& value) { properties[tag.first] = value; }, tag.second);
        tile[feature.layer]["type"] = "FeatureCollection";
        tile[feature.layer]["features"].push_back(
            {{"type", "Feature"}, {"geometry", Geometry(feature)}, {"properties", properties}});
    }
};

}  // namespace

// Runs clockwise from the north-west corner, so a hole in another Box has to go through Reversed.
TileLine Box(int west, int north, int east, int south) {
    return {{west, north}, {east, north}, {east, south}, {west, south}};
}

TileLine Reversed(TileLine line) {
    std::reverse(line.begin(), line.end());
    return line;
}

// An id of 0 asks for one from the feature's place in the list: the third feature gets 1000002.
// Ids chosen by hand stay distinct from these if they are below a million.
TileBuilder& TileBuilder::Polygon(std::string layer, std::vector<TileLine> rings, TileTags tags, std::uint64_t id) {
    constexpr std::uint64_t kFirstFreeId = 1'000'000;
    features_.push_back(
        {std::move(layer), true, std::move(rings), std::move(tags), id != 0 ? id : kFirstFreeId + features_.size()});
    return *this;
}

TileBuilder& TileBuilder::Line(std::string layer, TileLine line, TileTags tags, std::uint64_t id) {
    // Going through Polygon lets lines and polygons draw their ids from the same count.
    Polygon(std::move(layer), {std::move(line)}, std::move(tags), id);
    features_.back().isPolygon = false;
    return *this;
}

std::string TileBuilder::VectorTile() const {
    mvt::Tile tile;
    for (const Feature& source : features_) {
        mvt::Layer& layer = LayerFor(tile, source.layer);
        mvt::Feature& feature = *layer.add_features();
        feature.set_id(source.id);
        feature.set_type(source.isPolygon ? mvt::POLYGON : mvt::LINESTRING);
        WriteTags(source.tags, layer, feature);
        WriteGeometry(source, feature);
    }
    return tile.SerializeAsString();
}

std::string TileBuilder::GeoJson(int column, int row, int zoom) const {
    // The number of tiles across the world doubles with each zoom level: zoom 2 gives 4.
    const GeoJsonWriter writer{column, row, std::exp2(zoom)};
    Json tile = Json::object();
    for (const Feature& feature : features_) writer.Add(feature, tile);
    // A tile without an "earth" layer gets one square that covers it whole. It goes into this
    // output alone, not into the list, so the vector tile has no such addition.
    if (!tile.contains("earth"))
        writer.Add({"earth", true, {Box(0, 0, kTileExtent, kTileExtent)}, {{"kind", "earth"}}, 1}, tile);
    return tile.dump();
}

}  // namespace orvane::test
