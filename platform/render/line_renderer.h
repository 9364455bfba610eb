#pragma once

#include "platform/render/sprite_renderer.h"

namespace orvane {

struct Material;

/// A ribbon through points that always faces the camera. Width and colour run evenly from its start to its end.
class LineRenderer final : public SpriteRenderer {
public:
    std::vector<Vec3> positions;
    /// Off for positions relative to the object.
    bool useWorldSpace = true;
    float startWidth = 1;  ///< Metres.
    float endWidth = 1;
    Color startColor = kWhite;
    Color endColor = kWhite;
    /// Its colour, its texture and whether it is additive count; a line is never lit. May be null.
    std::shared_ptr<Material> material;

    void ListFields(Fields& fields) override;
    void AddSprites(const Viewpoint& viewpoint, std::vector<SpriteBatch>& batches) const override;
};

}  // namespace orvane
