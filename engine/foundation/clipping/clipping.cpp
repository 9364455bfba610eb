/*
 * Carries out polygon operations with the Clipper library. Rings are converted to the library's
 * paths, run through a clipper made for that one call, and converted back to a flat list or a tree
 * of nested rings. Closed shapes share one solving step; an open line has its own, because the
 * library treats it differently.
 */
#include "engine/foundation/clipping/clipping.h"

#include <clipper.hpp>

namespace orvane::engine {
namespace {

// One buffer serves all the paths to save allocations. The library turns down a degenerate path,
// such as a closed ring of two points, and that path then takes no part in the operation.
void AddPaths(ClipperLib::Clipper& clipper, std::span<const ClipPath> paths, ClipperLib::PolyType role, bool closed) {
    ClipperLib::Path converted;
    for (const ClipPath& path : paths) {
        converted.clear();
        converted.reserve(path.size());
        for (const ClipPoint point : path) converted.emplace_back(point.X, point.Y);
        clipper.AddPath(converted, role, closed);
    }
}

ClipPath FromClipper(const ClipperLib::Path& path) {
    ClipPath converted;
    converted.reserve(path.size());
    for (const ClipperLib::IntPoint& point : path) converted.push_back({point.X, point.Y});
    return converted;
}

// Nesting alternates: the root is passed in as a hole, its children become outlines, their
// children holes, and so on.
ClipNode FromClipper(const ClipperLib::PolyNode& node, bool isHole) {
    ClipNode converted{FromClipper(node.Contour), isHole};
    converted.children.reserve(node.Childs.size());
    for (const ClipperLib::PolyNode* child : node.Childs) converted.children.push_back(FromClipper(*child, !isHole));
    return converted;
}

ClipperLib::ClipType ToClipper(ClipOperation operation) {
    if (operation == ClipOperation::Intersection) return ClipperLib::ctIntersection;
    return operation == ClipOperation::Union ? ClipperLib::ctUnion : ClipperLib::ctDifference;
}

template <class Solution>
void Solve(ClipOperation operation, std::span<const ClipPath> subject, std::span<const ClipPath> clip,
           ClipOptions options, Solution& solution) {
    ClipperLib::Clipper clipper;
    clipper.StrictlySimple(options.strictlySimple);
    clipper.ReverseSolution(options.reverseSolution);
    // The library drops collinear points while paths are being added, so this must be set before
    // `AddPaths`.
    clipper.PreserveCollinear(options.preserveCollinear);
    AddPaths(clipper, subject, ClipperLib::ptSubject, true);
    AddPaths(clipper, clip, ClipperLib::ptClip, true);
    // One fill rule covers both sets. For two nested rings that run the same way, even-odd leaves
    // the inner one as a gap, while non-zero fills it.
    clipper.Execute(ToClipper(operation), solution,
                    options.fill == ClipFill::EvenOdd ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero);
}

}  // namespace

ClipPaths Clip(ClipOperation operation, std::span<const ClipPath> subject, std::span<const ClipPath> clip,
               ClipOptions options) {
    ClipperLib::Paths solution;
    Solve(operation, subject, clip, options, solution);
    ClipPaths paths;
    paths.reserve(solution.size());
    for (const ClipperLib::Path& path : solution) paths.push_back(FromClipper(path));
    return paths;
}

ClipNode ClipToTree(ClipOperation operation, std::span<const ClipPath> subject, std::span<const ClipPath> clip,
                    ClipOptions options) {
    ClipperLib::PolyTree solution;
    Solve(operation, subject, clip, options, solution);
    return FromClipper(solution, true);
}

ClipPaths ClipLine(const ClipPath& line, std::span<const ClipPath> clip) {
    ClipperLib::Clipper clipper;
    AddPaths(clipper, OnePath(line), ClipperLib::ptSubject, false);
    AddPaths(clipper, clip, ClipperLib::ptClip, true);
    // The library gives results for open paths only as a tree; asking for a flat list would throw.
    ClipperLib::PolyTree solution;
    clipper.Execute(ClipperLib::ctIntersection, solution);
    // Only the contours are kept, so the hole flags set on the way mean nothing for a line.
    return Contours(FromClipper(solution, true));
}

}  // namespace orvane::engine
