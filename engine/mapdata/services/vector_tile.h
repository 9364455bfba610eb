#pragma once

#include <optional>

#include "engine/mapdata/io/json.h"
#include "engine/mapdata/services/map_server_tile.h"

namespace orvane::engine {

/// A tile of features. Each kind overrides `DecodeData` for its format.
class MapServerVectorTile : public MapServerTile {
public:
    /// The tile's text as a JSON object; nothing when it is anything else.
    std::optional<JsonValue> JSON_To_HashTable();

    /// Tells the user that a tile could not be read.
    static void WarnOfCorruptTile();

protected:
    void ReportCorruptData(const std::string& url) const override;

    /// What `DecodeData` read, until `JSON_To_HashTable` hands it over: a tile is decoded once.
    std::optional<JsonValue> decodedTable_;
};

/// A tile of GeoJSON layers.
class MapZenGeneralVectorTile : public MapServerVectorTile {
protected:
    bool DecodeData() override;
};

}  // namespace orvane::engine
