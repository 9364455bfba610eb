/// How a terrain subtype is drawn. Where a generator is optional, null stands for the engine's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/theme/material_lists.h"
#include "engine/core/theme/terrain_assets.h"
#include "engine/core/theme/uv_methods.h"

namespace orvane {
class DataNode;
}  // namespace orvane

namespace orvane::engine {

class SimpleRNG;

enum class ImageOverlayMethod { BlendWithStyle = 0, OverrideStyle = 1, IgnoreOverlay = 2 };
ORVANE_ENUM_NAMES(ImageOverlayMethod, BlendWithStyle, OverrideStyle, IgnoreOverlay)

/// One or two materials for one mesh. In content, a set with only a main material may be written as that material.
struct OrvaneMaterial {
    /// Those that are there.
    MaterialList ToArray() const;

    void ListFields(Fields& fields);
    void Read(const DataNode& node);

    std::shared_ptr<Material> mainMaterial;
    std::shared_ptr<Material> secondaryMaterial;
};

/// The sets from which one is drawn for each feature.
using MaterialSets = std::vector<OrvaneMaterial>;

/// One of the sets. Without any, nothing is drawn from the generator and the list is empty.
MaterialList DrawMaterials(const MaterialSets& sets, SimpleRNG* rng = nullptr);

/// The fields of every style, and of the settings asset that it is built from.
struct StyleSettings {
    static constexpr float AUTO_SIDE_HEIGHT = 0.123f;

    std::string name = "OrvaneStyle";
    MaterialSets TopMaterial;
    UVNinja::UVMethodPolyPlane topUvMethod = UVNinja::UVMethodPolyPlane::TileBased;
    bool includeSides = false;
    MaterialSets SideMaterial;
    UVNinja::UVMethodQuad sideUvMethod = UVNinja::UVMethodQuad::QuadTileBased;
    float minSideHeight = AUTO_SIDE_HEIGHT;  ///< Metres.
    float maxSideHeight = AUTO_SIDE_HEIGHT;
    ImageOverlayMethod imageOverlayMethod = ImageOverlayMethod::BlendWithStyle;
    bool bypassSmallAreas = false;
    float minAreaToFillSqrMeters = 4;
    std::vector<OrvaneTerrainFillAsset> TerrainFill;
    std::vector<OrvaneTerrainEdgeAsset> TerrainEdging;  ///< In content, "TerrainEdge".
};

struct BuildingStyleSettings {
    bool ignoreRealBuildingHeights = false;
    float groundLevelHeight = 3.5f;  ///< Metres.
    float topLevelHeight = 2;
    std::vector<OrvaneTerrainCladdingAsset> GroundLevelCladding;
    std::vector<OrvaneTerrainCladdingAsset> MidSectionCladding;
    std::vector<OrvaneTerrainCladdingAsset> TopLevelCladding;
};

struct TransNetworkStyleSettings {
    MaterialSets IntersectionMaterial;
    MaterialSets BridgeMaterial;
    bool IgnoreTunnels = false;   ///< In content, "ignoreTunnels".
    bool IgnoreBridges = false;   ///< In content, "ignoreBridges".
    float BridgeRampLength = 10;  ///< Metres.
    std::vector<OrvaneTerrainEdgeAsset_TransNetwork> TransportEdging;
};

class OrvaneStyle : public StyleSettings {
public:
    virtual ~OrvaneStyle() = default;

    /// Draws the side set, then the top set. Where the style has none, nothing is drawn and the list is empty.
    StyleMaterials GetMaterials(SimpleRNG* rng = nullptr) const;
    float GetSideHeight(SimpleRNG* rng = nullptr) const;

    /// A plain style, whatever the kind of this one.
    std::shared_ptr<OrvaneStyle> ShallowCopy() const { return std::make_shared<OrvaneStyle>(*this); }
    static std::string ToString() { return "[OrvaneStyle]"; }
};

class OrvaneStyle_Buildings final : public OrvaneStyle, public BuildingStyleSettings {};

class OrvaneStyle_TransNetwork final : public OrvaneStyle, public TransNetworkStyleSettings {
public:
    MaterialList GetIntersectionMaterial(SimpleRNG* rng = nullptr) const {
        return LuckyDipMaterials(IntersectionMaterial, TopMaterial, rng);
    }
    MaterialList GetBridgeMaterial(SimpleRNG* rng = nullptr) const {
        return LuckyDipMaterials(BridgeMaterial, TopMaterial, rng);
    }

    /// One of `fromArray`, else one of `defaultArray`, else a list that holds one null.
    static MaterialList LuckyDipMaterials(const MaterialSets& fromArray, const MaterialSets& defaultArray,
                                          SimpleRNG* rng = nullptr);
};

}  // namespace orvane::engine
