#pragma once

#include "platform/math/vector.h"
#include "platform/world/component.h"

namespace orvane {
class Camera;
struct RaycastHit;
}  // namespace orvane

namespace orvane::engine {

/// A tool on a camera, for splitting a mesh's triangles.
class MeshFormer final : public Component {
public:
    /// Splits the triangle that was hit in three, around a new vertex at the hit point plus a local offset. The object
    /// gets a mesh of its own and a new collider. Gives the vertex's index, or -1 when no mesh was hit.
    static int AddVertexAtHitPoint(const RaycastHit& hit, Vec3 offset);

    void Start() override;
    void Update() override;

    Ref<Camera> cam;
    /// Of the surface that was last clicked.
    Vec3 currNormal{0};
};

}  // namespace orvane::engine
