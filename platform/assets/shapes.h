/// The simple solids that primitives and hand-written models are made of. All are centred on the origin.
#pragma once

#include <span>

#include "platform/assets/mesh.h"

namespace orvane {

/// `bevel` is cut off every edge. Each side shows the whole texture.
Mesh MakeBox(Vec3 size, float bevel = 0);

/// Faces -z.
Mesh MakeQuad(Vec2 size);

/// Turns a profile of (radius, y) points, listed from the bottom up, about the y axis. Sharp corners stay sharp.
Mesh MakeLathe(std::span<const Vec2> profile, int segments);
Mesh MakeCylinder(float radius, float height, int segments, float topRadius);
/// `height` includes both caps; twice the radius or less gives a sphere.
Mesh MakeCapsule(float radius, float height, int segments);

/// Draws a simple polygon of (z, y) points, in either order, out along x.
Mesh MakeExtrusion(std::vector<Vec2> outline, float width);

/// The same triangles, each with vertices of its own, so that they are lit as flat faces.
Mesh Faceted(const Mesh& mesh);

}  // namespace orvane
