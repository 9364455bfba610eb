/*
 * Computes texture coordinates and appends them to the caller's list. `AddUVSQuad` and
 * `AddUVSPolyPlane` pick a method by enum. The wall methods differ just in the u and v that they
 * hand to `AddQuadCorners`. The plane methods map x and z and build on one another: stretching is
 * an image overlay on the vertices' own box, and following the longest edge is a rotation by an
 * angle found from the outline.
 */
#include "engine/scene/meshes/uv_ninja.h"

#include "engine/foundation/tools/vectors.h"

namespace orvane::engine::UVNinja {
namespace {

constexpr float kHeightAsOneRepeatMetres = 10;
constexpr float kStraightRunDegrees = 5;

// `u` belongs to the wall's start and 0 to its end; `v` belongs to the near edge and 0 to the far
// one.
void AddQuadCorners(std::vector<Vec2>& uvs, float u, float v) {
    uvs.insert(uvs.end(), {{u, v}, {u, 0}, {0, 0}, {0, v}});
}

float RatioOrZero(float numerator, float denominator) {
    return denominator == 0 ? 0 : numerator / denominator;
}

// The middle of the bounding box, not the mean of the points, so crowded vertices do not pull it:
// x values 0, 1 and 10 give 5.
Vec3 GetCentroid3D(std::span<const Vec3> verts) {
    return MiscTools::BoxAround(verts).Center();
}

// Needs at least one point. The result leads from the run's first point to its last, and of equal
// runs the earliest wins.
Vec3 LongestStraightRun(std::span<const Vec3> outline) {
    Vec3 runStart = outline.front();
    Vec3 previous(0);
    Vec3 longest(0);
    float turn = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 end = outline[(i + 1) % outline.size()];
        const Vec3 direction = end - outline[i];
        // A repeated point has no direction, and must not hide the corner that it stands on.
        if (direction == Vec3(0)) continue;
        // Bends add up from the run's start, so a curve with bends of 3 degrees breaks at the
        // second one, at 6 degrees, and does not pass for a straight line.
        turn += Angle(previous, direction);
        if (turn > kStraightRunDegrees) {
            runStart = outline[i];
            turn = 0;
        }
        previous = direction;
        if (SqrLength(end - runStart) > SqrLength(longest)) longest = end - runStart;
    }
    return longest;
}

}  // namespace

// A wall of 20 by 4 metres starts at (20, 4) when tile-based, (1, 1) when stretched to the
// corners, (2, 1) with its height as one, (5, 4) with stretched width and (20, 0.2) with stretched
// height.
void AddUVSQuad(UVMethodQuad uvMethod, std::vector<Vec2>& uvs, float sideLength, float sideHeight) {
    switch (uvMethod) {
        case UVMethodQuad::Unset: break;
        case UVMethodQuad::QuadTileBased: AddUVS_QuadTileBased(uvs, sideLength, sideHeight); break;
        case UVMethodQuad::QuadStretchToQuadCorners: AddUVS_QuadStretchToCorners(uvs); break;
        case UVMethodQuad::QuadHeightAsOne: AddUVS_QuadHeightAsOne(uvs, sideLength); break;
        case UVMethodQuad::QuadStretchWidth: AddUVS_QuadStretchWidth(uvs, sideLength, sideHeight); break;
        case UVMethodQuad::QuadStretchHeight: AddUVS_QuadStretchHeight(uvs, sideLength, sideHeight); break;
    }
}

void AddUVS_QuadTileBased(std::vector<Vec2>& uvs, float sideLength, float sideHeight) {
    AddQuadCorners(uvs, sideLength, sideHeight);
}

void AddUVS_QuadStretchToCorners(std::vector<Vec2>& uvs) {
    AddQuadCorners(uvs, 1, 1);
}

void AddUVS_QuadHeightAsOne(std::vector<Vec2>& uvs, float sideLength) {
    AddQuadCorners(uvs, sideLength / kHeightAsOneRepeatMetres, 1);
}

