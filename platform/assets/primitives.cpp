/*
 * Makes the built-in meshes from the solids in shapes.h and keeps one shared copy of each.
 * PrimitiveMesh builds a mesh on first request, while MakePrimitiveMesh makes a new one each time.
 */
#include "platform/assets/primitives.h"

#include "platform/assets/shapes.h"
#include "platform/world/service.h"

namespace orvane {

namespace {

constexpr int kPrimitiveSegments = 20;

struct SharedPrimitives {
    std::array<std::shared_ptr<Mesh>, kEnumMembers<PrimitiveType>.size()> meshes;
};

Mesh ShapeOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return MakeBox(Vec3(1));
        // A height of twice the radius leaves the capsule no shaft, which makes it a ball.
        case PrimitiveType::Sphere: return MakeCapsule(0.5f, 1, kPrimitiveSegments);
        case PrimitiveType::Cylinder: return MakeCylinder(0.5f, 2, kPrimitiveSegments, 0.5f);
        case PrimitiveType::Capsule: return MakeCapsule(0.5f, 2, kPrimitiveSegments);
        case PrimitiveType::Plane:
            return {
                {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        case PrimitiveType::Quad: return MakeQuad(Vec2(1));
    }
    return {};
}

}  // namespace

Mesh MakePrimitiveMesh(PrimitiveType type) {
    Mesh mesh = ShapeOf(type);
    mesh.name = EnumName(type);
    return mesh;
}

std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type) {
    // A reference to the cache slot, so the assignment below fills the cache. Slots are indexed by
    // the enum's value.
    std::shared_ptr<Mesh>& mesh = Service<SharedPrimitives>().meshes.at(static_cast<std::size_t>(type));
    if (!mesh) mesh = std::make_shared<Mesh>(MakePrimitiveMesh(type));
    return mesh;
}

}  // namespace orvane
