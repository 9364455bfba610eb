#pragma once

#include <memory>

#include "platform/world/component.h"

namespace orvane {
class MeshRenderer;
struct Material;
}  // namespace orvane

namespace orvane::engine {

/// Fades its object from one material to another over five seconds, again and again.
class LerpMaterial final : public Component {
public:
    void ListFields(Fields& fields) override;
    void Validate(const DataNode& node) override;
    void Start() override;
    void FixedUpdate() override;

    std::shared_ptr<Material> nonInfluencedMaterial;
    std::shared_ptr<Material> influencedMaterial;
    float percentInfluenced = 0;  ///< 0..1
    Ref<MeshRenderer> splashRenderer;
};

}  // namespace orvane::engine
