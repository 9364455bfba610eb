#include "engine/foundation/tools/textures.h"

#include "platform/assets/texture.h"
#include "platform/render/mesh_renderer.h"

namespace orvane::engine::MiscTools {

SceneObject& RenderAsTile(const std::vector<std::shared_ptr<Material>>& materials, Vec3 position) {
    constexpr float kUnitsPerTexel = 0.075f;
    if (materials.empty() || !materials.front() || !materials.front()->mainTexture)
        throw std::invalid_argument("a tile is shown at the size of a texture, and there is none");
    const Texture& texture = *materials.front()->mainTexture;

    SceneObject& plane = CreatePrimitive(PrimitiveType::Plane);
    plane.SetName("Plane_" + materials.front()->name);
    plane.SetLocalPose(position, AngleAxis(180, kUp),
                       FromXZ(Vec2(texture.Width(), texture.Height()) * kUnitsPerTexel, 1));
    plane.RequireComponent<MeshRenderer>().SetMaterials(materials);
    return plane;
}

}  // namespace orvane::engine::MiscTools
