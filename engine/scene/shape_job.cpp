/*
 * Turns a tile's features into shapes in two stages. The constructor selects features and copies
 * their rings; `ThreadFunction` then works on these copies and leaves the outcome in
 * `resultantShapes`. With `cutOut`, shapes are trimmed to the surrounding tiles and clipped
 * against one another; otherwise they are just pruned. Stray points are therefore dealt with in
 * the second stage for terrain, but in the first for buildings, by leaving the feature out.
 */
#include "engine/scene/shape_job.h"

#include <algorithm>

#include "engine/core/run/messages.h"
#include "engine/core/theme/terrain_subtype.h"
#include "engine/foundation/clipping/clipping.h"
#include "engine/mapdata/features/orvane_feature.h"
#include "engine/scene/shapes/terrain_shape_clipper.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

/// Metres from its tile's centre beyond which a point of a building can only be a mistake.
constexpr float kFarthestBuildingPoint = 10000;

// Tests the holes as well as the outline. The strict comparison also turns away points that are
// not finite, even when `reach` is infinite.
bool LiesWithin(const OrvaneFeature& feature, Vec2 centre, float reach) {
    const auto isNear = [&](const std::vector<Vec3>& ring) {
        return std::all_of(ring.begin(), ring.end(),
                           [&](Vec3 point) { return glm::distance(XZ(point), centre) < reach; });
    };
    const auto& holes = feature.GetWorldPoints_Holes();
    return isNear(feature.GetWorldPoints_Outline()) && std::all_of(holes.begin(), holes.end(), isNear);
}

// The outline becomes the first ring, and a copy of it goes along as the shape's original polygon.
Shape ShapeOf(const std::string& id, const OrvaneFeature& feature, float gridSize) {
    BasicPolygon outline{feature.GetWorldPoints_Outline()};
    std::vector<Path> rings;
    rings.emplace_back(outline, false);
    for (const std::vector<Vec3>& hole : feature.GetWorldPoints_Holes()) rings.emplace_back(BasicPolygon{hole}, true);
    return {std::move(rings), gridSize, id, std::move(outline)};
}

/// Terrain comes cut to its tile. Should it reach past the neighbouring tiles, it is cut there: one stray point must
/// not ask for a grid of vertices across half the world.
void CutToNeighbourhood(Shape& shape, const Rect& tileArea) {
    // Adds one tile size on every side: a tile from 0 to 100 allows -100 to 200.
    const ClipPoint min = ToClipPoint(tileArea.Min() - tileArea.Size());
    const ClipPoint max = ToClipPoint(tileArea.Max() + tileArea.Size());
    const Path neighbourhood(ClipRectangle(min, max));
    shape.DetermineHoles();
    if (std::all_of(shape.paths.begin(), shape.paths.end(),
                    [&](const Path& path) { return path.Within(neighbourhood); }))
        return;
    const ClipNode kept = ClipToTree(ClipOperation::Intersection, shape.PathsToList(), OnePath(neighbourhood.points),
                                     {.reverseSolution = true});
    // The cut replaces the rings, while `originalPoly` passes through uncut.
    shape = Shape(kept, shape.tileSize, std::move(shape.featureID), std::move(shape.originalPoly));
}

}  // namespace

GeoRenderer_PolyClipper::PopFeaturesAsShapes::PopFeaturesAsShapes(const OrvaneRenderedTile& tile, FeatureSpan features,
                                                                  float gridSize, bool cutOut)
    : tileArea_(tile.tileRectArea), gridSize_(gridSize), cutOut_(cutOut) {
    const std::string tileID = tile.GetTileID();
    for (const auto& [id, feature] : features) {
        // Features of other tiles are skipped without a warning. A null feature has to get past
        // this test, so that the next one can report it.
        if (feature && feature->ParentTileID != tileID) continue;
        if (!feature || !feature->TerrainSubtype) {
            LogWarning("CreateOrGetTerrain(): Feature '{}' is null, so returning null.", id);
        } else if (!LiesWithin(*feature, tileArea_.Center(), cutOut ? kInfinity : kFarthestBuildingPoint)) {
            // Buildings are not cut later, so one far point drops the whole feature.
            PrintMessage(fmt::format("Feature '{}' has a point nowhere near its tile, and is left out.", id),
                         ConsoleMessageType::Warning);
        } else if (feature->TerrainSubtype->Include) {
            shapes_.push_back(ShapeOf(id, *feature, gridSize));
        }
    }
}

// Moves `shapes_` out, so a job can do its work once.
bool GeoRenderer_PolyClipper::PopFeaturesAsShapes::ThreadFunction() {
    if (cutOut_) {
        // Has to come before the clipping, which works with the grid that a stray point would blow
        // up.
        for (Shape& shape : shapes_) CutToNeighbourhood(shape, tileArea_);
        resultantShapes = TerrainShapeClipper::ClipPolygonLayers(std::move(shapes_), gridSize_);
    } else {
        TerrainShapeClipper::PruneShapes(shapes_);
        resultantShapes = std::move(shapes_);
    }
    return true;
}

}  // namespace orvane::engine
