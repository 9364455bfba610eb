/*
 * Builds the strips, junction fans and bridge supports for one layer of arcs at a time and hands
 * them back as mesh groups. Laying an arc first asks both end nodes for corner points, and the
 * first such question to a node lays its fans and caches the corners of all its arcs. The strip is
 * then stretched between those corners, recorded for vehicles, cut back where other roads cover
 * it, and added to a constructor. The clip layer, the corner cache and the mesh counts live on
 * from call to call, while the constructors belong to one layer, so layers must come in order of
 * precedence.
 */
#include "engine/transport/mesh/road_layer_triangulator.h"

#include <algorithm>
#include <utility>

#include "engine/mapdata/features/orvane_transport_feature.h"
#include "engine/scene/meshes/mesh_generator.h"
#include "engine/transport/graph/directed_geo_graph_3d.h"
#include "engine/transport/ground/plan_geometry.h"
#include "engine/transport/ground/terrain_mesh_modifier.h"

namespace orvane::engine {
namespace {

// Strips have no suffix, so the strips, fans and bridge supports of one mesh identifier collect in
// separate constructors and become separate mesh groups.
constexpr std::string_view kIntersectionsSuffix = "_intersections";
constexpr std::string_view kBridgeSupportSuffix = "_BridgeSupport";
/// Under the mesh layers of the same subtype, and still over the next subtype.
constexpr float kRoundEndSinkMetres = 0.008f;

// The corner itself is appended as the last vertex, so the strip ends exactly on the point that
// the node handed out.
std::vector<Vec2> EdgeLine(Vec2 from, Vec2 to, float spacing) {
    std::vector<Vec2> line = MeshGenerator::GetSpacedVerts(from, to, spacing);
    line.push_back(to);
    return line;
}

/// In order of first appearance.
std::vector<std::vector<Arc*>> GroupByMesh(const std::vector<Arc*>& arcs) {
    std::vector<std::vector<Arc*>> groups;
    for (Arc* arc : arcs) {
        const auto group = std::ranges::find_if(
            groups, [&](const auto& members) { return members.front()->MeshIdentifier() == arc->MeshIdentifier(); });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(arc);
    }
    return groups;
}

/// Lets vehicles on the arc find their height on the section.
void RecordSurface(const RoadSection& section, Arc& arc) {
    for (std::size_t i = 0; i < section.tris.size(); i += 3)
        arc.PushTriangleData(section.verts[section.tris[i]], section.verts[section.tris[i + 1]],
                             section.verts[section.tris[i + 2]]);
}

// The outline is one ring: along `l1`, then back along `l2`. With `l1` = a, b and `l2` = c, d it
// runs a, b, d, c; taking `l2` forwards would make the ring cross itself.
RoadSection ClipAndTriangulate(const ArcPaver& paver, std::span<const Vec2> l1, std::span<const Vec2> l2,
                               const ClipPaths& cover) {
    std::vector<Vec2> outline(l1.begin(), l1.end());
    outline.insert(outline.end(), l2.rbegin(), l2.rend());
    return paver.TriangulateClipped(RoadClipLayer::Uncovered(outline, cover), l1, l2);
}

float DeckThickness(const Arc& arc) {
    return arc.RoadInfo()->CalcTopElevationMeters();
}

}  // namespace

// The clip layer must advance before the first arc is laid, because nodes met from here on store
// its index to tell this layer from earlier ones. Clearing the constructors keeps the sections of
// the last layer from being dealt out again.
std::vector<OrvaneMeshGroup> RoadLayerTriangulator::TriangulateArcs(std::span<Arc* const> layerArcs) {
    clipLayer_.NextLayer();
    constructors_.clear();
    for (Arc* arc : layerArcs) LayArc(*arc);

    std::vector<OrvaneMeshGroup> groups;
    for (RoadMeshConstructor& constructor : constructors_) {
        // The supports hang below the deck, so they take no part in shaping the terrain.
        if (options_.adjustTerrainHeights && !constructor.isBridgeSupport)
            TerrainMeshModifier::AdjustTerrainBelow(ground_, constructor, options_.highAccuracyTerrainAdjustment);
        groups.push_back(Finish(constructor));
    }
    return groups;
}

// Both lines run from `LeftNode` to `RightNode`, `l1` on the left and `l2` on the right. Fetching
// the ends may lay the fans of either node first, so these are already in the clip layer when the
// strip asks what covers it.
void RoadLayerTriangulator::LayArc(Arc& arc) {
    // Seen from the far end, left and right change places.
    const RoadEnd start = GetConnectingPoints(*arc.LeftNode, arc);
    const RoadEnd end = GetConnectingPoints(*arc.RightNode, arc);
    const std::vector<Vec2> l1 = EdgeLine(start.left, end.right, options_.tileSize / 2);
    const std::vector<Vec2> l2 = EdgeLine(start.right, end.left, options_.tileSize / 2);

    // Vehicles get the whole strip: they drive on where it gives way to another road.
    const ArcPaver paver{arc, ground_, options_.tileSize};
    const RoadSection strip = paver.TriangulateTwoLines(l1, l2);
    RecordSurface(strip, arc);

    ClipPaths cover;
    // Bridges and tunnels stay out of clipping both ways: they keep their whole surface, and they
    // are not pushed, so they cut nothing from the roads above or below them.
    if (options_.enableRoadClipping && !arc.IsBridge() && !arc.IsTunnel()) {
        // The cover is fetched before the strip is pushed, so the strip can't turn up in its own
        // cover.
        cover = CoverOver(arc, l1, l2, start.laidByEarlierLayer || end.laidByEarlierLayer);
        // The whole strip, since what is cut from it is covered anyway, and four points clip faster than its pieces.
        clipLayer_.PushTwoLinePoly(l1, l2, arc.SubtypeOrder());
    }
    if (cover.empty())
        ConstructorFor(arc).AddSection(strip);
    else
        ConstructorFor(arc).AddSection(ClipAndTriangulate(paver, l1, l2, cover));
    if (arc.IsBridge()) TriangulateBridge(paver, l1, l2);
}

// An empty result tells `LayArc` to use the strip as it is. The compiled layers are added only at
// a node whose corners an earlier layer made, and are asked for just around the strip's four
// corners.
ClipPaths RoadLayerTriangulator::CoverOver(const Arc& arc, Line l1, Line l2, bool joinsEarlierLayer) const {
    const std::array quad = RoadClipLayer::QuadBetween(l1, l2);
    ClipPaths cover = clipLayer_.CoplanarOverlaps(quad, arc.SubtypeOrder());
    if (joinsEarlierLayer)
        for (ClipPath& ring : clipLayer_.GetCompiledLayer(RectAround(quad))) cover.push_back(std::move(ring));
    return cover;
}

void RoadLayerTriangulator::TriangulateBridge(const ArcPaver& paver, Line l1, Line l2) {
    RoadMeshConstructor& support = ConstructorFor(paver.arc, kBridgeSupportSuffix);
    support.isBridgeSupport = true;
    support.shadowCastingMode = true;

    // Negative, so it works as a drop. With a thickness of 2 the slab lies at -2, once facing up
    // and once facing down.
    const float down = -DeckThickness(paver.arc);
    support.AddSection(paver.TriangulateTwoLines(l1, l2, {.yOffset = down}));
    support.AddSection(paver.TriangulateTwoLines(l1, l2, {.yOffset = down, .flipFaces = true}));
    // A wall uses the same line twice: the first copy stays at the road's surface and the second
    // drops by `down`. Walls face left of their line, which is outwards for `l1`, so only the one
    // along `l2` is flipped.
    support.AddSection(paver.TriangulateTwoLines(l1, l1, {.yDiff = down}));
    support.AddSection(paver.TriangulateTwoLines(l2, l2, {.yDiff = down, .flipFaces = true}));
}

// The first visit lays the fans for every mesh at the node, including those of arcs whose own
// layer comes later. Later visits only read the corners, so no fan is laid twice. If the node was
// first met at layer index 0 and is read again at index 2, the arc counts as joining an earlier
// layer. An arc that the node doesn't list has no entry and ends in the exception.
RoadLayerTriangulator::RoadEnd RoadLayerTriangulator::GetConnectingPoints(const Node& node, const Arc& arc) {
    const auto [entry, isNew] = pointCaches_.try_emplace(&node);
    NodePointCache& cache = entry->second;
    if (isNew) {
        cache.layerIndex = clipLayer_.LayerIndex();
        for (std::vector<Arc*>& arcs : GroupByMesh(node.referencingArcs)) LayJunction(node, std::move(arcs), cache);
    }

    for (const auto& [listed, corners] : cache.pointCache)
        if (listed == &arc) return {corners.p1, corners.p2, cache.layerIndex < clipLayer_.LayerIndex()};
    throw InconsistentRoadGraph(isNew ? "Unexpected Error in cache while triangulating road"
                                      : "Unexpected Error in cache while triangulating road. An arc references a node "
                                        "that doesn't back reference that arc, this may be due to a duplicate node.");
}

void RoadLayerTriangulator::LayJunction(const Node& node, std::vector<Arc*> arcsOfOneMesh, NodePointCache& cache) {
    const Arc& firstArc = *arcsOfOneMesh.front();
    RoadMeshConstructor& fans = ConstructorFor(firstArc, kIntersectionsSuffix);
    // The exchange returns the old flag, so the record is copied only when the first junction
    // reaches this constructor, and later ones share that copy.
    if (!std::exchange(fans.isIntersections, true) && fans.RoadInfo) {
        // The fans serve every road that meets there, so they get a record of their own: the first road keeps its id,
        // and with it the names of its decoration and the seed of its bridge's depth.
        fans.RoadInfo = std::make_shared<OrvaneTransportFeature>(*fans.RoadInfo);
        fans.RoadInfo->FeatureID = "(multiple features)";
    }

    const std::vector<Arc*> arcs = SortNeighbours(node, std::move(arcsOfOneMesh));
    const auto seam = arcs.size() == 1 ? JoinLoneEnd(node, firstArc, fans) : std::nullopt;
    // A square end or a plain joint of two arcs has two corners and encloses no area, so it gets
    // no fan.
    const std::vector<Vec2> corners = seam ? *seam : GetSurroundingPoints(arcs, node, firstArc.ArcWidth);
    if (corners.size() > 2) LayFans(node, firstArc, corners, fans);
    // Point i lies clockwise of arc i, which is its right side seen from the node, and the point
    // before it is its left. With three arcs, arc 0 takes corners 2 and 0, and arc 1 takes 0 and
    // 1. A lone arc has its right corner first, so the same wrap gives it corner 1 as left and 0
    // as right.
    for (std::size_t i = 0; i < arcs.size(); ++i)
        cache.pointCache.emplace_back(arcs[i], PairVector2{corners[(i > 0 ? i : corners.size()) - 1], corners[i]});
}

// Without a seam the caller falls back to square corners. That alone is enough where the road
// really stops; where it goes on in several arcs, doubles back or crosses a border with no
// matching arc, a round end is added here to fill the gap.
std::optional<std::vector<Vec2>> RoadLayerTriangulator::JoinLoneEnd(const Node& node, const Arc& arc,
                                                                    RoadMeshConstructor& fans) const {
    std::vector<Arc*> onward = node.AllArcsFromXZ();
    std::erase_if(onward,
                  [&](const Arc* other) { return other == &arc || !DirectedGeoGraph3D::ArcsAreSimilar(*other, arc); });
    // On a border the road goes on, even where the two tiles' data disagree too much to say how.
    if (onward.empty() && !node.network->NodeOnBorder(node).neighbour) return std::nullopt;

    auto seam = onward.size() == 1 ? GetSeamPoints(arc, node, *onward.front()) : std::nullopt;
    if (!seam) {
        const float height = arc.Offset() + node.WorldPos.y - kRoundEndSinkMetres;
        fans.AddSection(TriangulateIntersection(GetRoundEnd(arc, node), ground_, height, false));
    }
    return seam;
}

void RoadLayerTriangulator::LayFans(const Node& node, const Arc& firstArc, std::span<const Vec2> corners,
                                    RoadMeshConstructor& fans) {
    const float height = firstArc.Offset() + node.WorldPos.y;
    const RoadSection fan = TriangulateIntersection(corners, ground_, height, false);
    // Each arc at the node gets the fan, not only those of this mesh, since vehicles cross it from
    // any of them. It is recorded whole, before clipping, for the same reason as the strips.
    for (Arc* arc : node.referencingArcs) RecordSurface(fan, *arc);

    // A junction on a bridge or in a tunnel must cut no hole in the street that passes it.
    ClipPaths cover;
    if (options_.enableRoadClipping && !node.IsOffGround()) {
        cover = clipLayer_.CoplanarOverlaps(corners, firstArc.SubtypeOrder());
        clipLayer_.PushPoly(corners, firstArc.SubtypeOrder());
    }
    if (cover.empty())
        fans.AddSection(fan);
    else
        fans.AddSection(
            TriangulateClippedIntersection(RoadClipLayer::Uncovered(corners, cover), corners, ground_, height));

    if (!node.isBridge) return;
    fans.shadowCastingMode = true;
    // Facing down, this closes the junction from below. A fan at height 6 over a deck 1.5 thick
    // gets its underside at 4.5.
    const float underside = height - DeckThickness(*node.referencingArcs.front());
    fans.AddSection(TriangulateIntersection(corners, ground_, underside, true));
}

RoadMeshConstructor& RoadLayerTriangulator::ConstructorFor(const Arc& arc, std::string_view suffix) {
    const std::string& identifier = arc.MeshIdentifier();
    // Compares the name in two parts to avoid building a string for each lookup. The rest must
    // equal the suffix exactly: an empty suffix doesn't match a name that goes on with
    // "_intersections".
    for (RoadMeshConstructor& constructor : constructors_)
        if (constructor.name.starts_with(identifier) &&
            std::string_view(constructor.name).substr(identifier.size()) == suffix)
            return constructor;

    // A deque keeps its elements in place when it grows at the end, so references returned earlier
    // stay valid. The record is that of the first arc to ask.
    RoadMeshConstructor& constructor = constructors_.emplace_back();
    constructor.name = identifier + std::string(suffix);
    constructor.RoadInfo = arc.RoadInfo();
    return constructor;
}

std::vector<std::shared_ptr<Mesh>> RoadLayerTriangulator::GetMeshesFromRoadMeshConstructor(
    RoadMeshConstructor& constructor) {
    std::vector<std::shared_ptr<Mesh>> meshes;
    while (constructor.HasNextMeshSection()) meshes.push_back(constructor.GetNextMaxMesh());
    return meshes;
}

OrvaneMeshGroup RoadLayerTriangulator::Finish(RoadMeshConstructor& constructor) {
    OrvaneMeshGroup group{.RoadInfo = constructor.RoadInfo,
                          .rootName = constructor.name,
                          .intersections = constructor.isIntersections,
                          .isBridgeSides = constructor.isBridgeSupport,
                          .shadowCastingMode = constructor.shadowCastingMode};
    // A new name starts at 0. The count is lent to the constructor and taken back after dealing,
    // so if one layer made meshes _0 and _1, the next layer with the same name starts at _2.
    int& made = meshesMade_[constructor.name];
    constructor.consumedMeshes = made;
    group.meshes = GetMeshesFromRoadMeshConstructor(constructor);
    made = constructor.consumedMeshes;
    return group;
}

}  // namespace orvane::engine
