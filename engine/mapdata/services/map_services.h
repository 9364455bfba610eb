#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/mapdata/download/www_requestor.h"

namespace orvane::engine {

/// How to ask one service for a tile, and where its tiles lie in the cache.
struct MapServerTileURL {
    /// With {zoom}, {x}, {y}, {ext} and {api_key}. One that starts with "/" follows the service's base address, which
    /// is a setting of the data source.
    std::string urlTemplate;
    WWWDataType dataType = WWWDataType::Text;
    std::string provider;
    std::string tileType;
    std::string tileGroup;
    std::string dataFormatExtension;
    int defaultZoom = 17;
    /// Where a user gets a key. The built-in entries know no host, and leave it empty.
    std::string urlApiKeySignup;
};

/// The catalogue of tile services, by name in upper case.
class OrvaneMapServices {
public:
    /// Builds the table if there is none, or anew when forced.
    static void Refresh(bool forceRefresh = false);
    /// The first entry under a name stays; false for a later one.
    static bool RegisterMapServiceURL(std::string_view mapServiceCode, MapServerTileURL tileURL);
    /// Null for an unknown service.
    static std::shared_ptr<const MapServerTileURL> GetMapServerTileURL(std::string_view mapServiceName);

private:
    struct Table {
        bool isBuilt = false;
        std::map<std::string, std::shared_ptr<const MapServerTileURL>> mapServiceTileURLs;
    };
};

}  // namespace orvane::engine
