#include "engine/mapdata/services/vector_tile.h"

#include "engine/core/run/messages.h"

namespace orvane::engine {

std::optional<JsonValue> MapServerVectorTile::JSON_To_HashTable() {
    if (decodedTable_) return std::exchange(decodedTable_, std::nullopt);
    std::optional<JsonValue> value = JSON::JsonDecode(dataAsText);
    if (value && !value->AsTable()) value.reset();
    return value;
}

void MapServerVectorTile::WarnOfCorruptTile() {
    PrintMessage("A cached or online vector tile may be corrupt. Try clearing cache and re-running Orvane.",
                 ConsoleMessageType::Warning);
}

void MapServerVectorTile::ReportCorruptData(const std::string& url) const {
    MapServerTile::ReportCorruptData(url);
    WarnOfCorruptTile();
}

bool MapZenGeneralVectorTile::DecodeData() {
    decodedTable_.reset();
    decodedTable_ = JSON_To_HashTable();
    return decodedTable_.has_value();
}

}  // namespace orvane::engine
