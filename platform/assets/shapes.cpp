/*
 * Builds solids in two ways. Flat-sided ones (box, quad, extrusion) gather polygons in a FaceList,
 * which winds them outwards and lays the texture on at the end. Round ones (cylinder, capsule) are
 * only profiles handed to MakeLathe, where RingsOf decides which corners are smooth and which are
 * sharp. Faceted works on any finished mesh and gives each triangle its own vertices.
 */
#include "platform/assets/shapes.h"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

/// Two stretches of a lathe's profile that meet at more than this are lit apart.
constexpr float kCreaseDegrees = 50;

/// Collects flat faces.
class FaceList {
public:
    /// A convex polygon, wound so that its front looks along `outward`.
    void Add(std::vector<Vec3> corners, Vec3 outward) {
        // The first three corners stand for the whole face, so they must not lie on one line.
        // Callers may list corners in either direction, as long as `outward` is right.
        if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), outward) < 0)
            std::reverse(corners.begin(), corners.end());
        // Each face gets its own vertices, so neighbouring faces don't share normals and the edges
        // stay sharp.
        const int first = static_cast<int>(vertices_.size());
        for (int i = 2; i < std::ssize(corners); ++i)
            triangles_.insert(triangles_.end(), {first, first + i - 1, first + i});
        vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    }

    /// Lays the texture on each face as seen from outside, along the nearest axis.
    Mesh Finish() {
        Mesh mesh(std::move(vertices_), std::move(triangles_));
        const Bounds bounds = mesh.GetBounds();
        // The lower bound avoids dividing by zero on a mesh with no depth, such as a quad.
        const Vec3 size = glm::max(bounds.Size(), Vec3(1e-6f));
        std::vector<Vec2> uvs;
        for (int i = 0; i < mesh.VertexCount(); ++i) {
            // Runs from -0.5 to 0.5 across the bounds, hence the 0.5 added to each uv below.
            const Vec3 p = (mesh.Vertices()[i] - bounds.Center()) / size;
            const Vec3 normal = mesh.Normals()[i];
            const Vec3 lean = glm::abs(normal);
            if (lean.y > std::max(lean.x, lean.z))
                uvs.push_back(Vec2(p.x, normal.y > 0 ? p.z : -p.z) + 0.5f);
            else if (lean.x > lean.z)
                uvs.push_back(Vec2(normal.x > 0 ? p.z : -p.z, p.y) + 0.5f);
            else
                uvs.push_back(Vec2(normal.z > 0 ? -p.x : p.x, p.y) + 0.5f);
        }
        mesh.SetUvs(std::move(uvs));
        return mesh;
    }

private:
    std::vector<Vec3> vertices_;
    std::vector<int> triangles_;
};

// Twice the signed area of the triangle, positive when a, b, c run anticlockwise: (0, 0), (1, 0),
// (0, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Clips ears off a small anticlockwise polygon. It gives up on what is left of one that crosses itself.
std::vector<std::array<Vec2, 3>> ClipEars(std::vector<Vec2> ring) {
    std::vector<std::array<Vec2, 3>> ears;
    for (std::size_t tip = 0; ring.size() >= 3 && tip < ring.size();) {
        const Vec2 a = ring[(tip + ring.size() - 1) % ring.size()];
        const Vec2 b = ring[tip];
        const Vec2 c = ring[(tip + 1) % ring.size()];
        // Corners are left out by value, so a repeated point doesn't block its own ear. Points on
        // an edge do count as inside.
        const auto inside = [&](Vec2 p) {
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // A tip that bends inwards or lies on a straight line is no ear, nor is one whose triangle
        // holds another point of the ring.
        if (Turn(a, b, c) <= 0 || std::any_of(ring.begin(), ring.end(), inside)) {
            ++tip;
            continue;
        }
        ears.push_back({a, b, c});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
        // Removing a point changes its neighbours, so tips that were passed over may be ears now.
        // The loop ends once a full pass clips nothing.
        tip = 0;
    }
    return ears;
}

// One circle of vertices on the lathe. A sharp corner has two of them at the same point with
// different normals, and the second has `joinsPrevious` false so that no triangles span the pair.
struct LatheRing {
    Vec2 point;
    Vec2 normal;
    bool joinsPrevious;
};

std::vector<LatheRing> RingsOf(std::span<const Vec2> profile) {
    std::vector<LatheRing> rings;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 along = Normalized(profile[i] - profile[i - 1]);
        // A repeated point has no direction, so it adds no ring. A cone relies on this, as its top
        // radius of 0 makes the last two points of its profile equal.
        if (along == Vec2(0)) continue;
        // The direction turned clockwise by a quarter. With the profile listed from the bottom up,
        // a wall going up (0, 1) gets the outward normal (1, 0).
        const Vec2 normal(along.y, -along.x);
        // On a gentle bend the last ring serves both stretches with a blended normal; on a sharp
        // one a second ring starts at the same point. A cylinder's profile turns by 90 degrees
        // twice, so its three stretches make six rings.
        if (!rings.empty() && Angle(rings.back().normal, normal) < kCreaseDegrees)
            rings.back().normal = Normalized(rings.back().normal + normal);
        else
            rings.push_back({profile[i - 1], normal, false});
        rings.push_back({profile[i], normal, true});
    }
    return rings;
}

}  // namespace

