/// Map tiles for fixtures, in both vector formats:
///
///     TileBuilder tile;
///     tile.Polygon("buildings", {Box(100, 100, 400, 300)}, {{"height", 12}});
///     tile.Line("roads", {{0, 2048}, {4096, 2048}}, {{"class", "street"}, {"kind", "minor_road"}});
///     server.Serve(path, tile.VectorTile());
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orvane::test {

/// The side of a tile in the units of its features: x runs east from the north-western corner, and y south.
inline constexpr int kTileExtent = 4096;

struct TileSpot {
    int x;
    int y;
};

/// A ring does not repeat its first point.
using TileLine = std::vector<TileSpot>;
using TileTags = std::vector<std::pair<std::string, std::variant<int, double, bool, std::string>>>;

/// A ring that runs clockwise on a map, as an outline does in a vector tile.
TileLine Box(int west, int north, int east, int south);
TileLine Reversed(TileLine line);

/// Layers go by their terrain type: "earth", "landuse", "water", "buildings" or "roads".
class TileBuilder {
public:
    /// A ring wound like the first is another outline; one wound the other way is a hole of the outline before it.
    /// An id of 0 becomes one that no other feature of this tile has; give ids where tiles must not share them.
    TileBuilder& Polygon(std::string layer, std::vector<TileLine> rings, TileTags tags = {}, std::uint64_t id = 0);
    TileBuilder& Line(std::string layer, TileLine line, TileTags tags = {}, std::uint64_t id = 0);

    /// The bytes of a Mapbox Streets tile.
    std::string VectorTile() const;

    /// The text of a Mapzen tile. Rings are wound the other way round, as GeoJSON has them. Unless the tile has earth
    /// of its own, a square of it comes last.
    std::string GeoJson(int column, int row, int zoom = 17) const;

    struct Feature {
        std::string layer;
        bool isPolygon;
        std::vector<TileLine> lines;
        TileTags tags;
        std::uint64_t id;
    };

private:
    std::vector<Feature> features_;
};

}  // namespace orvane::test
