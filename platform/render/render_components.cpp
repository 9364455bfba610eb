/*
 * Registers this module's component types in a single call; `SpriteRenderer` is absent because it
 * serves only as a base of the types listed.
 */
#include "platform/render/render_components.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/lod_group.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"

namespace orvane {

void RegisterRenderComponents() {
    RegisterComponents<Camera, Light, LineRenderer, LodGroup, MeshRenderer, ParticleSystem, Sky, TextMesh>();
}

}  // namespace orvane
