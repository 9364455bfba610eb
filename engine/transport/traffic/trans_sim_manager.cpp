/*
 * Fills the map with vehicles once it has rendered, and reuses parked ones on tiles that load
 * afterwards. `Init` seeds the generator and subscribes to the engine's events; the render event
 * then clears the last run and gives each tile with a road network its share. Vehicles handed to
 * `PoolVehicle` wait in a queue until a new tile has roads of their kinds. The current manager and
 * the generator sit in a shared service, where the static accessors find them.
 */
#include "engine/transport/traffic/trans_sim_manager.h"

#include "engine/core/asset_pool.h"
#include "engine/core/orvane.h"
#include "engine/foundation/notification_manager.h"
#include "engine/scene/geo_renderer.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "engine/transport/graph/orvane_transport_network.h"
#include "engine/transport/traffic/ground_transport.h"
#include "platform/data/fields.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

constexpr int kMostArcDraws = 100;
/// A larger pool gives only half of its vehicles to one tile.
constexpr std::size_t kSmallPool = 20;

// Only the manager held here places vehicles.
struct TrafficSlots {
    Ref<TransSimManager> manager;
    std::optional<SimpleRNG> rng;
};

/// An arc that leads somewhere, if one turns up in time.
Arc& DrawConnectedArc(OrvaneTransportNetwork& network, RouletteWheel<std::string>& wheel) {
    for (int draws = 1;; ++draws) {
        Arc& arc = network.GetWeightedRandomRoadArc(wheel);
        // Each end of an arc lists the arc itself, so one that stands alone scores 1 + 1 = 2, and
        // a higher sum means another arc joins it. The hundredth draw is returned whatever it
        // scores, so a map of loose roads can't hold the loop forever.
        const bool isConnected = arc.LeftNode->referencingArcs.size() + arc.RightNode->referencingArcs.size() > 2;
        if (isConnected || draws == kMostArcDraws) return arc;
    }
}

}  // namespace

void VehicleMetaData::ListFields(Fields& fields) {
    fields("vehicles", vehicles);
    fields("numberOfInstances", numberOfInstances);
    fields("TraversableRoadTypes", TraversableRoadTypes);
}

TransSimManager* TransSimManager::Instance() {
    Ref<TransSimManager>& manager = Service<TrafficSlots>().manager;
    // Searches the scene only while no manager is held, and keeps the first one found.
    if (!manager) {
        const std::vector<TransSimManager*> found = FindComponents<TransSimManager>();
        if (!found.empty()) manager = found.front();
    }
    return manager.Get();
}

SimpleRNG* TransSimManager::RNG() {
    std::optional<SimpleRNG>& rng = Service<TrafficSlots>().rng;
    return rng ? &*rng : nullptr;
}

void TransSimManager::ListFields(Fields& fields) {
    fields("doSimulateVehicles", doSimulateVehicles);
    fields("RandomSeed", RandomSeed);
    fields("groundVehiclesToPlace", groundVehiclesToPlace);
}

// Reseeding here makes each run start the same random sequence. A manager that is already
// registered stays in charge, and a second one still subscribes but does nothing when the render
// event comes.
void TransSimManager::Init(Orvane& orvane) {
    OrvaneBehaviour::Init(orvane);
    TrafficSlots& slots = Service<TrafficSlots>();
    slots.rng.emplace(RandomSeed);
    if (!slots.manager) slots.manager = this;

    // Every run calls this, and one subscription must serve them all.
    orvane.onClearOrvaneDependantSceneObjectsE.Unsubscribe(*this);
    orvane.onClearOrvaneDependantSceneObjectsE.Subscribe(*this, [this] { OnOrvaneClearScene(); });
    orvane.onMapRenderCompleteE.Unsubscribe(*this);
    orvane.onMapRenderCompleteE.Subscribe(*this, [this] { OnOrvaneRenderComplete(); });
}

int TransSimManager::TotalNumberOfVehiclesToPlace() const {
    int total = 0;
    for (const VehicleMetaData& entry : groundVehiclesToPlace) total += entry.numberOfInstances;
    return total;
}

