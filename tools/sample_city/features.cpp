/*
 * Reads vector tiles into features on one common plane, and writes such features back into tiles.
 * Reading adds the tile's corner to the coordinates and scales them up, so that shapes from
 * different tiles can be compared and clipped directly; writing takes the corner of the new tile
 * off again. Attribute values stay in serialized form all the way through, and only AddLayer
 * parses them again. The Box helpers work on the same plane and treat their edges as part of the
 * box.
 */
#include "tools/sample_city/features.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "platform/storage/files.h"

namespace orvane::sample_city {
namespace {

// A command header holds the command in its lowest three bits and a repeat count above them: 9 is
// one MoveTo, and 26 is three LineTo.
enum Command : std::uint32_t { kMoveTo = 1, kLineTo = 2, kClosePath = 7 };
constexpr int kCommandBits = 3;

// Points are stored as steps from the point before, across paths too, so one cursor runs through
// the whole feature. It starts at the tile's corner, which puts the points straight onto the
// plane.
ClipPaths DecodePaths(const mvt::Feature& feature, ClipPoint corner, std::int64_t scale) {
    ClipPaths paths;
    ClipPoint cursor = corner;
    int next = 0;
    const auto readStep = [&] {
        const std::int64_t zigzag = feature.geometry().at(next++);
        // Undoes the zigzag form, in which 0, 1, 2, 3 stand for 0, -1, 1, -2. A stored 5 becomes
        // -3, and with a scale of 4 a step of -12.
        return ((zigzag >> 1) ^ -(zigzag & 1)) * scale;
    };
    while (next < feature.geometry_size()) {
        const std::uint32_t header = feature.geometry(next++);
        const std::uint32_t command = header % (1 << kCommandBits);
        // ClosePath has a count but no coordinates, so nothing may be read for it. It leaves the
        // cursor where it was.
        for (std::uint32_t count = header >> kCommandBits; command != kClosePath && count > 0; --count) {
            cursor.X += readStep();
            cursor.Y += readStep();
            if (command == kMoveTo || paths.empty()) paths.emplace_back();
            paths.back().push_back(cursor);
        }
    }
    return paths;
}

void EncodePaths(const Feature& feature, ClipPoint cursor, mvt::Feature& encoded) {
    const auto addCommand = [&](Command command, std::size_t count) {
        encoded.add_geometry(static_cast<std::uint32_t>(count << kCommandBits) | command);
    };
    const auto addPoint = [&](ClipPoint point) {
        // Zigzag again, the reverse of readStep: a step of -3 is written as 5, and a step of 3 as
        // 6.
        for (const std::int64_t step : {point.X - cursor.X, point.Y - cursor.Y})
            encoded.add_geometry(static_cast<std::uint32_t>(step < 0 ? -2 * step - 1 : 2 * step));
        cursor = point;
    };
    // A path must have at least one point, and a ring must not repeat its first, since ClosePath
    // draws the last side.
    for (const ClipPath& path : feature.paths) {
        addCommand(kMoveTo, 1);
        addPoint(path.front());
        addCommand(kLineTo, path.size() - 1);
        // for_each works on a copy of addPoint, but the cursor is captured by reference, so the
        // next path goes on from the right point.
        std::for_each(path.begin() + 1, path.end(), addPoint);
        if (feature.type == mvt::POLYGON) addCommand(kClosePath, 1);
    }
}

}  // namespace

Box Box::Around(const ClipPaths& paths) {
    constexpr std::int64_t kFar = std::numeric_limits<std::int64_t>::max();
    // Starts inside out, so the first point sets both corners. Without points it stays that way:
    // it then overlaps no ordinary box, yet counts as contained in one.
    Box box{{kFar, kFar}, {-kFar, -kFar}};
    for (const ClipPath& path : paths) {
        for (const ClipPoint& point : path) {
            box.min = {std::min(box.min.X, point.X), std::min(box.min.Y, point.Y)};
            box.max = {std::max(box.max.X, point.X), std::max(box.max.Y, point.Y)};
        }
    }
    return box;
}

Box Box::OfTile(std::int64_t column, std::int64_t row, std::int64_t side) {
    return {{column * side, row * side}, {(column + 1) * side, (row + 1) * side}};
}

// A negative margin shrinks the box.
Box Box::Grown(std::int64_t margin) const {
    return {{min.X - margin, min.Y - margin}, {max.X + margin, max.Y + margin}};
}

bool Box::Overlaps(const Box& other) const {
    return other.min.X <= max.X && other.max.X >= min.X && other.min.Y <= max.Y && other.max.Y >= min.Y;
}

bool Box::Contains(const Box& other) const {
    return other.min.X >= min.X && other.max.X <= max.X && other.min.Y >= min.Y && other.max.Y <= max.Y;
}

SourceTile ReadSourceTile(const std::filesystem::path& file) {
    int zoom = 0;
    int column = 0;
    int row = 0;
    mvt::Tile message;
    const std::optional<std::string> bytes = ReadFile(file);
    // Another zoom is refused because the box below is worked out for tiles of kSourceZoom.
    if (std::sscanf(file.filename().c_str(), "%d-%d-%d", &zoom, &column, &row) != 3 || zoom != kSourceZoom || !bytes ||
        !message.ParseFromString(*bytes))
        throw std::runtime_error(file.string() + " is not a source tile");

    SourceTile tile{Box::OfTile(column, row, kSourceSide), {}};
    for (const mvt::Layer& layer : message.layers()) {
        for (const mvt::Feature& encoded : layer.features()) {
            Feature feature{encoded.id(), encoded.type(), {}, {}};
            // With the usual extent of 4096 the scale is 16384 / 4096 = 4. The division is between
            // integers, so the extent has to divide kSourceSide evenly.
            feature.paths = DecodePaths(encoded, tile.box.min, kSourceSide / layer.extent());
            for (int tag = 0; tag + 1 < encoded.tags_size(); tag += 2) {
                const std::string& key = layer.keys().at(static_cast<int>(encoded.tags(tag)));
                feature.attributes[key] =
                    layer.values().at(static_cast<int>(encoded.tags(tag + 1))).SerializeAsString();
            }
            tile.layers[layer.name()].push_back(std::move(feature));
        }
    }
    return tile;
}

void AddLayer(mvt::Tile& tile, const Box& box, const std::string& name, const std::vector<Feature>& features) {
    mvt::Layer& layer = *tile.add_layers();
    layer.set_version(2);
    layer.set_name(name);
    layer.set_extent(kTileSide);
    std::map<std::string, std::uint32_t> keyIndexes;
    std::map<std::string, std::uint32_t> valueIndexes;
    for (const Feature& feature : features) {
        mvt::Feature& encoded = *layer.add_features();
        encoded.set_id(feature.id);
        encoded.set_type(feature.type);
        EncodePaths(feature, box.min, encoded);
        for (const auto& [key, value] : feature.attributes) {
            // The size of the list is the index that a new key would get. emplace keeps an
            // existing entry, so the key is added only the first time; values work the same way,
            // by their serialized bytes.
            if (keyIndexes.emplace(key, layer.keys_size()).second) layer.add_keys(key);
            if (valueIndexes.emplace(value, layer.values_size()).second) layer.add_values()->ParseFromString(value);
            encoded.add_tags(keyIndexes[key]);
            encoded.add_tags(valueIndexes[value]);
        }
    }
}

ClipPaths OutlinesWithHoles(const engine::ClipNode& root) {
    ClipPaths rings;
    for (const engine::ClipNode& outline : root.children) {
        rings.push_back(outline.contour);
        for (const engine::ClipNode& hole : outline.children) rings.push_back(hole.contour);
        // A second loop, because a reader gives each hole to the outline before it: an island
        // between two holes would take over the second one. A courtyard with a kiosk in it comes
        // out as building, courtyard, kiosk.
        for (const engine::ClipNode& hole : outline.children)
            for (ClipPath& island : OutlinesWithHoles(hole)) rings.push_back(std::move(island));
    }
    return rings;
}

}  // namespace orvane::sample_city
