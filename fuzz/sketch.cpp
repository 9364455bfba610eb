/*
 * Turns arbitrary bytes into tile features, so that mutating bytes mutates geometry. A feature
 * begins with a byte that picks its type, layer and id; the bytes after it give its tags and then
 * its points, many of them placed relative to earlier ones. Points are remembered in the
 * coordinates of the whole row and shifted only when added to a line. Reading the same bytes for
 * two tiles therefore gives the same features, seen from different corners.
 */
#include "fuzz/sketch.h"

#include <algorithm>
#include <cstdint>

namespace orvane::fuzz {
namespace {

using namespace test;

/// In tile units. The step between two such points still fits a vector tile.
constexpr int kFarthest = 1 << 29;
constexpr int kLatticeStep = kTileExtent / 8;

// Picked by two bits, so landuse, being listed twice, comes up twice as often.
constexpr const char* kAreaLayers[] = {"earth", "landuse", "landuse", "water"};
constexpr const char* kAreaKinds[] = {"park", "wood", "pitch", "unheard_of"};
constexpr double kHeights[] = {9, 3, 25, 0, -4, 0.001, 120, 4999};

struct RoadKind {
    const char* inVectorTile;
    const char* inGeoJson;
};
constexpr RoadKind kRoadKinds[] = {{"street", "minor_road"}, {"street", "minor_road"}, {"primary", "major_road"},
                                   {"motorway", "highway"},  {"path", "path"},         {"major_rail", "rail"},
                                   {"ferry", "ferry"},       {"", "unheard_of"}};

class SketchReader {
public:
    SketchReader(std::string_view bytes, int tile) : rest_(bytes), west_(tile * kTileExtent) {}

    TileBuilder Read() {
        TileBuilder tile;
        while (!rest_.empty()) {
            // The low two bits choose the type, the next two the layer of an area, and the high
            // four the id. 193 is a building, as 193 % 4 is 1, with the id 193 / 16 - 11 = 1;
            // bytes below 192 give the id 0.
            const int kind = Byte();
            // Few ids, so that features share them. 0 asks for one of its own.
            const int id = std::max(kind / 16 - 11, 0);
            if (kind % 4 == 0) {
                // The tags are read in a statement of their own, because the order in which
                // function arguments are evaluated is unspecified and both calls consume bytes.
                TileTags tags = AreaTags();
                tile.Polygon(kAreaLayers[kind / 4 % 4], Rings(), std::move(tags), id);
            } else if (kind % 4 == 1) {
                TileTags tags = BuildingTags();
                tile.Polygon("buildings", Rings(), std::move(tags), id);
            } else {
                TileTags tags = RoadTags();
                tile.Line("roads", Line(1 + Byte() % 8), std::move(tags), id);
            }
        }
        return tile;
    }

private:
    /// 0 once the bytes have run out.
    int Byte() {
        if (rest_.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }

    TileTags AreaTags() {
        const char* kind = kAreaKinds[Byte() % 4];
        return {{"class", kind}, {"kind", kind}};
    }

    TileTags BuildingTags() {
        const int bits = Byte();
        TileTags tags;
        // The low three bits choose the height that bit 3 turns on. The root_id of a part comes
        // from the top two bits and is 1 to 4, the same range as the ids that features share.
        if (bits & 8) tags.insert(tags.end(), {{"height", kHeights[bits % 8]}, {"extrude", "true"}});
        if (bits & 16) tags.emplace_back("min_height", kHeights[Byte() % 8]);
        if (bits & 32) tags.insert(tags.end(), {{"type", "building:part"}, {"root_id", 1 + bits / 64}});
        return tags;
    }

    TileTags RoadTags() {
        const int bits = Byte();
        const RoadKind kind = kRoadKinds[bits % 8];
        TileTags tags{{"class", kind.inVectorTile}, {"kind", kind.inGeoJson}};
        // A bridge leaves bit 5 free, while a tunnel needs it clear. Both cannot hold, since a
        // remainder of 2 by 8 is also 2 by 4.
        if (bits / 8 % 4 == 1) tags.insert(tags.end(), {{"structure", "bridge"}, {"is_bridge", true}});
        if (bits / 8 % 8 == 2) tags.insert(tags.end(), {{"structure", "tunnel"}, {"is_tunnel", true}});
        if (bits & 64) tags.emplace_back("oneway", "true");
        return tags;
    }

    std::vector<TileLine> Rings() {
        std::vector<TileLine> rings;
        for (bool more = true; more;) {
            // The low four bits give 1 to 16 points, unless bit 4 asks for a box between two
            // corners. Bit 5 reverses the ring, and both top bits together ask for another.
            // Exhausted input reads as 0, which ends the loop.
            const int bits = Byte();
            TileLine ring = Line(bits & 16 ? 2 : 1 + bits % 16);
            if (bits & 16) ring = Box(ring[0].x, ring[0].y, ring[1].x, ring[1].y);
            rings.push_back(bits & 32 ? Reversed(ring) : ring);
            more = bits / 64 == 3;
        }
        return rings;
    }

    TileLine Line(int points) {
        TileLine line;
        for (int i = 0; i < points; ++i) {
            const TileSpot spot = NextSpot();
            // Stored before the next point is chosen, which may build on it. The clamp also keeps
            // the sums in NextSpot within an int.
            spots_.push_back({std::clamp(spot.x, -kFarthest, kFarthest), std::clamp(spot.y, -kFarthest, kFarthest)});
            line.push_back({spots_.back().x - west_, spots_.back().y});
        }
        return line;
    }

    TileSpot NextSpot() {
        const int how = Byte();
        const int where = Byte();
        const int size = how / 8;
        const int x = where % 16;
        const int y = where / 16;
        // The list starts out with the centre of the first tile, so back() and the remainders
        // below are valid for the first point as well.
        const TileSpot last = spots_.back();
        const TileSpot earlier = spots_[where % spots_.size()];
        const TileSpot later = spots_[(where + 1) % spots_.size()];
        const auto stepped = [&](int unit) { return TileSpot{last.x + (x - 8) * unit, last.y + (y - 8) * unit}; };
        switch (how % 8) {
            // x runs to 15 and so on into the next tile, while y stays between 0 and 8, from
            // border to border.
            case 0: return {x * kLatticeStep, y % 9 * kLatticeStep};
            case 1: return {x * kLatticeStep / 2 + size, y * kLatticeStep / 2 + size};
            case 2: return stepped(1);
            case 3: return stepped(4 + size * 4);
            case 4: return size % 2 ? TileSpot{earlier.x, last.y} : TileSpot{last.x, earlier.y};
            case 5: return earlier;
            case 6: return {(earlier.x + later.x) / 2, (earlier.y + later.y) / 2};
            // Sizes from 24 on grow by powers of two: 24 gives a unit of 8 << 2 = 32, and 31 gives
            // 8 << 20 = 8388608.
            default: return stepped(size < 24 ? 8 * size : 8 << (size - 23) * 5 / 2);
        }
    }

    std::string_view rest_;
    int west_;
    /// Every point so far, from the first tile's corner.
    std::vector<TileSpot> spots_{{kTileExtent / 2, kTileExtent / 2}};
};

}  // namespace

TileBuilder ReadSketch(std::string_view bytes, int tile) {
    return SketchReader(bytes, tile).Read();
}

}  // namespace orvane::fuzz
