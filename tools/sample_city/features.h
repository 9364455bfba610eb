/// Vector tile features on one plane: that of the tiles being made, with X east and Y south from the world's corner.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/foundation/clipping/clip_path.h"
#include "engine/mapdata/parsers/vector_tile.pb.h"

namespace orvane::sample_city {

using engine::ClipPath;
using engine::ClipPaths;
using engine::ClipPoint;

inline constexpr int kSourceZoom = 15;
inline constexpr int kCityZoom = 17;
/// The side of a tile that is made, and of one that is read, in the plane's units of about 6 cm.
inline constexpr std::int64_t kTileSide = 4096;
inline constexpr std::int64_t kSourceSide = kTileSide << (kCityZoom - kSourceZoom);

struct Box {
    ClipPoint min;
    ClipPoint max;

    static Box Around(const ClipPaths& paths);
    static Box OfTile(std::int64_t column, std::int64_t row, std::int64_t side);

    Box Grown(std::int64_t margin) const;
    /// Touching counts.
    bool Overlaps(const Box& other) const;
    bool Contains(const Box& other) const;
    ClipPaths Outline() const { return {engine::ClipRectangle(min, max)}; }
};

struct Feature {
    std::uint64_t id = 0;
    mvt::GeomType type = mvt::UNKNOWN;
    /// Each value in its wire form.
    std::map<std::string, std::string> attributes;
    /// Lines, or outlines each followed by its holes.
    ClipPaths paths;
};

/// Features by the name of their layer.
using Layers = std::map<std::string, std::vector<Feature>>;

struct SourceTile {
    /// Its features reach a little beyond this.
    Box box;
    Layers layers;
};

/// Reads a file named ZOOM-COLUMN-ROW.mvt.
SourceTile ReadSourceTile(const std::filesystem::path& file);

/// Adds a layer to the tile that covers `box`.
void AddLayer(mvt::Tile& tile, const Box& box, const std::string& name, const std::vector<Feature>& features);

/// The rings of a clipping result in the order that the format wants.
ClipPaths OutlinesWithHoles(const engine::ClipNode& root);

}  // namespace orvane::sample_city
