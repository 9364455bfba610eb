/*
 * Translates between layer names and numbers, a layer's number being its position in the project
 * settings' list.
 */
#include "platform/world/layers.h"

#include <algorithm>
#include <utility>

#include "platform/world/project_settings.h"
#include "platform/world/service.h"

namespace orvane {

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        if (const int layer = LayerFromName(name); layer >= 0) mask |= Of(layer);
    return mask;
}

int LayerFromName(std::string_view name) {
    const std::vector<std::string>& layers = Service<ProjectSettings>().layers;
    // If a name is listed twice, the first position wins.
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

std::string_view LayerName(int layer) {
    const std::vector<std::string>& layers = Service<ProjectSettings>().layers;
    // The view points into the settings' list and lasts only as long as that string.
    return layer >= 0 && std::cmp_less(layer, layers.size()) ? std::string_view(layers[layer]) : std::string_view();
}

}  // namespace orvane
