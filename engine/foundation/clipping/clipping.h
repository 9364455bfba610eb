/// Boolean operations on polygons. They keep no state, so any thread may call them.
/// When the clipper cannot finish an operation, its result is empty.
#pragma once

#include <span>

#include "engine/foundation/clipping/clip_path.h"

namespace orvane::engine {

enum class ClipOperation { Intersection, Union, Difference };

/// Which points a set of rings covers: those inside an odd number of them, or those they wind around.
enum class ClipFill { EvenOdd, NonZero };

struct ClipOptions {
    ClipFill fill = ClipFill::EvenOdd;
    /// No ring of the result touches itself. Quadratic in the length of a ring.
    bool strictlySimple = false;
    /// Outlines of the result run clockwise on a map and holes anticlockwise; by default it is the other way round.
    bool reverseSolution = false;
    bool preserveCollinear = false;
};

/// For passing one ring where a set is expected.
inline std::span<const ClipPath> OnePath(const ClipPath& path) {
    return {&path, 1};
}

ClipPaths Clip(ClipOperation operation, std::span<const ClipPath> subject, std::span<const ClipPath> clip,
               ClipOptions options = {});

/// The same, telling which ring lies in which.
ClipNode ClipToTree(ClipOperation operation, std::span<const ClipPath> subject, std::span<const ClipPath> clip,
                    ClipOptions options = {});

/// The pieces of an open line that lie inside `clip`. A piece may run against the line's direction.
ClipPaths ClipLine(const ClipPath& line, std::span<const ClipPath> clip);

}  // namespace orvane::engine
