#include "engine/mapdata/services/raster_tile.h"

#include "engine/core/orvane.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "engine/mapdata/io/limits.h"
#include "platform/assets/texture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/log.h"

namespace orvane::engine {
namespace {

constexpr float kPlanePrimitiveMeters = 10;
constexpr float kPreviewHeightMeters = -1;

/// The previews of all picture tiles share one parent.
struct RasterPreviews {
    Ref<SceneObject> flatTileParent;
};

}  // namespace

bool MapServerRasterTile::DecodeData() {
    return dataAsImage && std::max(dataAsImage->Width(), dataAsImage->Height()) <= kMaxTileImageSide;
}

void MapServerRasterTile::Render(const OrvaneGeoFence& mgf, Ref<SceneObject>& parentObject) {
    if (Orvane::Instance().showSceneViewGeofence) {
        RenderAsTile(mgf, Service<RasterPreviews>().flatTileParent);
        LogInfo("Map Server Raster Tille URL :{}", lastURL);
    }
    MapServerTile::Render(mgf, parentObject);
}

void MapServerRasterTile::RenderAsTile(const OrvaneGeoFence& mgf, Ref<SceneObject>& parentObject) const {
    if (!parentObject) parentObject = SceneObject::Create("MapServerRasterTiles");
    const std::string name = fmt::format("MapServerRasterTile_{}", parentObject->ChildCount());
    const Rect area = mgf.GetTilePlane(xAbsolute, yAbsolute);

    SceneObject& plane = CreatePrimitive(PrimitiveType::Plane, parentObject.Get());
    plane.SetName(name);
    plane.SetLocalScale(FromXZ(area.Size() / kPlanePrimitiveMeters, 1));
    plane.SetPose(FromXZ(area.Center(), kPreviewHeightMeters), Euler({0, 180, 0}));
    if (!dataAsImage) return;
    auto picture = std::make_shared<Texture>(*dataAsImage);
    picture->wrap = TextureWrap::Clamp;
    plane.RequireComponent<MeshRenderer>().OwnMaterial().mainTexture = std::move(picture);
}

}  // namespace orvane::engine
