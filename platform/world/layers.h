/// Layers sort objects for cameras and physics. Their names are listed in content/project.json.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace orvane {

inline constexpr int kLayerCount = 32;

/// A set of layers, one bit each. In content it is a list of names, or "Everything".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Of(int layer) { return {1u << (layer & (kLayerCount - 1))}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask& operator|=(LayerMask other) { return *this = *this | other; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask kAllLayers{~0u};

/// -1 when no layer has the name.
int LayerFromName(std::string_view name);
/// Empty when the layer has no name.
std::string_view LayerName(int layer);

}  // namespace orvane
