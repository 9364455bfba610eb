/*
 * Keeps a pixel rectangle whose width, height and area are stored copies worked out from the four
 * edges. The constructor and the clamp both end in `Refresh`, so the copies agree with the edges
 * afterwards, while comparison reads the edges alone.
 */
#include "engine/foundation/geometry/orvane_rect.h"

#include <fmt/core.h>

#include "engine/foundation/tools/numbers.h"
#include "platform/assets/texture.h"

namespace orvane::engine {

OrvaneRect::OrvaneRect(float left, float top, float right, float bottom)
    : xMin(left), yMin(top), xMax(right), yMax(bottom), isInitialised(true) {
    Refresh();
}

void OrvaneRect::Refresh() {
    width = xMax - xMin;
    height = yMax - yMin;
    area = width * height;
}

OrvaneRect& OrvaneRect::ConstrainToTextureSize(int textureWidth, int textureHeight) {
    const Vec2 size(textureWidth, textureHeight);
    // With a width of 256, an `xMax` of 300 becomes 255, the index of the last pixel.
    if (xMax >= size.x) xMax = size.x - 1;
    if (yMax >= size.y) yMax = size.y - 1;
    xMin = glm::max(xMin, 0.0f);
    yMin = glm::max(yMin, 0.0f);
    Refresh();
    return *this;
}

OrvaneRect& OrvaneRect::ConstrainToTextureSize(const Texture& texture) {
    return ConstrainToTextureSize(texture.Width(), texture.Height());
}

int OrvaneRect::CompareTo(const OrvaneRect& other) const {
    // The first edge with a non-zero result decides the order, so changing this sequence changes
    // how rectangles sort.
    for (const auto edge : {&OrvaneRect::xMin, &OrvaneRect::yMax, &OrvaneRect::xMax, &OrvaneRect::yMin})
        if (const int order = MiscTools::CompareFloats(this->*edge, other.*edge, 4)) return order;
    return 0;
}

std::string OrvaneRect::ToString() const {
    return fmt::format("(leftX={:.7G}, topY={:.7G})-(rightX={:.7G}, bottomY={:.7G}, width={:.7G}, height={:.7G})", xMin,
                       yMin, xMax, yMax, width, height);
}

}  // namespace orvane::engine
