/*
 * Each frame, picks the first level that reaches as far as the main camera is away, then enables
 * its renderers and disables the others; without a camera, all stay as they are.
 */
#include "platform/render/lod_group.h"

#include <algorithm>

#include "platform/data/fields.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace orvane {

void LodGroup::Level::ListFields(Fields& fields) {
    fields("distance", distance);
    fields("renderers", renderers);
}

void LodGroup::ListFields(Fields& fields) {
    fields("levels", levels);
}

void LodGroup::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float away = glm::distance(camera->Object().Position(), Object().Position());
    // With distances 10 and 50, a camera 30 away gets the second level.
    const auto shown = std::ranges::find_if(levels, [away](const Level& level) { return away <= level.distance; });
    // A renderer may belong to several levels.
    const auto shows = [&](const Ref<MeshRenderer>& renderer) {
        // Asks the shown level, or a later level sharing the renderer would switch it off again.
        return shown != levels.end() && std::count(shown->renderers.begin(), shown->renderers.end(), renderer) > 0;
    };
    for (const Level& level : levels)
        for (const Ref<MeshRenderer>& renderer : level.renderers)
            if (renderer) renderer->SetEnabled(shows(renderer));
}

}  // namespace orvane
