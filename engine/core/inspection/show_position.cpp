/*
 * Converts the object's position to a latitude and longitude, back again, and to a tile, but only
 * after it has moved noticeably since the last conversion.
 */
#include "engine/core/inspection/show_position.h"

#include "engine/core/orvane.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "platform/world/scene_object.h"

namespace orvane::engine {

void ShowOrvanePosition::Update() {
    const Orvane& engine = Orvane::Instance();
    const Vec3 position = Object().Position();
    if (!engine.sceneRunning || Approximately(position, lastProcessedPos_)) return;
    lastProcessedPos_ = position;

    // This has to follow the sceneRunning test, as Project throws while there is no active
    // project.
    const OrvaneGeoFence& fence = *engine.Project().Geofence;
    const GenericGeoLocation location = fence.ConvertXYZToLatLng(position);
    LatLngFromTransformPos = location.ToVector2();
    ScenePosFromLatLng = fence.ConvertLatLngToXYZ(location, 0);
    const TileCoordinates tile = fence.GetTileCoordinatesFromXYZ(position);
    tileX = tile.x;
    tileY = tile.y;
}

}  // namespace orvane::engine
