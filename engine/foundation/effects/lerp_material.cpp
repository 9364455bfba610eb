/*
 * Blends a renderer between two materials, a little further at each fixed step. `Start` finds the
 * renderer and shows the first material; from then on `FixedUpdate` advances the share and applies
 * it.
 */
#include "engine/foundation/effects/lerp_material.h"

#include "engine/foundation/tools/materials.h"
#include "platform/data/fields.h"
#include "platform/render/mesh_renderer.h"
#include "platform/world/clock.h"

namespace orvane::engine {

void LerpMaterial::ListFields(Fields& fields) {
    fields("nonInfluencedMaterial", nonInfluencedMaterial);
    fields("influencedMaterial", influencedMaterial);
    fields("percentInfluenced", percentInfluenced);
}

void LerpMaterial::Validate(const DataNode& node) {
    if (!nonInfluencedMaterial || !influencedMaterial) node.Fail("needs both of its materials");
}

void LerpMaterial::Start() {
    splashRenderer = Object().RequireComponent<MeshRenderer>();
    splashRenderer->SetMaterial(nonInfluencedMaterial);
}

void LerpMaterial::FixedUpdate() {
    constexpr float kSharePerSecond = 0.2f;
    // A step of 0.02 seconds adds 0.004. Counting begins from the share given in content.
    percentInfluenced += DeltaTime() * kSharePerSecond;
    // Jumps straight back to the first material; there is no fade in reverse.
    if (percentInfluenced > 0.999f) percentInfluenced = 0;
    if (splashRenderer && nonInfluencedMaterial && influencedMaterial)
        MiscTools::LerpMaterial(*splashRenderer, *nonInfluencedMaterial, *influencedMaterial, percentInfluenced);
}

}  // namespace orvane::engine
