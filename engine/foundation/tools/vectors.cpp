/*
 * Does arithmetic on single vectors and on lists of points, mostly for outlines on the ground
 * plane of x and z. Functions that take a mutable span change the caller's points in place, and
 * the rest return new values. `BoxAround` serves both the measuring and the centring, and
 * `isXZverticiesCW` decides whether `EnsureVerticiesCW` reverses a loop. `LessThanXZ` gives
 * `SortPointsCW` its order.
 */
#include "engine/foundation/tools/vectors.h"

namespace orvane::engine::MiscTools {
namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
Vec3 RoundEach(Vec3 vector) {
    return {std::rint(vector.x), std::rint(vector.y), std::rint(vector.z)};
}

}  // namespace

Bounds BoxAround(std::span<const Vec3> points) {
    Bounds box;
    for (const Vec3& point : points) box.Encapsulate(point);
    return box;
}

// Negative places round to tens and beyond: with -1, 27 becomes 30.
Vec3 RoundVector(Vec3 vector, int decimalPlaces) {
    const auto factor = static_cast<float>(std::pow(10.0, decimalPlaces));
    return RoundEach(vector * factor) / factor;
}

Vec3 RoundVectorToNearestFactorOf(Vec3 vector, float factor) {
    return factor == 0 ? vector : RoundEach(vector / factor) * factor;
}

// Measured clockwise from 0 to 360: from (1, 0) to (0, -1) is 90, and to (0, 1) is 270.
float AngleBetweenTwoVectors(Vec2 from, Vec2 to) {
    const float angle = Angle(from, to);
    return from.x * to.y - from.y * to.x > 0 ? 360 - angle : angle;
}

Vec3 getDirection(Vec3 origin, Vec3 destination, bool normalized) {
    return normalized ? Normalized(destination - origin) : destination - origin;
}

Vec3 ShortenLength(Vec3 origin, Vec3 terminus, float reductionLength) {
    const float length = glm::distance(origin, terminus);
    // A reduction longer than the line puts the result behind the origin.
    return length == 0 ? terminus : origin + (terminus - origin) * (1 - reductionLength / length);
}

// The surface counts as outside, so a box with a side of 0 contains nothing.
bool BoxContains(Vec3 boxPosition, Vec3 boxSize, Vec3 point) {
    return glm::all(glm::lessThan(glm::abs(point - boxPosition), boxSize * 0.5f));
}

bool IsVectorInProximityToOthers(Vec3 point, std::span<const Vec3> foundSpots, float maxDistance) {
    return std::ranges::any_of(foundSpots, [&](const Vec3& spot) { return glm::distance(spot, point) <= maxDistance; });
}

void AdjustVerticies(std::span<Vec3> points, Vec3 offset) {
    for (Vec3& point : points) point += offset;
}

Vec3 AlignVerticiesToOrigin(std::span<Vec3> points, Vec3 offset) {
    if (points.empty()) return Vec3(0);
    const Bounds box = BoxAround(points);
    // The minimum plus half the size is the centre: points from 2 to 6 shift by -4. The returned
    // shift leaves out `offset`.
    const Vec3 shift = -(box.min + box.Extents());
    for (Vec3& point : points) point = point + shift + offset;
    return shift;
}

std::vector<Vec3> Vector2To3(std::span<const Vec2> points) {
    std::vector<Vec3> lifted(points.size());
    std::ranges::transform(points, lifted.begin(), [](const Vec2& point) { return FromXZ(point); });
    return lifted;
}

void VectorZtoY(std::span<Vec3> points) {
    for (Vec3& point : points) std::swap(point.y, point.z);
}

Vec3 GetMeshBounds(std::span<const Vec3> points) {
    return BoxAround(points).Size();
}

Vec3 GetMidPoint(std::span<const Vec3> points) {
    // NaN equals nothing, itself included, so callers need `isnan` to detect an empty list.
    if (points.empty()) return Vec3(std::numeric_limits<float>::quiet_NaN());
    Vec3 sum(0);
    for (const Vec3& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

// Sums a signed area edge by edge, with the remainder closing the loop. The unit square (0, 0),
// (0, 1), (1, 1), (1, 0) in x and z gives 2, which is clockwise. An area of zero also counts as
// clockwise.
bool isXZverticiesCW(std::span<const Vec3> loop) {
    double twiceArea = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const glm::dvec3 from = loop[i];
        const glm::dvec3 to = loop[(i + 1) % loop.size()];
        twiceArea += (to.x - from.x) * (from.z + to.z);
    }
    return twiceArea >= 0;
}

void EnsureVerticiesCW(std::span<Vec3> loop) {
    if (!isXZverticiesCW(loop)) std::ranges::reverse(loop);
}

// The order starts at +z and turns clockwise through the half where x is not negative, then the
// other half. Of two points in the same direction, the farther comes first.
bool LessThanXZ(Vec3 a, Vec3 b, Vec3 centre) {
    const Vec2 toA = XZ(a - centre);
    const Vec2 toB = XZ(b - centre);
    if ((toA.x >= 0) != (toB.x >= 0)) return toA.x >= 0;
    if (toA.x == 0 && toB.x == 0) return toA.y >= 0 || toB.y >= 0 ? a.z > b.z : b.z > a.z;
    const float turn = toA.x * toB.y - toB.x * toA.y;
    return turn != 0 ? turn < 0 : SqrLength(toA) > SqrLength(toB);
}

std::vector<Vec3> SortPointsCW(std::span<const Vec3> points, Vec3 centre) {
    // By selection: rounding can make the order inconsistent, which a library sort may not survive.
    std::vector<Vec3> sorted(points.begin(), points.end());
    for (auto next = sorted.begin(); next != sorted.end(); ++next) {
        const auto least =
            std::min_element(next, sorted.end(), [&](Vec3 a, Vec3 b) { return LessThanXZ(a, b, centre); });
        // Moves the least one to the front and keeps the others in their order.
        std::rotate(next, least, least + 1);
    }
    return sorted;
}

}  // namespace orvane::engine::MiscTools