void AddUVS_QuadStretchWidth(std::vector<Vec2>& uvs, float sideLength, float sideHeight) {
    AddQuadCorners(uvs, RatioOrZero(sideLength, sideHeight), sideHeight);
}

void AddUVS_QuadStretchHeight(std::vector<Vec2>& uvs, float sideLength, float sideHeight) {
    AddQuadCorners(uvs, sideLength, RatioOrZero(sideHeight, sideLength));
}

void AddUVSPolyPlane(UVMethodPolyPlane uvMethod, std::vector<Vec2>& uvs, std::span<const Vec3> verts,
                     const PlaneMapping& mapping) {
    using enum UVMethodPolyPlane;
    uvs.reserve(uvs.size() + verts.size());
    switch (uvMethod) {
        case Unset: break;
        case TileBased: AddUVS_TileBased(uvs, verts); break;
        case StretchToCorners: AddUVS_StretchToCorners(uvs, verts); break;
        case HeightDominantAtAngle: AddUVS_HeightDominantAtAngle(uvs, verts, mapping.uvAngleDeg); break;
        case LongestEdgeTileBased: AddUVS_LongestEdgeTileBased(uvs, verts, mapping.polyVerts); break;
        case ImageOverlay: AddUVS_ImageOverlay(uvs, verts, mapping.worldPos, mapping.bounds); break;
    }
}

void AddUVS_TileBased(std::vector<Vec2>& uvs, std::span<const Vec3> verts) {
    for (const Vec3& vertex : verts) uvs.push_back(XZ(vertex));
}

void AddUVS_StretchToCorners(std::vector<Vec2>& uvs, std::span<const Vec3> verts) {
    const Bounds box = MiscTools::BoxAround(verts);
    // The box's least corner maps to (0, 0) and its greatest to (1, 1).
    AddUVS_ImageOverlay(uvs, verts, Vec3(0), Rect::Between(XZ(box.min), XZ(box.max)));
}

// Turns the vertices about the centre of their box, which keeps its own coordinates, so the scale
// stays the same. At 90 degrees an arm of (1, 0) becomes (0, 1).
void AddUVS_HeightDominantAtAngle(std::vector<Vec2>& uvs, std::span<const Vec3> verts, float uvAngleDeg) {
    const Vec2 centre = XZ(GetCentroid3D(verts));
    const float cosine = std::cos(uvAngleDeg * kDegToRad);
    const float sine = std::sin(uvAngleDeg * kDegToRad);
    for (const Vec3& vertex : verts) {
        const Vec2 arm = XZ(vertex) - centre;
        uvs.push_back(centre + Vec2(cosine * arm.x - sine * arm.y, sine * arm.x + cosine * arm.y));
    }
}

bool AddUVS_LongestEdgeTileBased(std::vector<Vec2>& uvs, std::span<const Vec3> verts, std::span<const Vec3> polyVerts) {
    // `LongestStraightRun` reads the first point, so the empty case has to leave before it.
    if (verts.empty()) return false;
    const Vec3 run = LongestStraightRun(polyVerts.empty() ? verts : polyVerts);
    const float angle = Angle(Vec2(0, 1), -XZ(run));
    // The angle has no sign, so `run.x` tells the side. A run of (1, 0) gives 90 and turns by 270,
    // a run of (-1, 0) turns by 90, and both end up along (0, -1).
    AddUVS_HeightDominantAtAngle(uvs, verts, run.x > 0 ? 360 - angle : angle);
    return true;
}

// Points outside `bounds` give values below 0 or above 1. With an image from x = 100 to 300, a
// point at 150 gets 0.25.
void AddUVS_ImageOverlay(std::vector<Vec2>& uvs, std::span<const Vec3> verts, Vec3 worldPos, const Rect& bounds) {
    for (const Vec3& vertex : verts) {
        const Vec2 inImage = XZ(worldPos + vertex) - bounds.Min();
        uvs.emplace_back(RatioOrZero(inImage.x, bounds.width), RatioOrZero(inImage.y, bounds.height));
    }
}

}  // namespace orvane::engine::UVNinja