Mesh MakeBox(Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // Keeps a sliver of each side however large the bevel: a unit box with a bevel of 0.6 gets
    // 0.49.
    bevel = std::min(bevel, 0.98f * std::min({half.x, half.y, half.z}));
    // The corner in the octant `signs` of the side that looks along `axis`.
    const auto corner = [&](Vec3 signs, int axis) {
        // Pulled in by the bevel on the two other axes but at full reach on `axis`, so each octant
        // has three such points, one for each side that meets there.
        Vec3 point = half - bevel;
        point[axis] = half[axis];
        return point * signs;
    };
    FaceList faces;
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3;
        const auto signs = [&](float onAxis, float onNext, float onLast) {
            Vec3 result(onLast);
            result[axis] = onAxis;
            result[next] = onNext;
            return result;
        };
        for (const float s : {-1.0f, 1.0f}) {
            faces.Add({corner(signs(s, -1, -1), axis), corner(signs(s, 1, -1), axis), corner(signs(s, 1, 1), axis),
                       corner(signs(s, -1, 1), axis)},
                      signs(s, 0, 0));
            if (bevel <= 0) continue;
            // With a bevel, each pair of neighbouring axes and signs gives one strip along an
            // edge: 3 * 2 * 2 = 12 in all. It joins the rims of the two sides, and `low + high`
            // points diagonally out between them.
            for (const float t : {-1.0f, 1.0f}) {
                const Vec3 low = signs(s, t, -1);
                const Vec3 high = signs(s, t, 1);
                faces.Add({corner(low, axis), corner(high, axis), corner(high, next), corner(low, next)}, low + high);
                // The eight corner triangles touch all three axes, so they are added on the first
                // axis only, or each would appear three times.
                if (axis > 0) continue;
                for (const Vec3& tip : {low, high}) faces.Add({corner(tip, 0), corner(tip, 1), corner(tip, 2)}, tip);
            }
        }
    }
    return faces.Finish();
}

Mesh MakeQuad(Vec2 size) {
    const Vec2 half = size * 0.5f;
    FaceList faces;
    faces.Add({{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}}, -kForward);
    return faces.Finish();
}

