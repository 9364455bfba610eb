#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/foundation/random/roulette_wheel.h"
#include "engine/transport/graph/directed_geo_graph_3d.h"
#include "engine/transport/graph/road_feature_kind.h"

namespace orvane::engine {

class OrvaneRenderedTile;

/// The road graph of a rendered tile, which owns it.
class OrvaneTransportNetwork final : public DirectedGeoGraph3D {
public:
    /// Metres from the tile's edge within which a point is on the border.
    static constexpr float edgeThreshold = 0.15f;

    explicit OrvaneTransportNetwork(OrvaneRenderedTile& tile);

    /// Adds an arc for each pair of consecutive points, and gives the number of pairs.
    int AddArcs(std::span<const Vec3> points, const std::shared_ptr<OrvaneTransportFeature>& road);

    Border NodeOnBorder(const Node& node) const override;
    std::vector<Arc*> TryGetCloseArcs(Vec3 position, bool ignoreY) override;
    std::vector<Arc*> ArcsAcrossGap(const Node& node) const override;
    void FillEdgeNodeCache();

    /// Every road the first time, and after that the roads whose nodes have moved.
    void Draw(GroundSurface& ground);
    void RenderInScene(GroundSurface& ground);
    void ReDrawMovedRoads(GroundSurface& ground);

    void EnsureRoadsIndexed();
    void IndexRoadsByFeatureKind();
    /// The kinds that the tile has, each weighted by its number of arcs. Nothing when it has none of them.
    std::optional<RouletteWheel<std::string>> CreateRoadKindRouletteWheel(
        std::span<const RoadFeatureKind> validRoadKinds);
    Arc& GetWeightedRandomRoadArc(RouletteWheel<std::string>& wheel);

    /// The arcs by their feature's kind text, as they were when the index was built.
    tsl::ordered_map<std::string, std::vector<Arc*>> roadsByFeatureKind;

private:
    Ref<OrvaneRenderedTile> tile_;
    SimpleRNG rng_;
    float borderReach_ = edgeThreshold;
    std::optional<std::vector<Node*>> edgeNodeCache_;
    bool roadsIndexed_ = false;
    bool alreadyDrawn_ = false;
};

}  // namespace orvane::engine
