#pragma once

#include <string>

namespace orvane {
class Texture;
}

namespace orvane::engine {

/// A rectangle in a texture's pixels. After moving an edge, call `Refresh`.
struct OrvaneRect {
    OrvaneRect() = default;
    OrvaneRect(float left, float top, float right, float bottom);

    void Refresh();
    /// Pulls the edges in to the first and last pixels.
    OrvaneRect& ConstrainToTextureSize(int textureWidth, int textureHeight);
    OrvaneRect& ConstrainToTextureSize(const Texture& texture);

    /// -1, 0 or 1, by xMin, yMax, xMax and yMin in turn, to within one unit of the fourth decimal.
    int CompareTo(const OrvaneRect& other) const;
    bool Equals(const OrvaneRect& other) const { return CompareTo(other) == 0; }
    std::string ToString() const;

    float xMin = 0;
    float yMin = 0;
    float xMax = 0;
    float yMax = 0;
    float width = 0;
    float height = 0;
    float area = 0;
    bool isInitialised = false;
};

}  // namespace orvane::engine
