/*
 * Places copies of templates on the ground at given latitudes and longitudes. `PlaceModels` loads
 * the templates that the list names, turns each place into world x and z, and has
 * `DropInstanceDown` cast a ray to find the height. What already stands there on the template's
 * layer is removed first, so placing the same model again replaces it.
 */
#include "engine/mapdata/geo/overlay_manager.h"

#include "engine/core/asset_pool.h"
#include "engine/core/run/messages.h"
#include "engine/mapdata/geo/geo_fence.h"
#include "platform/data/content_folders.h"
#include "platform/physics/queries.h"
#include "platform/world/scenes.h"

namespace orvane::engine {
namespace {

constexpr float kModelDropHeightMeters = 50000;

struct FoundOverlayManager {
    Ref<OrvaneOverlayManager> instance;
};

}  // namespace

OrvaneOverlayManager* OrvaneOverlayManager::Instance() {
    Ref<OrvaneOverlayManager>& instance = Service<FoundOverlayManager>().instance;
    // An empty reference leads to a fresh search of the scene, and a scene without a manager is
    // searched again on the next call.
    if (instance) return instance.Get();
    const std::vector<OrvaneOverlayManager*> inScene = FindComponents<OrvaneOverlayManager>();
    if (inScene.empty()) return nullptr;
    instance = inScene.front();
    // This empties `positionedModels`, so entries belong in the list after the manager is first
    // found, not before.
    instance->Refresh();
    return instance.Get();
}

int OrvaneOverlayManager::LoadReferencedModels() {
    // Templates are keyed by path, so three models of which two share a path count as two.
    referencedTemplates_.clear();
    for (const OrvanePositionedModel& model : positionedModels)
        if (FindContentFile(model.resourcePath, ".json"))
            referencedTemplates_[model.resourcePath] = LoadTemplate(model.resourcePath);
    return static_cast<int>(referencedTemplates_.size());
}

void OrvaneOverlayManager::PlaceModels(const OrvaneGeoFence& withFence) {
    if (LoadReferencedModels() == 0) PrintMessage("The referenced resource templates were not found.");
    for (const OrvanePositionedModel& model : positionedModels) {
        const auto found = referencedTemplates_.find(model.resourcePath);
        // The message above appears only when no template at all was found; a single missing one
        // is passed over here.
        if (found == referencedTemplates_.end()) continue;
        const SceneObject& original = *found->second;
        DropInstanceDown(original, withFence.ConvertLatLngToXYZ(model.coordinates, 0), original.Rotation(),
                         kModelDropHeightMeters);
    }
}

SceneObject& OrvaneOverlayManager::DropInstanceDown(const SceneObject& original, Vec3 worldPosXZ, Quat rotation,
                                                    float fromHeight) {
    const Ray down{FromXZ(XZ(worldPosXZ), fromHeight), kDown};
    const LayerMask ownLayer = LayerMask::Of(original.Layer());
    std::vector<Ref<SceneObject>> displaced;
    // The references are gathered before anything is destroyed, and each is tested again just
    // before its turn.
    for (const RaycastHit& hit : RaycastAll(down, kInfinity, ownLayer)) displaced.emplace_back(hit.Object());
    for (const Ref<SceneObject>& object : displaced)
        if (object) AssetPoolManager::Instance().Destroy(*object);

    // What was displaced may stand until the frame ends, and the model must not land on it.
    const std::optional<RaycastHit> ground = Raycast(down, kInfinity, ~ownLayer);
    // With nothing under the ray, the model still gets its x and z.
    return Instantiate(original, ground ? ground->point : FromXZ(XZ(worldPosXZ)), rotation);
}

}  // namespace orvane::engine