void TransSimManager::OnOrvaneRenderComplete() {
    if (Instance() != this || !doSimulateVehicles) return;
    Event<OrvaneRenderedTile&>& tileRendered = NotificationManager::Instance().TileRendererdE;
    // As in `Init`, removing the old subscription first keeps it to one however many renders
    // complete.
    tileRendered.Unsubscribe(*this);
    tileRendered.Subscribe(*this, [this](OrvaneRenderedTile& tile) { OnNewTileLoadComplete(tile); });

    ClearSceneObjectsGroundTransport();
    const std::vector<Ref<OrvaneRenderedTile>> tiles = OrvaneRenderedTile::LoadedTiles();
    int populated = 0;
    for (const Ref<OrvaneRenderedTile>& tile : tiles)
        if (tile->transportNetwork) PopulateGroundTransport(*tile, static_cast<int>(tiles.size()), populated++);
}

void TransSimManager::ClearAll() {
    // The exchange empties the pool before anything is destroyed, so the loop walks its own copy.
    // An entry whose object is already gone is skipped.
    for (const Ref<SceneObject>& waiting : std::exchange(vehiclePool_, {}))
        if (waiting) DestroyImmediate(*waiting);
    ClearSceneObjectsGroundTransport();
}

void TransSimManager::ClearSceneObjectsGroundTransport() {
    const Orvane& engine = Orvane::Instance();
    // One that an earlier manager left behind.
    if (vehicleParents_.empty()) engine.DestroyObjectImmediate(FindObject(SCENEOBJECT_NAME_TRANSPORT_GROUND_PARENT));
    // Vehicles are created as children of these parents, so only the parents are destroyed here
    // and the instance list is just emptied.
    for (const Ref<SceneObject>& parent : std::exchange(vehicleParents_, {}))
        engine.DestroyObjectImmediate(parent.Get());
    groundTransportInstances_.clear();
}

int TransSimManager::PopulateGroundTransport(OrvaneRenderedTile& tile, int totalTilesCount, int thisTileCount) {
    if (!tile.transportNetwork) {
        LogWarning("TransSimManager's transNetwork object is null. No vehicles will be placed.");
        return 0;
    }
    if (groundVehiclesToPlace.empty()) {
        LogWarning("TransSimManager requires at least one car prefab (on inspector) to populate the map with.");
        return 0;
    }
    // Made before anything is placed, so even a tile whose share is 0 has a parent.
    // `OnNewTileLoadComplete` takes the presence of parents as the sign that a run has begun.
    SceneObject& parent = NewVehicleParent(tile);
    const int share = ShareOfTile(totalTilesCount, thisTileCount);
    std::optional<SimpleRNG>& rng = Service<TrafficSlots>().rng;
    // Covers a call that comes before `Init` has seeded the generator.
    if (!rng) rng.emplace(RandomSeed);

    int placed = 0;
    for (const VehicleMetaData& entry : groundVehiclesToPlace) {
        auto wheel = tile.transportNetwork->CreateRoadKindRouletteWheel(entry.TraversableRoadTypes);
        if (!wheel || entry.vehicles.empty()) continue;
        // `placed` runs on across the entries, so earlier ones fill the share first: with a share
        // of 5 and entries of 3 and 4 vehicles, the tile gets 3 of the first and 2 of the second.
        // An entry without vehicles or matching roads was skipped above and uses up nothing.
        for (int ofEntry = 0; placed < share && ofEntry < entry.numberOfInstances; ++ofEntry, ++placed) {
            Arc& arc = DrawConnectedArc(*tile.transportNetwork, *wheel);
            const Ref<SceneObject>& model = entry.vehicles[rng->Range(0, static_cast<int>(entry.vehicles.size()) - 1)];
            if (!model) {
                PrintMessage("The TransSimManager contains empty prefab slots. Please check and re-run.",
                             ConsoleMessageType::Error);
                return 0;
            }
            Place(*model, arc, entry, parent);
        }
    }
    return placed;
}

SceneObject& TransSimManager::NewVehicleParent(OrvaneRenderedTile& tile) {
    const auto& renderer = Orvane::Instance().geoRenderer;
    SceneObject& parent = SceneObject::Create(std::string(SCENEOBJECT_NAME_TRANSPORT_GROUND_PARENT),
                                              renderer ? renderer->parent_OrvaneWorld.Get() : nullptr);
    parent.SetPosition(tile.Object().Position());
    tile.parent_TransportNetwork = parent;
    vehicleParents_.emplace_back(parent);
    return parent;
}

