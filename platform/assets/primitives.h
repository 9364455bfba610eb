#pragma once

#include <memory>

#include "platform/assets/mesh.h"
#include "platform/data/enum_names.h"

namespace orvane {

/// All are centred on the origin.
enum class PrimitiveType {
    Cube,      ///< 1 m.
    Sphere,    ///< 1 m across.
    Cylinder,  ///< 1 m across, 2 m tall.
    Capsule,   ///< 1 m across, 2 m tall.
    Plane,     ///< 10 m by 10 m, facing up.
    Quad,      ///< 1 m by 1 m, facing -z.
};
ORVANE_ENUM_NAMES(PrimitiveType, Cube, Sphere, Cylinder, Capsule, Plane, Quad)

Mesh MakePrimitiveMesh(PrimitiveType type);

/// The one that everybody shares: copy it before editing.
std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type);

}  // namespace orvane
