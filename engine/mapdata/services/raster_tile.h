#pragma once

#include "engine/mapdata/services/map_server_tile.h"

namespace orvane::engine {

/// A tile that is a picture, in `dataAsImage`.
class MapServerRasterTile : public MapServerTile {
public:
    /// Shows the picture as a plane while the engine shows its fences.
    void Render(const OrvaneGeoFence& mgf, Ref<SceneObject>& parentObject) override;
    /// Lays the picture flat, a metre below the ground, under `parentObject`; makes that when there is none.
    void RenderAsTile(const OrvaneGeoFence& mgf, Ref<SceneObject>& parentObject) const;

    /// The world rectangle that the picture covers.
    Rect GetBounds() const { return worldSpaceRect; }

protected:
    /// Refuses a picture that is far larger than any service's.
    bool DecodeData() override;
};

}  // namespace orvane::engine