// With 10 vehicles and 4 tiles, each tile starts from 10 / 4 = 2 and gets one more when the draw
// is at most 0.5; tile 3, the last, also takes the remainder of 2. The draw uses the global
// generator, not the seeded one. At least one tile is assumed, which keeps the division off zero.
int TransSimManager::ShareOfTile(int totalTilesCount, int thisTileCount) const {
    const int total = TotalNumberOfVehiclesToPlace();
    const int tiles = std::max(totalTilesCount, 1);
    const float fraction = static_cast<float>(total % tiles) / static_cast<float>(tiles);
    const bool roundsUp = SimpleRNG::Instance().Range(0.0f, 1.0f) <= fraction;
    return total / tiles + (roundsUp ? 1 : 0) + (thisTileCount == tiles - 1 ? total % tiles : 0);
}

void TransSimManager::Place(const SceneObject& model, Arc& arc, const VehicleMetaData& entry, SceneObject& parent) {
    SceneObject& copy = Instantiate(model, arc.LeftNode->WorldPos, model.Rotation(), &parent);
    auto& vehicle = copy.GetOrAddComponent<GroundTransport>();
    // The vehicle is initialised before the event is raised, so listeners receive one that already
    // has its arc.
    vehicle.Init(arc, *arc.LeftNode, *arc.RightNode, entry.TraversableRoadTypes);
    groundTransportInstances_.emplace_back(vehicle);
    VehiclePlacedE.Raise(vehicle);
}

void TransSimManager::OnNewTileLoadComplete(OrvaneRenderedTile& tile) {
    if (!tile.transportNetwork || vehicleParents_.empty()) return;
    // Entries whose objects are gone must leave first, since the loop below dereferences each one
    // it takes.
    std::erase_if(vehiclePool_, [](const Ref<SceneObject>& waiting) { return !waiting; });

    const std::size_t waiting = vehiclePool_.size();
    // The number of tries is fixed before the loop, so a vehicle put back at the end of the queue
    // isn't tried again for this tile. With 15 waiting all 15 are tried, with 30 only 15, which
    // leaves some for the next tiles.
    for (std::size_t left = waiting < kSmallPool ? waiting : waiting / 2; left > 0; --left) {
        SceneObject& object = *vehiclePool_.front();
        vehiclePool_.pop_front();
        auto* vehicle = object.GetComponent<Vehicle>();
        if (!vehicle) {
            AssetPoolManager::Instance().Destroy(object);
        } else if (auto wheel = tile.transportNetwork->CreateRoadKindRouletteWheel(vehicle->TraversableRoadTypes)) {
            Arc& arc = tile.transportNetwork->GetWeightedRandomRoadArc(*wheel);
            // Undoes the deactivation in `PoolVehicle` before the vehicle gets its new arc.
            object.SetActive(true);
            vehicle->Init(arc, *arc.LeftNode, *arc.RightNode, vehicle->TraversableRoadTypes);
        } else {
            // No road here suits this vehicle, so it goes to the back and waits for another tile.
            vehiclePool_.emplace_back(object);
        }
    }
}

void TransSimManager::PoolVehicle(Vehicle* vehicle) {
    if (!vehicle) return;
    SceneObject& object = vehicle->Object();
    object.SetActive(false);
    // An object queued twice could be placed on a second tile while it is already driving on the
    // first.
    if (std::find(vehiclePool_.begin(), vehiclePool_.end(), &object) == vehiclePool_.end())
        vehiclePool_.emplace_back(object);
}

void TransSimManager::RefreshAllWaypoints() {
    LogWarning("Refreshing {} waypoints", groundTransportInstances_.size());
    // Destroyed vehicles stay in the list as empty references until the next clearing, so they are
    // skipped here, though the logged count includes them.
    for (const Ref<GroundTransport>& vehicle : groundTransportInstances_)
        if (vehicle) vehicle->RefreshWaypoints();
}

}  // namespace orvane::engine
