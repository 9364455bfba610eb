#pragma once

#include "platform/render/batching/draw_list.h"
#include "platform/render/mesh_renderer.h"

namespace orvane {

/// A mesh renderer as it was when the frame began.
struct Drawable {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;  ///< Null when there is nothing to draw.
    Mat4 transform;
    int layer = 0;

    /// Calls `visit(subMesh, coat)` for each time that a sub-mesh is drawn.
    template <class Visit>
    void ForEachCoat(Visit visit) const {
        const std::vector<std::shared_ptr<Material>>& materials = renderer->Materials();
        const int given = static_cast<int>(materials.size());
        for (int slot = 0; slot < std::max(given, mesh->SubMeshCount()); ++slot) {
            const int subMesh = std::min(slot, mesh->SubMeshCount() - 1);
            const Material* material = slot < given ? materials[slot].get() : nullptr;
            if (material || slot == subMesh)
                visit(subMesh, Coat{material ? material : DefaultMaterial().get(), slot - subMesh});
        }
    }
};

}  // namespace orvane