Mesh MakeLathe(std::span<const Vec2> profile, int segments) {
    const std::vector<LatheRing> rings = RingsOf(profile);
    const auto [lowest, highest] =
        std::minmax_element(profile.begin(), profile.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        const auto [point, normal, joinsPrevious] = rings[ring];
        // One column more than there are segments, because the seam needs u = 0 and u = 1 at the
        // same place.
        for (int step = 0; step <= segments; ++step) {
            // The seam's two columns share their positions exactly.
            const float angle = 2 * kPi * static_cast<float>(step % segments) / static_cast<float>(segments);
            const Vec3 out(std::cos(angle), 0, std::sin(angle));
            const int here = static_cast<int>(vertices.size());
            vertices.push_back(out * point.x + kUp * point.y);
            normals.push_back(out * normal.x + kUp * normal.y);
            uvs.emplace_back(static_cast<float>(step) / static_cast<float>(segments),
                             InverseLerp(lowest->y, highest->y, point.y));
            // The first ring of a stretch has nothing below it to join, and the last column has no
            // neighbour on its right.
            if (!joinsPrevious || step == segments) continue;
            const int below = here - segments - 1;
            // Where a ring has a radius of 0 its points coincide, so the triangle with an edge on
            // that ring would have no area and is left out.
            if (rings[ring - 1].point.x != 0) triangles.insert(triangles.end(), {below, here, below + 1});
            if (point.x != 0) triangles.insert(triangles.end(), {below + 1, here, here + 1});
        }
    }
    Mesh mesh(std::move(vertices), std::move(triangles), std::move(uvs));
    mesh.SetNormals(std::move(normals));
    return mesh;
}

Mesh MakeCylinder(float radius, float height, int segments, float topRadius) {
    const float top = height / 2;
    return MakeLathe(std::array<Vec2, 4>{{{0, -top}, {radius, -top}, {topRadius, top}, {0, top}}}, segments);
}

Mesh MakeCapsule(float radius, float height, int segments) {
    // With two steps or more, the cap's profile bends by at most 45 degrees at a point. That is
    // under kCreaseDegrees, so even a coarse cap is shaded smoothly.
    const int steps = std::max(2, (segments + 2) / 4);
    const float shaft = std::max(height / 2 - radius, 0.0f);
    std::vector<Vec2> profile{{0, -shaft - radius}};
    for (int step = 1; step <= steps; ++step) {
        const float angle = kPi / 2 * static_cast<float>(step) / static_cast<float>(steps);
        profile.emplace_back(radius * std::sin(angle), -shaft - radius * std::cos(angle));
    }
    // Walks the lower half backwards with y negated. The two middle points lie `2 * shaft` apart
    // and form the straight wall.
    for (int step = steps; step >= 0; --step) profile.push_back(profile[step] * Vec2(1, -1));
    return MakeLathe(profile, segments);
}

Mesh MakeExtrusion(std::vector<Vec2> outline, float width) {
    float area = 0;
    // Sums a fan from the first point, which gives twice the signed area even for a concave
    // outline. ClipEars and the outward directions below need the anticlockwise order.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::reverse(outline.begin(), outline.end());

    const auto at = [&](Vec2 point, float side) { return Vec3(side * width / 2, point.y, point.x); };
    FaceList faces;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // The outline's x lies along z, so this is the edge turned to face outwards. An edge from
        // (0, 0) to (1, 0) gives (0, -1, 0), straight down.
        faces.Add({at(a, -1), at(b, -1), at(b, 1), at(a, 1)}, {0, a.x - b.x, b.y - a.y});
    }
    // The caps may be concave, while FaceList takes convex polygons only, so they are cut into
    // triangles first.
    for (const auto& [a, b, c] : ClipEars(outline))
        for (const float side : {-1.0f, 1.0f}) faces.Add({at(a, side), at(b, side), at(c, side)}, kRight * side);
    return faces.Finish();
}

Mesh Faceted(const Mesh& mesh) {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    Mesh faceted;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        std::vector<int> triangles;
        for (const int vertex : mesh.Triangles(subMesh)) {
            // The sub-meshes share one vertex list, so the indices run on from one to the next. A
            // box of 12 triangles ends up with 36 vertices.
            triangles.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(mesh.Vertices().at(vertex));
            uvs.push_back(mesh.UvAt(vertex));
            if (!mesh.Colors().empty()) colors.push_back(mesh.ColorAt(vertex));
        }
        faceted.SetTriangles(std::move(triangles), subMesh);
    }
    faceted.SetVertices(std::move(vertices));
    faceted.SetUvs(std::move(uvs));
    faceted.SetColors(std::move(colors));
    return faceted;
}

}  // namespace orvane
