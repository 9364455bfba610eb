#pragma once

#include <functional>
#include <memory>

#include "platform/assets/mesh.h"
#include "platform/physics/collider.h"
#include "platform/world/scene_object.h"

namespace orvane::test {

/// A square of `cells` by `cells` quads that faces up, from `corner` to the north-east. Level without `heightAt`.
std::shared_ptr<Mesh> GridMesh(Vec2 corner, float size, int cells, const std::function<float(Vec2)>& heightAt = {});

/// A new object with a collider of the mesh.
MeshCollider& AddMeshCollider(std::shared_ptr<Mesh> mesh, int layer = 0);
BoxCollider& AddBox(Vec3 center, Vec3 size, int layer = 0);

}  // namespace orvane::test
