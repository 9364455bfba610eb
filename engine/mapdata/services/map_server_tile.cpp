#include "engine/mapdata/services/map_server_tile.h"

#include "engine/core/data_source/data_source.h"
#include "engine/core/orvane.h"
#include "engine/foundation/tools/parsing.h"
#include "engine/mapdata/services/map_services.h"
#include "platform/data/data_node.h"
#include "platform/net/url.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

using MiscTools::Replaced;

constexpr std::string_view kHiddenKey = "***";

}  // namespace

void MapServerTile::SetMapServiceName(std::string_view name) {
    mapServiceName_ = name;
    Init();
}

void MapServerTile::Init() {
    currURLInfo = OrvaneMapServices::GetMapServerTileURL(mapServiceName_);
    wwwDataType = HasService() ? currURLInfo->dataType : WWWDataType::Text;
}

bool MapServerTile::HasService() const {
    if (!currURLInfo) LogError("CurrURLInfo not set up yet.");
    return currURLInfo != nullptr;
}

std::string MapServerTile::UrlTemplate() const {
    if (!currURLInfo) throw SettingsError(fmt::format("There is no map service '{}'.", mapServiceName_));
    if (!currURLInfo->urlTemplate.starts_with('/')) return currURLInfo->urlTemplate;

    const OrvaneDataSource* const source = Orvane::Instance().dataSource.get();
    if (!source) throw SettingsError(fmt::format("There is no data source to say where {} is.", mapServiceName_));
    std::string_view base = source->BaseAddress(MiscTools::ToUpper(mapServiceName_));
    if (base.ends_with('/')) base.remove_suffix(1);
    return std::string(base) + currURLInfo->urlTemplate;
}

void MapServerTile::StartLoading(std::string_view apiKey) {
    if (!apiKey.empty()) apiKey_ = apiKey;
    std::string url = UrlTemplate();
    url = Replaced(std::move(url), "{zoom}", std::to_string(zoomLevel));
    url = Replaced(std::move(url), "{x}", std::to_string(xAbsolute));
    url = Replaced(std::move(url), "{y}", std::to_string(yAbsolute));
    url = Replaced(std::move(url), "{ext}", currURLInfo->dataFormatExtension);
    lastURL = Replaced(url, "{api_key}", apiKey_.empty() ? "" : kHiddenKey);
    urlWithKey_ = Replaced(url, "{api_key}", PercentEncode(apiKey_));
    Orvane::Instance().DoSafeRoutineThen(WWW_RequestTileData(urlWithKey_));
}

Routine MapServerTile::WWW_RequestTileData(std::string url) {
    return WWW_RequestData(std::move(url));
}

std::string MapServerTile::HideSecrets(std::string text) const {
    if (text == urlWithKey_) return lastURL;
    // A server may quote the key in a header.
    return Replaced(Replaced(std::move(text), PercentEncode(apiKey_), kHiddenKey), apiKey_, kHiddenKey);
}

void MapServerTile::Render(const OrvaneGeoFence& /*mgf*/, Ref<SceneObject>& /*parentObject*/) {
    SetIsRendered(true);
}

void MapServerTile::SetIsRendered(bool isRendered) {
    isRendered_ = isRendered;
    if (isRendered) onRenderedE.Raise(*this);
}

std::string MapServerTile::Cache_GetRelativePathName() const {
    if (!HasService()) return {};
    const MapServerTileURL& service = *currURLInfo;
    return fmt::format("{}/{}/{}/{}_{}_{}.{}", service.provider, service.tileType, service.tileGroup, zoomLevel,
                       xAbsolute, yAbsolute, service.dataFormatExtension);
}

void MapServerTile::WWW_RemoveEvents() {
    WWWRequestor::WWW_RemoveEvents();
    onRenderedE.Clear();
}

}  // namespace orvane::engine
