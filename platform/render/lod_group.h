#pragma once

#include <vector>

#include "platform/world/component.h"

namespace orvane {

class MeshRenderer;

/// Shows one of several sets of renderers, by how far its object is from the main camera.
class LodGroup final : public Component {
public:
    struct Level {
        /// Metres up to which the level shows.
        float distance = 0;
        std::vector<Ref<MeshRenderer>> renderers;

        void ListFields(Fields& fields);
    };

    /// The finest first. Beyond the last, nothing shows.
    std::vector<Level> levels;

    void ListFields(Fields& fields) override;
    void LateUpdate() override;
};

}  // namespace orvane
