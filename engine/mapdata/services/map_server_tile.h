#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/mapdata/download/www_requestor.h"
#include "engine/mapdata/geo/tile_id.h"
#include "platform/math/rect.h"

namespace orvane {
class SceneObject;
}

namespace orvane::engine {

class OrvaneGeoFence;
struct MapServerTileURL;

/// One tile of one service. A `MercatorTileRange` makes and owns it; a loader starts it, and whoever turns it into
/// scene content marks it rendered.
class MapServerTile : public WWWRequestor {
public:
    const std::string& MapServiceName() const { return mapServiceName_; }
    /// Runs `Init`.
    void SetMapServiceName(std::string_view name);
    /// Looks the service up in the catalogue.
    virtual void Init();

    /// Starts the download; a cached tile has loaded when this returns. An empty key keeps the earlier one.
    /// Throws `SettingsError` for a service that is unknown or has no base address.
    virtual void StartLoading(std::string_view apiKey);
    virtual Routine WWW_RequestTileData(std::string url);
    virtual bool IsInCache() const { return false; }

    /// Turns the loaded tile into scene content under `parentObject`, which it may create, and marks it rendered.
    virtual void Render(const OrvaneGeoFence& mgf, Ref<SceneObject>& parentObject);
    bool IsRendered() const { return isRendered_; }
    /// True raises `onRenderedE`, every time.
    void SetIsRendered(bool isRendered);

    bool IsWWW_Unauthorized() const { return isUnauthorized; }
    bool IsWWW_NotFound() const { return isNotFound; }
    bool IsWWW_TimedOut() const { return isTimeOut; }
    bool IsWWW_HostNotResolved() const { return isHostNotResolved; }

    std::string GetTileID() const { return MakeTileID(xAbsolute, yAbsolute); }

    std::string Cache_GetRelativePathName() const override;
    void WWW_RemoveEvents() override;

    /// Null until the tile has a service that the catalogue knows.
    std::shared_ptr<const MapServerTileURL> currURLInfo;
    int xAbsolute = 0;
    int yAbsolute = 0;
    int zoomLevel = 0;
    Rect worldSpaceRect;
    /// The address of the last download, with the key hidden.
    std::string lastURL;

    Event<MapServerTile&> onRenderedE;

protected:
    /// The service's template behind its base address. Throws as `StartLoading` does.
    std::string UrlTemplate() const;
    std::string HideSecrets(std::string text) const override;

private:
    /// Logs an error when it has none.
    bool HasService() const;

    std::string mapServiceName_;
    std::string apiKey_;
    std::string urlWithKey_;
    bool isRendered_ = false;
};

}  // namespace orvane::engine
