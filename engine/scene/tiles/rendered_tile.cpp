/*
 * Keeps one map tile's scene objects in order: it sorts them into containers by type, replaces and
 * clears roads, finds neighbouring tiles, and passes height changes down to terrain and buildings.
 * The tables hold references that can outlive their objects, so each is tested before use, and a
 * container that has gone is made anew on request. Neighbours come from the static registry by
 * column and row, where rows grow southwards while world z grows northwards. Roads are destroyed
 * through the asset pool and not directly.
 */
#include "engine/scene/tiles/rendered_tile.h"

#include "engine/core/asset_pool.h"
#include "engine/foundation/geometry/geometry.h"
#include "engine/foundation/notification_manager.h"
#include "engine/foundation/orvane_debugger.h"
#include "engine/foundation/tools/hierarchy.h"
#include "engine/mapdata/features/orvane_custom_object.h"
#include "platform/render/line_renderer.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

// Both the key in `containers_` and the name of the scene object, so creation and lookup have to
// build it in this one place.
std::string ContainerName(std::string_view terrainType, std::string_view terrainSubType) {
    return fmt::format("{}-{}", terrainType, terrainSubType);
}

// A template because buildings and terrain are held in tables of different types. References to
// destroyed objects are skipped.
template <class Rendered>
void PassOnHeightChange(const TextTable<Ref<Rendered>>& table, const BoundedPolygon& area) {
    for (const auto& [id, rendered] : table)
        if (rendered) rendered->HeightDataChange(area);
}

}  // namespace

// Constructor and destructor are defined here, where the custom object type held in a vector is
// complete; the header only declares it.
OrvaneRenderedTile::OrvaneRenderedTile() = default;
OrvaneRenderedTile::~OrvaneRenderedTile() = default;

void OrvaneRenderedTile::SetIsRendered(bool rendered) {
    // Set before the notification, so that a listener asking the tile already sees the new state.
    // Setting true again notifies again.
    isRendered_ = rendered;
    if (rendered) NotificationManager::Instance().NotifyTileRendered(*this);
}

void OrvaneRenderedTile::SetIsDecorated(bool decorated) {
    isDecorated_ = decorated;
    if (decorated) NotificationManager::Instance().NotifyTileDecorated(*this);
}

SceneObject& OrvaneRenderedTile::GetSubTypeContainer(std::string_view terrainType, std::string_view terrainSubType) {
    const std::string name = ContainerName(terrainType, terrainSubType);
    // A reference to the slot itself: a new name and a destroyed container both show up as empty
    // here and are filled in place.
    Ref<SceneObject>& container = containers_[name];
    if (!container) container = SceneObject::Create(name, &Object());
    return *container;
}

bool OrvaneRenderedTile::IsSubTypeContainerExisting(std::string_view terrainType,
                                                    std::string_view terrainSubType) const {
    // Looks up without adding a slot, unlike `GetSubTypeContainer`. A container that has been
    // destroyed counts as missing.
    const auto found = containers_.find(ContainerName(terrainType, terrainSubType));
    return found != containers_.end() && found->second;
}

SceneObject& OrvaneRenderedTile::ParentChildObjectToContainer(SceneObject& child, std::string_view terrainType,
                                                              std::string_view terrainSubType) {
    SceneObject& container = GetSubTypeContainer(terrainType, terrainSubType);
    child.SetParent(&container);
    return container;
}

// Walks the block of three by three around the tile, so there are at most eight. For tile 10,20
// the first looked up is 9,19 and the last 11,21.
std::vector<OrvaneRenderedTile*> OrvaneRenderedTile::GetExistingNeighbours() const {
    std::vector<OrvaneRenderedTile*> neighbours;
    for (int row = y - 1; row <= y + 1; ++row)
        for (int column = x - 1; column <= x + 1; ++column)
            if (OrvaneRenderedTile* tile = TryGetOrvaneTile(column, row); tile && tile != this)
                neighbours.push_back(tile);
    return neighbours;
}

