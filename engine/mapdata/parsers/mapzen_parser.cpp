/*
 * Turns the JSON of a tile into polygons and roads. The layers are walked in a fixed order from
 * the bottom up, each feature's properties are gathered into one set, and its geometry is split
 * into parts that go to the push methods of the base class. `currLayer` is set before the features
 * of a layer are read, and `ParseGeometry` relies on it to choose between roads and areas. Members
 * it does not know are logged but do not stop a feature from being read.
 */
#include "engine/mapdata/parsers/mapzen_parser.h"

#include <algorithm>

#include "engine/mapdata/features/feature_properties.h"
#include "engine/mapdata/features/orvane_feature.h"
#include "engine/mapdata/geo/mercator_tile_range.h"
#include "engine/mapdata/services/vector_tile.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

/// A later terrain layer covers the earlier ones, whatever their order in the text.
constexpr std::string_view kLayersFromTheBottom[] = {kEarthTerrain, kLandUseTerrain, kWaterTerrain, kBuildingsTerrain,
                                                     kRoadsTerrain};

/// Empty unless the member is there and is a text.
std::string_view TextMember(const JsonValue& object, std::string_view name) {
    // The result is a view into the JSON value, so it must not outlive the document.
    const JsonValue* member = object.Find(name);
    return member && member->AsText() ? *member->AsText() : std::string_view();
}

/// Empty unless the value is there and is a list.
std::span<const JsonValue> ItemsOf(const JsonValue* list) {
    return list && list->AsList() ? *list->AsList() : std::span<const JsonValue>();
}

// A null pointer or a value that is not an object gives no members, so callers can pass the result
// of `Find` unchecked.
std::span<const JsonValue::Table::value_type> MembersOf(const JsonValue* object) {
    return object && object->AsTable() ? *object->AsTable() : std::span<const JsonValue::Table::value_type>();
}

void WarnOfUnknownMembers(const JsonValue& object, std::initializer_list<std::string_view> known,
                          std::string_view lead) {
    for (const auto& [name, value] : MembersOf(&object))
        if (std::ranges::find(known, name) == known.end()) LogWarning("{} element '{}' not recognised!", lead, name);
}

// A null, a list or an object gives an empty value, so nested data is not carried over.
FeatureProperties::Value ToPropertyValue(const JsonValue& value) {
    if (const std::string* text = value.AsText()) return std::string_view(*text);
    if (const double* number = value.AsNumber()) return *number;
    if (const bool* flag = value.AsBool()) return *flag;
    return {};
}

/// An id among the properties holds over the feature's own.
FeatureProperties ReadProperties(const JsonValue& feature) {
    FeatureProperties properties;
    if (const JsonValue* id = feature.Find("id")) properties.Add("id", ToPropertyValue(*id));
    // A null id here must not wipe out the feature's own. With an own id of 7, a property id of
    // "a" gives "a", while a null one leaves 7.
    for (const auto& [name, value] : MembersOf(feature.Find("properties")))
        if (name != "id" || !value.IsNull()) properties.Add(name, ToPropertyValue(value));
    return properties;
}

}  // namespace

GeoDataParser_MapTile::Tiles GeoDataParser_MapZenVectorTiles::GetMapServerTiles() {
    return currTileRange->GetMapServerTiles<MapZenGeneralVectorTile>(mapServiceID);
}

bool GeoDataParser_MapZenVectorTiles::ParseMapServerVectorTile(MapServerVectorTile& tile) {
    const std::optional<JsonValue> layers = tile.JSON_To_HashTable();
    if (layers) ParseVectorData(*layers, tile);
    // Only a tile that could not be decoded counts as failed; one that decodes but holds no usable
    // layer is still a success.
    return layers.has_value();
}

void GeoDataParser_MapZenVectorTiles::ParseVectorData(const JsonValue& layers, const MapServerTile& sourceTile) {
    const std::string tileID = sourceTile.GetTileID();
    for (const std::string_view name : kLayersFromTheBottom) {
        const JsonValue* layer = layers.Find(name);
        // A layer that is absent, not wanted or not a feature collection is skipped on its own,
        // and the rest of the tile is still read.
        if (!layer || !Includes(name) || TextMember(*layer, "type") != "FeatureCollection") continue;
        currLayer = name;
        for (const JsonValue& feature : ItemsOf(layer->Find("features"))) ParseFeature(feature, tileID);
    }
}

void GeoDataParser_MapZenVectorTiles::ParseFeature(const JsonValue& feature, std::string_view tileID) {
    WarnOfUnknownMembers(feature, {"type", "geometry", "id", "properties", "clipped"}, "Geo3DManager():  Feature");
    const JsonValue* geometry = feature.Find("geometry");
    if (!geometry || TextMember(feature, "type") != "Feature") return;

    // The source handed on points at these properties, so they and the id stay in locals that last
    // until `ParseGeometry` returns.
    const FeatureProperties properties = ReadProperties(feature);
    const std::string id = properties.Text("id").value_or("");
    ParseGeometry(*geometry, {id, currLayer, tileID, &properties});
}

void GeoDataParser_MapZenVectorTiles::ParseGeometry(const JsonValue& geometry, const FeatureSource& source) {
    WarnOfUnknownMembers(geometry, {"type", "coordinates"}, "DrawGEOJSONFeature():  Geometry");
    const JsonValue* coordinates = geometry.Find("coordinates");
    if (!coordinates) return;

    const std::string_view type = TextMember(geometry, "type");
    // A "Multi" type holds a list of geometries, and any other is treated as a list of one, so the
    // loops below serve both. A MultiPolygon of three gives three parts, a Polygon gives one.
    // Coordinates of a "Multi" type that are not a list give none.
    const std::span<const JsonValue> parts =
        type.starts_with("Multi") ? ItemsOf(coordinates) : std::span(coordinates, 1);
    // The roads layer takes lines only and the other layers take polygons only. Points, and shapes
    // in the wrong kind of layer, are dropped without a warning.
    if (currLayer == kRoadsTerrain) {
        if (type == "LineString" || type == "MultiLineString")
            for (const JsonValue& positions : parts) PushAsTransNetwork(positions, source);
    } else if (type == "Polygon" || type == "MultiPolygon") {
        // The parts share one source and so one id; the index passed along is what tells them
        // apart.
        for (std::size_t i = 0; i < parts.size(); ++i) PushAsPolygon(parts[i], source, i);
    }
}

}  // namespace orvane::engine
