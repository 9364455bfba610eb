#pragma once

#include <memory>
#include <vector>

namespace orvane {
struct Material;
}

namespace orvane::engine {

/// The materials of one mesh.
using MaterialList = std::vector<std::shared_ptr<Material>>;

/// What a style has drawn for one feature.
struct StyleMaterials {
    MaterialList top;
    MaterialList side;
};

}  // namespace orvane::engine
