#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/orvane_behaviour.h"
#include "engine/foundation/random/simple_rng.h"
#include "engine/transport/graph/road_feature_kind.h"
#include "platform/world/event.h"

namespace orvane::engine {

class Arc;
class GroundTransport;
class OrvaneRenderedTile;
class Vehicle;

/// One group of vehicles to place.
struct VehicleMetaData {
    /// Templates; each vehicle copies one at random.
    std::vector<Ref<SceneObject>> vehicles;
    /// Counts towards the total, and is also the most of this group on one tile.
    int numberOfInstances = 0;
    /// The kinds of road that they start on and keep to.
    std::vector<RoadFeatureKind> TraversableRoadTypes;

    void ListFields(Fields& fields);
};

/// Spreads vehicles over the tiles when a run ends, and keeps those whose tile is gone until another is rendered.
class TransSimManager final : public OrvaneBehaviour {
public:
    static constexpr std::string_view SCENEOBJECT_NAME_TRANSPORT_GROUND_PARENT = "Orvane_GroundTransport";

    /// The scene's manager, or null.
    static TransSimManager* Instance();
    /// Picks models and colours. Null until a run has begun.
    static SimpleRNG* RNG();

    void ListFields(Fields& fields) override;
    void Init(Orvane& orvane) override;

    void OnOrvaneRenderComplete();
    void OnOrvaneClearScene() { ClearAll(); }
    void OnNewTileLoadComplete(OrvaneRenderedTile& tile);

    /// Destroys every vehicle, the waiting ones included.
    void ClearAll();
    void ClearSceneObjectsGroundTransport();
    /// Places the tile's share of the total, and gives how many that was.
    int PopulateGroundTransport(OrvaneRenderedTile& tile, int totalTilesCount, int thisTileCount);

    void PoolVehicle(Vehicle* vehicle);
    void NotifyOutOfBounds(Vehicle* /*vehicle*/) {}
    void RefreshAllWaypoints();

    /// The vehicles placed since the last clearing.
    const std::vector<Ref<GroundTransport>>& GroundTransportInstances() const { return groundTransportInstances_; }
    int TotalNumberOfVehiclesToPlace() const;
    std::size_t PooledCount() const { return vehiclePool_.size(); }

    bool doSimulateVehicles = true;
    int RandomSeed = 0;
    std::vector<VehicleMetaData> groundVehiclesToPlace;

    /// Raised for each new vehicle, once it stands on its road.
    Event<GroundTransport&> VehiclePlacedE;

private:
    SceneObject& NewVehicleParent(OrvaneRenderedTile& tile);
    int ShareOfTile(int totalTilesCount, int thisTileCount) const;
    void Place(const SceneObject& model, Arc& arc, const VehicleMetaData& entry, SceneObject& parent);

    std::vector<Ref<GroundTransport>> groundTransportInstances_;
    /// One for each populated tile.
    std::vector<Ref<SceneObject>> vehicleParents_;
    std::deque<Ref<SceneObject>> vehiclePool_;
};

}  // namespace orvane::engine