// No result means that no edge is near; a contact with a null tile means that an edge is near but
// nothing is loaded beyond it.
std::optional<OrvaneRenderedTile::EdgeContact> OrvaneRenderedTile::PointOnEdge(Vec3 point, float threshold) const {
    const std::optional<RectEdge> edge = Geometry::PointNearEdge(tileRectArea, XZ(point), threshold);
    if (!edge) return std::nullopt;
    // Rows count southwards, against world z.
    const int east = int{edge == RectEdge::XMax} - int{edge == RectEdge::XMin};
    // The edge of least z is the southern one, so a point there on row 20 leads to row 21.
    const int south = int{edge == RectEdge::YMin} - int{edge == RectEdge::YMax};
    return EdgeContact{TryGetOrvaneTile(x + east, y + south)};
}

// `tileRectArea` must be set before the first call, as the kept rectangle does not follow it. With
// a scale of 2, a tile from 500 to 600 gives 500 to 700.
Rect OrvaneRenderedTile::GetBounds(float scale) {
    if (!scaledBounds_)
        scaledBounds_ = Rect{tileRectArea.x, tileRectArea.y, tileRectArea.width * scale, tileRectArea.height * scale};
    return *scaledBounds_;
}

void OrvaneRenderedTile::AddOrReplaceRoad(const std::string& name, OrvaneRenderTerrainRoad& road) {
    if (const auto old = RealRoads.find(name); old != RealRoads.end()) {
        if (old->second && old->second != &road) {
            // The children have to move before the old road is destroyed, or they would go with
            // it. Adding the same road again skips both steps.
            MiscTools::MoveChildren(old->second->Object(), road.Object());
            AssetPoolManager::Instance().Destroy(old->second->Object());
        }
        RealRoads.erase(old);
    }
    RealRoads[name] = road;
}

void OrvaneRenderedTile::ClearRealRoads() {
    for (const auto& [name, road] : RealRoads)
        if (road) AssetPoolManager::Instance().Destroy(road->Object());
    // Emptied only after the loop, which also drops the entries whose roads were already gone.
    RealRoads.clear();
}

void OrvaneRenderedTile::OnHeightDataUpdated(const BoundedPolygon& area) const {
    // Tests `renderedBounds` and not the tile's rectangle, so that a change beyond the edge still
    // reaches a feature that extends there.
    if (!renderedBounds.IntersectsXZ(area.Bounds())) return;
    PassOnHeightChange(RealBuildings, area);
    for (const auto* table : {&RealLandUse, &RealEarth, &RealWater}) PassOnHeightChange(*table, area);
}

// The offset is added to the present position, so repeated calls add up.
void OrvaneRenderedTile::MoveTileByOffset(Vec3 offset) const {
    Object().SetPosition(Object().Position() + offset);
    // A container under the tile has come along already.
    if (parent_TransportNetwork && !parent_TransportNetwork->IsWithin(Object()))
        parent_TransportNetwork->SetPosition(parent_TransportNetwork->Position() + offset);
}

void OrvaneRenderedTile::DrawBounds() {
    // The exchange returns the old flag while setting it, so the rectangle is added once per tile.
    if (!std::exchange(drawn_, true)) OrvaneDebugger::AddRect(tileRectArea, {1, 0, 0, 1}, "");
}

// Does nothing once `DrawBounds` has run.
void OrvaneRenderedTile::DrawBoundsInGame() const {
    constexpr float kLineMetres = 10;
    if (drawn_) return;
    const Vec3 min = FromXZ(tileRectArea.Min());
    const Vec3 max = FromXZ(tileRectArea.Max());
    auto& line = SceneObject::Create("LineRenderer").AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = kLineMetres;
    line.material = std::make_shared<Material>();
    // Four corners at height 0, with the first repeated to close the outline.
    line.positions = {min, {max.x, 0, min.z}, max, {min.x, 0, max.z}, min};
}

}  // namespace orvane::engine
