/*
 * Works out what cameras can see, and builds layer masks. An object is judged by its renderer's
 * bounds and a point by its screen position, while the search of the whole scene goes through the
 * renderers and tries each against the cameras.
 */
#include "engine/foundation/tools/visibility.h"

#include "engine/foundation/tools/lookup.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/log.h"

namespace orvane::engine::MiscTools {

LayerMask ConstructLayerMask(std::span<const std::string_view> names, bool invert) {
    // Naming only layer 5 gives a mask of layers 0 and 5; inverted, it holds all but those two.
    LayerMask mask = LayerMask::Of(0);
    for (const std::string_view name : names) mask |= LayerMask::Of(LayerFromName(name));
    return invert ? ~mask : mask;
}

bool IsVisibleFrom(const SceneObject& object, const Camera& camera) {
    // An object without a renderer has no bounds to test and counts as not visible.
    const MeshRenderer* renderer = getRenderer(object);
    return renderer && camera.Sees(renderer->WorldBounds());
}

bool IsVisibleFrom(Vec3 point, const Camera& camera) {
    return Bounds{Vec3(0), Vec3(ScreenSize(), camera.farClipPlane)}.Contains(camera.WorldToScreenPoint(point));
}

std::vector<SceneObject*> GetRenderedSceneObjects() {
    const std::vector<Camera*> cameras = Camera::All();
    const std::vector<MeshRenderer*> renderers = FindComponents<MeshRenderer>();
    std::vector<SceneObject*> visible;
    for (const MeshRenderer* renderer : renderers) {
        const auto draws = [renderer](const Camera* camera) {
            return camera->cullingMask.Contains(renderer->Object().Layer()) && camera->Sees(renderer->WorldBounds());
        };
        // One camera that has the layer in its mask and the bounds in view is enough. The search
        // stops there, so a renderer seen by two cameras still adds its object once.
        if (renderer->IsEnabled() && std::ranges::any_of(cameras, draws)) visible.push_back(&renderer->Object());
    }
    LogWarning("Of {} renderers, {} are visible.", renderers.size(), visible.size());
    return visible;
}

}  // namespace orvane::engine::MiscTools
