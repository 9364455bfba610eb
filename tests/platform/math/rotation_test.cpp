/*
 * Pins down the conventions of the rotation functions: the turn direction and axis order of Euler
 * angles, the way back from a rotation to angles, and directions that leave a look rotation
 * undetermined.
 */
#include "platform/math/rotation.h"

#include "tests/support/world_test.h"

namespace orvane {
namespace {

using test::Near;

TEST(Rotation, IsLeftHandedAndAppliesZThenXThenY) {
    EXPECT_TRUE(Near(Euler({0, 90, 0}) * kForward, kRight));
    EXPECT_TRUE(Near(Euler({90, 0, 0}) * kForward, kDown));
    // Z takes right to up, X takes up to forward and Y takes forward to right; any other order
    // fails here.
    EXPECT_TRUE(Near(Euler({90, 90, 90}) * kRight, kRight));
    EXPECT_TRUE(Near(Euler({90, 90, 0}) * kUp, kRight));
}

TEST(Rotation, EulerAnglesGiveTheSameRotationBack) {
    for (const Vec3 angles : {Vec3(10, 200, 350), Vec3(-40, 0, 120), Vec3(90, 30, 20), Vec3(-90, 30, 20), Vec3(0)})
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.05f) << ToString(angles);
    // A negative angle comes back a full turn higher, -10 as 350.
    EXPECT_TRUE(Near(EulerAngles(Euler({-10, 200, 30})), {350, 200, 30}, 1e-3f));
}

TEST(Rotation, LookRotationSurvivesDegenerateDirections) {
    for (const Vec3 direction : {Vec3(1, 2, -3), kUp, kDown, -kForward})
        EXPECT_TRUE(Near(LookRotation(direction) * kForward, Normalized(direction)));
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
    EXPECT_TRUE(Near(FromToRotation(kUp, kDown) * kUp, kDown));
}

}  // namespace
}  // namespace orvane
