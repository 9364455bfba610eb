#pragma once

#include "platform/world/event.h"
#include "platform/world/service.h"

namespace orvane::engine {

class BoundedPolygon;
class OrvaneRenderedTile;

/// Where parts of the engine that do not know each other hear of changes.
class NotificationManager {
public:
    static NotificationManager& Instance() { return Service<NotificationManager>(); }

    void NotifyOnHeightDataUpdated(const BoundedPolygon& area) const { HeightDataUpdatedE.Raise(area); }
    void NotifyTileRendered(OrvaneRenderedTile& tile) const { TileRendererdE.Raise(tile); }
    void NotifyTileDecorated(OrvaneRenderedTile& tile) const { TileDecoratedE.Raise(tile); }

    /// Elevation data was painted within this outline, in world space.
    Event<const BoundedPolygon&> HeightDataUpdatedE;
    Event<OrvaneRenderedTile&> TileRendererdE;
    Event<OrvaneRenderedTile&> TileDecoratedE;
    Event<> SystemQuittingE;
};

}  // namespace orvane::engine
