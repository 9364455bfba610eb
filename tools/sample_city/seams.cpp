/*
 * Repairs what the division into source tiles did to buildings and roads. Buildings that stick out
 * of their tile are gathered as pieces, grouped by how well they cover each other where their
 * tiles overlap, and each group becomes one feature. Roads stay in their tiles, but get a point
 * where they cross the border, and crossings that nearly coincide share one point. Both parts
 * allow for the small rounding differences between two tiles' versions of a shape.
 */
#include "tools/sample_city/seams.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/foundation/clipping/clipping.h"

namespace orvane::sample_city {
namespace {

using engine::ClipOperation;

/// How far beyond its tile the source keeps a building.
constexpr std::int64_t kBuildingMargin = 128;
/// Two cuts through the same edge differ by less than this.
constexpr double kRoundingError = 6;

/// What one source tile holds of a building.
struct Piece {
    Feature feature;
    Box bounds;
    Box reach;  ///< Of its tile.

    // Shrunk by one unit, because a piece that reaches the very edge of the margin was probably
    // cut there: with the edge at 128, a building that ends at 127 is whole and one that ends at
    // 128 is not.
    bool IsWhole() const { return reach.Grown(-1).Contains(bounds); }
};

// Holes are wound against their outlines, so their areas are negative and come off the sum.
double Area(const ClipPaths& rings) {
    double area = 0;
    for (const ClipPath& ring : rings) area += engine::SignedArea(ring);
    return area;
}

ClipPaths Common(const ClipPaths& a, const ClipPaths& b) {
    return engine::Clip(ClipOperation::Intersection, a, b);
}

/// Ids differ from tile to tile, so pieces are matched by what they cover of the strip that both tiles reach.
bool AreOneBuilding(const Piece& a, const Piece& b) {
    // Pieces with the same reach come from the same tile and are different buildings. The cheap
    // tests come before the clipping.
    if (a.reach.min == b.reach.min || !a.bounds.Overlaps(b.bounds) || a.feature.attributes != b.feature.attributes)
        return false;
    const ClipPaths stripOfA = Common(a.feature.paths, b.reach.Outline());
    const ClipPaths stripOfB = Common(b.feature.paths, a.reach.Outline());
    // Two halves of a building 100 deep share a strip of 256 by 100, so 25600 is compared with
    // 12800. Terraced neighbours only touch and share 0. Measuring against the larger strip keeps
    // a small building from matching a large one that covers it.
    return Area(Common(stripOfA, stripOfB)) > 0.5 * std::max(Area(stripOfA), Area(stripOfB));
}

double Distance(ClipPoint a, ClipPoint b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

/// Drops the points that only the cuts put into a wall.
void Straighten(ClipPath& ring) {
    // Going backwards, an erased point moves only those already looked at. At least a triangle is
    // left.
    for (std::size_t i = ring.size(); i-- > 0 && ring.size() > 3;) {
        const ClipPath corner{ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
        // Twice the triangle's area divided by its base is the distance of the point from the line
        // between its neighbours. A point 3 units off a base of 1000 gives 3000 < 6000 and goes.
        if (2 * std::abs(engine::SignedArea(corner)) < kRoundingError * Distance(corner.front(), corner.back()))
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

Feature Unite(const std::vector<Piece>& pieces) {
    // A piece that was never cut has the source's own outline, so it is preferred to a union.
    if (const auto whole = std::ranges::find_if(pieces, &Piece::IsWhole); whole != pieces.end()) return whole->feature;
    ClipPaths rings;
    for (const Piece& piece : pieces) rings.insert(rings.end(), piece.feature.paths.begin(), piece.feature.paths.end());
    Feature building = pieces.front().feature;
    // The pieces overlap in the strip, where the winding number is 2. NonZero keeps that filled;
    // an even-odd rule would cut it out.
    building.paths =
        OutlinesWithHoles(engine::ClipToTree(ClipOperation::Union, rings, {}, {.fill = engine::ClipFill::NonZero}));
    std::ranges::for_each(building.paths, Straighten);
    return building;
}

/// Where a segment passes through a side of the box, if it does so between its ends.
std::optional<ClipPoint> BorderCrossing(ClipPoint from, ClipPoint to, const Box& box) {
    const auto along = [&](std::int64_t side, std::int64_t start, std::int64_t end) -> std::optional<ClipPoint> {
        // Negative only if the ends lie on opposite sides, so a segment that merely touches the
        // border has no crossing.
        if ((start - side) * (end - side) >= 0) return std::nullopt;
        const double share = static_cast<double>(side - start) / static_cast<double>(end - start);
        const ClipPoint point{std::llround(std::lerp(from.X, to.X, share)),
                              std::llround(std::lerp(from.Y, to.Y, share))};
        // The side was treated as an endless line, so the point may still lie past the corner of
        // the box.
        return box.Contains({point, point}) ? std::optional(point) : std::nullopt;
    };
    for (const ClipPoint& corner : {box.min, box.max}) {
        if (const auto point = along(corner.X, from.X, to.X)) return point;
        if (const auto point = along(corner.Y, from.Y, to.Y)) return point;
    }
    return std::nullopt;
}

void PinToBorder(ClipPath& line, const Box& box, ClipPath& knownCrossings) {
    for (auto to = line.begin() + 1; to != line.end(); ++to) {
        const std::optional<ClipPoint> crossing = BorderCrossing(*(to - 1), *to, box);
        if (!crossing) continue;
        // The list is shared by all tiles, and the first crossing found at a place decides for the
        // later ones.
        auto known = std::ranges::find_if(knownCrossings,
                                          [&](ClipPoint other) { return Distance(other, *crossing) < kRoundingError; });
        if (known == knownCrossings.end()) known = knownCrossings.insert(known, *crossing);
        // insert may move the line's storage, so `to` is taken from its result. It then stands on
        // the segment's old end, and the loop goes on with the next segment.
        to = line.insert(to, *known) + 1;
    }
}

}  // namespace

std::vector<Feature> WholeBuildings(const std::vector<SourceTile>& tiles) {
    std::vector<Feature> buildings;
    std::vector<Piece> onBorders;
    for (const SourceTile& tile : tiles) {
        for (const Feature& feature : tile.layers.at("building")) {
            const Box bounds = Box::Around(feature.paths);
            // A building inside its tile is complete. One with no area inside it is left to the
            // neighbour, where it belongs.
            if (tile.box.Contains(bounds))
                buildings.push_back(feature);
            else if (Area(Common(feature.paths, tile.box.Outline())) > 0)
                onBorders.push_back({feature, bounds, tile.box.Grown(kBuildingMargin)});
        }
    }
    while (!onBorders.empty()) {
        std::vector<Piece> group{std::move(onBorders.back())};
        onBorders.pop_back();
        // The group grows during this loop, so that pieces are also found through other pieces, as
        // for a building on the corner of four tiles. An index stays valid when the vector
        // reallocates.
        for (std::size_t i = 0; i < group.size(); ++i) {
            // Moves the matches to the end of the list, from where they are copied into the group
            // and erased in one go.
            const auto matches = std::partition(onBorders.begin(), onBorders.end(),
                                                [&](const Piece& other) { return !AreOneBuilding(group[i], other); });
            group.insert(group.end(), matches, onBorders.end());
            onBorders.erase(matches, onBorders.end());
        }
        buildings.push_back(Unite(group));
    }
    return buildings;
}

void JoinRoads(std::vector<SourceTile>& tiles) {
    ClipPath crossings;
    // The tiles are changed in place. Only lines are pinned; road areas stay as they are.
    for (SourceTile& tile : tiles)
        for (Feature& road : tile.layers["road"])
            if (road.type == mvt::LINESTRING)
                for (ClipPath& line : road.paths) PinToBorder(line, tile.box, crossings);
}

}  // namespace orvane::sample_city
