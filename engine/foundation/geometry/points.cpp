/*
 * Builds one-line texts for the point groups. The qualified `orvane::ToString` is needed because,
 * inside these methods, the member of the same name hides the free function.
 */
#include "engine/foundation/geometry/points.h"

#include <fmt/core.h>

namespace orvane::engine {

std::string PairVector2::ToString() const {
    return fmt::format("[[PairVector2: p1 = {}; {} ]", orvane::ToString(p1), orvane::ToString(p2));
}

std::string PairVector3::ToString() const {
    return fmt::format("[[PairVector3: p1 = {}; {} ]", orvane::ToString(p1), orvane::ToString(p2));
}

std::string TripleVector3::ToString() const {
    return fmt::format("[[TripleVector3: p1 = {}; {}; {} ]", orvane::ToString(p1), orvane::ToString(p2),
                       orvane::ToString(p3));
}

}  // namespace orvane::engine
