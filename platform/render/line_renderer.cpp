/*
 * Turns the points into one batch of quads, one for each pair of neighbouring points, turned
 * towards the viewpoint. Width and colour follow a point's index, not the distance along the line.
 */
#include "platform/render/line_renderer.h"

#include "platform/assets/material.h"
#include "platform/data/fields.h"
#include "platform/math/scalar.h"

namespace orvane {

void LineRenderer::ListFields(Fields& fields) {
    fields("positions", positions);
    fields("useWorldSpace", useWorldSpace);
    fields("startWidth", startWidth);
    fields("endWidth", endWidth);
    fields("startColor", startColor);
    fields("endColor", endColor);
    fields("material", material);
}

void LineRenderer::AddSprites(const Viewpoint& viewpoint, std::vector<SpriteBatch>& batches) const {
    // One point has no direction, and the share below would divide by zero.
    if (positions.size() < 2) return;
    const Material& look = material ? *material : *DefaultMaterial();
    SpriteBatch& batch = batches.emplace_back(SpriteBatch{look.mainTexture, look.blend == BlendMode::Additive});
    const Mat4 space = useWorldSpace ? Mat4(1) : Object().LocalToWorld();
    for (std::size_t end = 1; end < positions.size(); ++end) {
        const Vec3 along = TransformVector(space, positions[end] - positions[end - 1]);
        const auto addCorner = [&](std::size_t index, float across) {
            // The middle of three points has share 0.5, so widths 1 and 3 give 2 there: one metre
            // to each side.
            const float share = static_cast<float>(index) / static_cast<float>(positions.size() - 1);
            const Vec3 point = TransformPoint(space, positions[index]);
            const Vec3 side = Normalized(glm::cross(along, point - viewpoint.position));
            batch.corners.push_back({point + side * ((across - 0.5f) * Lerp(startWidth, endWidth, share)),
                                     {share, across},
                                     ToColor32(Lerp(startColor, endColor, share) * look.color)});
        };
        // The corners go round the quad; another order would cross its edges.
        addCorner(end - 1, 0);
        addCorner(end - 1, 1);
        addCorner(end, 1);
        addCorner(end, 0);
    }
}

}  // namespace orvane
