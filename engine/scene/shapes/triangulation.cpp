#include "engine/scene/shapes/triangulation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

namespace orvane::engine {
namespace {

struct VertexNumber {
    int value = -1;
};

struct FaceMark {
    bool visited = false;
};

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<VertexNumber, Kernel>;
using FaceBase =
    CGAL::Constrained_triangulation_face_base_2<Kernel, CGAL::Triangulation_face_base_with_info_2<FaceMark, Kernel>>;
using Cdt =
    CGAL::Constrained_Delaunay_triangulation_2<Kernel, CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>,
                                               CGAL::Exact_predicates_tag>;

Cdt::Point CheckedPoint(Vec2d point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) throw std::invalid_argument("a point is not finite");
    return {point.x, point.y};
}

/// All at once, so that CGAL picks the order: a grid that comes row by row has every row flipped against the last.
void InsertFreePoints(Cdt& cdt, std::span<const Vec2d> points) {
    std::vector<Cdt::Point> checked(points.size());
    std::transform(points.begin(), points.end(), checked.begin(), CheckedPoint);
    cdt.insert(checked.begin(), checked.end());
}

void InsertRing(Cdt& cdt, std::span<const Vec2d> ring) {
    if (ring.empty()) return;
    // From coarse to fine, each corner searched for from the nearest before it. Were they taken in turn, each point
    // on one side of a long strip would be flipped against the whole of the other side.
    std::vector<Cdt::Vertex_handle> corners(ring.size());
    corners[0] = cdt.insert(CheckedPoint(ring[0]));
    for (std::size_t stride = std::bit_floor(ring.size()); stride > 0; stride /= 2)
        for (std::size_t i = stride; i < ring.size(); i += 2 * stride)
            corners[i] = cdt.insert(CheckedPoint(ring[i]), corners[i - stride]->face());

    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Cdt::Vertex_handle next = corners[(i + 1) % corners.size()];
        if (corners[i] != next) cdt.insert_constraint(corners[i], next);
    }
}

Vec2d CornerOf(Cdt::Face_handle face, int corner) {
    const Cdt::Point& point = face->vertex(corner)->point();
    return {point.x(), point.y()};
}

/// Fills `region` with the faces that can be reached from `seed` without crossing a ring.
void FloodRegion(Cdt::Face_handle seed, std::vector<Cdt::Face_handle>& region) {
    seed->info().visited = true;
    region.assign(1, seed);
    for (std::size_t next = 0; next < region.size(); ++next) {
        const Cdt::Face_handle face = region[next];
        for (int edge = 0; edge < 3; ++edge) {
            const Cdt::Face_handle neighbour = face->neighbor(edge);
            if (face->is_constrained(edge) || neighbour->info().visited) continue;
            neighbour->info().visited = true;
            region.push_back(neighbour);
        }
    }
}

/// The centre of the largest face: well clear of the rings, whatever slivers the region has.
Vec2d PointInRegion(const std::vector<Cdt::Face_handle>& region) {
    Vec2d centre(0);
    double largest = -1;
    for (const Cdt::Face_handle face : region) {
        const Vec2d a = CornerOf(face, 0);
        const Vec2d b = CornerOf(face, 1);
        const Vec2d c = CornerOf(face, 2);
        const double area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        if (area <= largest) continue;
        largest = area;
        centre = (a + b + c) / 3.0;
    }
    return centre;
}

/// Counting the constraints on the way in from outside would go wrong where two rings share an edge, as CGAL keeps
/// only one of them. So each region asks the rings themselves.
bool IsInsideOddRings(Vec2d point, std::span<const std::vector<Vec2d>> rings) {
    bool inside = false;
    for (const std::vector<Vec2d>& ring : rings) {
        for (std::size_t i = 0, before = ring.size() - 1; i < ring.size(); before = i++) {
            const Vec2d a = ring[before];
            const Vec2d b = ring[i];
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
    }
    return inside;
}

void AppendFace(Cdt::Face_handle face, Triangulation& result) {
    std::array<int, 3>& triangle = result.triangles.emplace_back();
    for (int corner = 0; corner < 3; ++corner) {
        int& number = face->vertex(corner)->info().value;
        if (number < 0) {
            number = static_cast<int>(result.vertices.size());
            result.vertices.push_back(CornerOf(face, corner));
        }
        triangle[corner] = number;
    }
}

}  // namespace

Triangulation Triangulate(std::span<const std::vector<Vec2d>> rings, std::span<const Vec2d> freePoints) {
    Cdt cdt;
    if (!freePoints.empty()) InsertFreePoints(cdt, freePoints);
    for (const std::vector<Vec2d>& ring : rings) InsertRing(cdt, ring);
    if (cdt.dimension() < 2) return {};

    Triangulation result;
    result.vertices.reserve(cdt.number_of_vertices());
    result.triangles.reserve(cdt.number_of_faces());
    std::vector<Cdt::Face_handle> region;
    FloodRegion(cdt.infinite_face(), region);
    for (const Cdt::Face_handle seed : cdt.finite_face_handles()) {
        if (seed->info().visited) continue;
        FloodRegion(seed, region);
        if (!IsInsideOddRings(PointInRegion(region), rings)) continue;
        for (const Cdt::Face_handle face : region) AppendFace(face, result);
    }
    return result;
}

}  // namespace orvane::engine
