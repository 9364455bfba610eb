/*
 * Keeps the table that maps tile ids to rendered tiles, and builds a tile the first time it is
 * asked for. The create calls look the id up first; on a miss they make the scene object, fill in
 * its component, give it a transport network and enter it in the table. Destroying a tile here
 * removes its scene object but does not itself erase the entry, so readers must expect references
 * that have gone null. The table is shared by every function here, and is emptied as a whole on
 * reset.
 */
#include <charconv>

#include "engine/core/asset_pool.h"
#include "engine/core/orvane.h"
#include "engine/mapdata/features/orvane_feature.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/services/map_server_tile.h"
#include "engine/scene/geo_renderer.h"
#include "engine/scene/tiles/rendered_tile.h"
#include "engine/transport/graph/orvane_transport_network.h"

namespace orvane::engine {
namespace {

struct TileRegistry {
    TextTable<Ref<OrvaneRenderedTile>> tiles;
};

TextTable<Ref<OrvaneRenderedTile>>& RegisteredTiles() {
    return Service<TileRegistry>().tiles;
}

/// Takes the number before the next comma off the front of the text.
std::optional<int> TakeTileNumber(std::string_view& text) {
    // Without a comma `find` gives `npos`, and `substr` then takes all that is left. From "12,-7"
    // the first call yields 12 and leaves "-7"; the second yields -7 and leaves nothing.
    const std::string_view digits = text.substr(0, text.find(','));
    // The extra one drops the comma. The minimum is needed for the last number, which has no comma
    // after it.
    text.remove_prefix(std::min(digits.size() + 1, text.size()));
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Parsing stops at the first character that does not fit, so the end check is what rejects
    // "12a". Empty text and numbers too large for an int come back as errors.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// The result points into one of the arguments, so both must outlive it.
std::string_view OrElse(const std::string& text, std::string_view fallback) {
    return text.empty() ? fallback : std::string_view(text);
}

}  // namespace

const TextTable<Ref<OrvaneRenderedTile>>& OrvaneRenderedTile::LoadedOrvaneTiles() {
    return RegisteredTiles();
}

std::vector<Ref<OrvaneRenderedTile>> OrvaneRenderedTile::LoadedTiles() {
    // A copy, so that callers can create or destroy tiles while they walk it; an insertion into
    // the table itself would invalidate their iterators.
    std::vector<Ref<OrvaneRenderedTile>> live;
    for (const auto& [id, tile] : RegisteredTiles())
        if (tile) live.push_back(tile);
    return live;
}

std::string OrvaneRenderedTile::GetTileID(int x, int y) {
    return MakeTileID(x, y);
}

OrvaneRenderedTile* OrvaneRenderedTile::TryGetOrvaneTile(int absX, int absY) {
    return TryGetOrvaneTile(GetTileID(absX, absY));
}

OrvaneRenderedTile* OrvaneRenderedTile::TryGetOrvaneTile(const std::string& tileID) {
    const auto found = RegisteredTiles().find(tileID);
    // Null for an unknown id and also for an entry whose tile is gone.
    return found == RegisteredTiles().end() ? nullptr : found->second.Get();
}

OrvaneRenderedTile& OrvaneRenderedTile::GetOrCreateOrvaneTile(int absX, int absY) {
    const std::string id = GetTileID(absX, absY);
    // An entry whose tile is gone counts as a miss. The new tile then takes over that entry, at
    // its old place in the order.
    if (OrvaneRenderedTile* known = TryGetOrvaneTile(id)) return *known;

    const Orvane& engine = Orvane::Instance();
    const Rect area = engine.Project().Geofence->tileRange->GetTileRectFromAbs(absX, absY);
    SceneObject& object =
        SceneObject::Create(std::string(TILE_PREFIX) + id, engine.geoRenderer->parent_OrvaneWorld.Get());
    object.SetPosition(FromXZ(area.Center()));
    auto& tile = object.AddComponent<OrvaneRenderedTile>();
    tile.x = absX;
    tile.y = absY;
    tile.tileRectArea = area;
    // Made after the coordinates and the area are set, because the network is handed the tile.
    tile.transportNetwork = std::make_shared<OrvaneTransportNetwork>(tile);
    RegisteredTiles()[id] = tile;
    return tile;
}

OrvaneRenderedTile* OrvaneRenderedTile::GetOrCreateOrvaneTile(const std::string& tileID) {
    if (OrvaneRenderedTile* known = TryGetOrvaneTile(tileID)) return known;
    std::string_view rest = tileID;
    // Each call shortens `rest`, so the column has to be taken before the row. Whatever follows a
    // second comma is ignored: "3,4,9" leads to tile 3, 4.
    const std::optional<int> column = TakeTileNumber(rest);
    const std::optional<int> row = TakeTileNumber(rest);
    return column && row ? &GetOrCreateOrvaneTile(*column, *row) : nullptr;
}

OrvaneRenderedTile& OrvaneRenderedTile::GetFromMapServerTile(const MapServerTile& mapTile) {
    return GetOrCreateOrvaneTile(mapTile.xAbsolute, mapTile.yAbsolute);
}

void OrvaneRenderedTile::DestroyOrvaneTileSceneObject(const std::string& tileID) {
    const OrvaneRenderedTile* tile = TryGetOrvaneTile(tileID);
    if (!tile) return;
    // This copy keeps the network alive once the tile that held it is destroyed, so that it can
    // still be notified at the end.
    const std::shared_ptr<OrvaneTransportNetwork> network = tile->transportNetwork;
    AssetPoolManager::Instance().Destroy(tile->Object());
    if (const auto& renderer = Orvane::Instance().geoRenderer) renderer->CleanNullReferences();
    network->NotifyNetworkUnload();
}

void OrvaneRenderedTile::ResetTiles() {
    // The check is repeated because destroying one tile could take a later one in the list with
    // it.
    for (const Ref<OrvaneRenderedTile>& tile : LoadedTiles())
        if (tile) DestroyOrvaneTileSceneObject(tile->GetTileID());
    RegisteredTiles().clear();
}

SceneObject& OrvaneRenderedTile::GetSubTypeContainerForTile(int absX, int absY, std::string_view terrainType,
                                                            std::string_view terrainSubType) {
    return GetOrCreateOrvaneTile(absX, absY).GetSubTypeContainer(terrainType, terrainSubType);
}

bool OrvaneRenderedTile::DoParentFeature(const OrvaneFeature& feature, SceneObject& featureSceneObject) {
    OrvaneRenderedTile* tile = GetOrCreateOrvaneTile(feature.ParentTileID);
    // The feature's tile id was neither registered nor readable as two numbers.
    if (!tile) return false;
    tile->ParentChildObjectToContainer(featureSceneObject, OrElse(feature.TerrainType, "Missing_TerrainTypes"),
                                       OrElse(feature.TerrainSubtypeName, "Missing_TerrainSubType"));
    return true;
}

OrvaneRenderedTile::Statistics OrvaneRenderedTile::RefreshStatistics() {
    Statistics totals;
    // The references need no check here: the list holds live tiles only, and nothing in the loop
    // destroys one.
    for (const Ref<OrvaneRenderedTile>& tile : LoadedTiles()) {
        totals.stats_RealBuildings_count += static_cast<int>(tile->RealBuildings.size());
        totals.stats_RealRoads_count += static_cast<int>(tile->RealRoads.size());
        totals.stats_RealLandUse_count += static_cast<int>(tile->RealLandUse.size());
        totals.stats_RealEarth_count += static_cast<int>(tile->RealEarth.size());
        totals.stats_RealWater_count += static_cast<int>(tile->RealWater.size());
        totals.stats_CustomObjects_count += static_cast<int>(tile->RenderedCustomObjects.size());
    }
    return totals;
}

}  // namespace orvane::engine
