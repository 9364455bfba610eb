#pragma once

#include <span>

#include "platform/math/vector.h"

namespace orvane::engine::MiscTools {

/// Exact halves go to the even digit.
Vec3 RoundVector(Vec3 vector, int decimalPlaces);

void AdjustVerticies(std::span<Vec3> points, Vec3 offset);
/// Moves the centre of the points' box to `offset`. Gives the shift that took it to the origin.
Vec3 AlignVerticiesToOrigin(std::span<Vec3> points, Vec3 offset = Vec3(0));

/// Degrees clockwise, from 0 up to 360.
float AngleBetweenTwoVectors(Vec2 from, Vec2 to);

}  // namespace orvane::engine::MiscTools
