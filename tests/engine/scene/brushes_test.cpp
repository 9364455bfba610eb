/*
 * Checks the brush arithmetic on single cells, then blur, circle and line on small grids where the
 * expected cells can be worked out by hand. The shapes hand the brush the squared distance over
 * the squared radius as its ratio, so the drop-offs of the first test explain the numbers of the
 * later ones.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/brushes/image_effects.h"

namespace orvane::engine {
namespace {

using enum PixelBrush::DropOff;

TEST(PixelBrushTest, FadesWithTheRatioAndClampsTheSum) {
    const struct {
        PixelBrush brush;
        float before, ratio, after;
    } cases[] = {
        {{BLOCK}, 0, 0.9f, 1}, {{X}, 0, 0.5f, 0.5f}, {{X2}, 0, 0.5f, 0.75f},        {{X4}, 0, 0.5f, 0.9375f},
        {{X}, 0, 7, 0},        {{X}, 0, NAN, 1},     {{.value = 0.7f}, 0.6f, 0, 1}, {{.value = -0.5f}, 0.2f, 0, 0}};
    // A ratio beyond 1 draws nothing, and NaN draws at full strength. The sum stays within 0 and
    // 1: 0.6 + 0.7 gives 1.
    for (const auto& [brush, before, ratio, after] : cases) {
        float cell = before;
        brush.Draw(cell, ratio);
        EXPECT_FLOAT_EQ(cell, after) << "ratio " << ratio;
    }
}

TEST(ImageEffectsTest, TheBlurWindowReachesFurtherDownThanUpAndSparesTheBorder) {
    HeightGrid grid(8, 6);
    grid(0, 2) = 40;
    grid(7, 3) = 1000;
    const HeightGrid blurred = ImageEffects::Blur(grid, 2, 1);
    EXPECT_EQ(blurred(0, 2), 40);
    // The window runs from two cells below to one above. Around (1, 2) that leaves columns 0 to 2
    // and rows 0 to 3, so 3 * 4 cells share the 40.
    EXPECT_FLOAT_EQ(blurred(1, 2), 40.0f / (3 * 4));
    EXPECT_FLOAT_EQ(blurred(2, 4), 40.0f / (4 * 3));
    EXPECT_EQ(blurred(3, 2), 0);
    EXPECT_EQ(blurred(6, 3), 0) << "the upper border is never taken in";
}

TEST(ImageEffectsTest, ACircleLeavesOutItsRim) {
    HeightGrid grid(5, 5);
    ImageEffects::FillCircle(grid, {X2}, {2, 2}, 2);
    EXPECT_EQ(grid(2, 2), 1);
    // One cell from the middle the ratio is 1 / 4, and X2 takes off its square, 0.0625.
    EXPECT_EQ(grid(3, 2), 1 - 0.0625f);
    EXPECT_EQ(grid(1, 1), 0.75f);
    EXPECT_EQ(grid(4, 2), 0);
}

TEST(ImageEffectsTest, LinesFadeFromTheirAxisAndMayLeaveTheGrid) {
    const struct {
        IntPoint start, end;
        float at11And9;
    } cases[] = {{{10, -50}, {10, 90}, 1 - 1 / 16.0f},
                 {{90, 10}, {-50, 10}, 1 - 1 / 16.0f},
                 {{-50, -50}, {90, 90}, 1 - 2 / 16.0f}};
    for (const auto& [start, end, at11And9] : cases) {
        HeightGrid grid(21, 21);
        ImageEffects::DrawLine(grid, {X}, start, end, 4);
        EXPECT_EQ(grid(10, 10), 1);
        // The diagonal passes (11, 9) at a squared distance of 2, hence 2 / 16.
        EXPECT_NEAR(grid(11, 9), at11And9, 1e-4);
        EXPECT_EQ(grid(16, 4), 0);
    }
}

}  // namespace
}  // namespace orvane::engine
