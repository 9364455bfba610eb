#pragma once

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rotation.h"
#include "platform/world/component.h"

namespace orvane {

class Texture;

inline constexpr Vec2 kQuadCorners[]{{0, 0}, {0, 1}, {1, 1}, {1, 0}};

struct SpriteCorner {
    Vec3 position;
    Vec2 uv;
    Color32 color;
};

/// Unlit, blended, two-sided quads in world space that share a texture.
struct SpriteBatch {
    std::shared_ptr<Texture> texture;
    bool additive = false;
    /// Four for each quad, in order round it.
    std::vector<SpriteCorner> corners;
};

/// Where the camera is that sprites are made for.
struct Viewpoint {
    Vec3 position;
    Quat rotation;
};

/// The base of components whose geometry is made anew for each view.
class SpriteRenderer : public Component {
public:
    virtual void AddSprites(const Viewpoint& viewpoint, std::vector<SpriteBatch>& batches) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orvane
