/// The components that mark what generation has built, and lead back to its features.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/geometry/polygon.h"
#include "platform/assets/material.h"
#include "platform/world/component.h"

namespace orvane::engine {

class OrvaneFeature;
class OrvaneTransportFeature;
class Shape;

using MaterialList = std::vector<std::shared_ptr<Material>>;

/// The height that the active project's elevation data gives at a world point; nothing in a flat run.
std::optional<float> ElevationAt(Vec3 point);

class OrvaneRenderedTerrain : public Component {
public:
    /// Metres; probes for the ground start here.
    static constexpr float MAX_ALTITUDE = 50000;

    /// The elevation data has changed within the bounds of `area`.
    virtual void HeightDataChange(const BoundedPolygon& /*area*/) {}
    virtual OrvaneFeature* GetFeatureData() const { return nullptr; }

    /// Recolours the shared materials of the subtree, and so everything else that has them.
    void SetColor(Color color) const;
    /// For the renderers of the subtree whose objects have the name; for all of them when it is empty.
    void SetChildMaterial(const std::shared_ptr<Material>& material, std::string_view childName = {}) const;
    /// "<parent>/<terrain type>/<subtype>"
    std::string GetTemplateFolderPath(std::string_view templateParentPath) const;

    /// Seeds the generator that decorates this object.
    int seedValue = 0;
    /// The feature's world outline, clockwise seen from above, at height 0.
    BoundedPolygon polygon;
    /// What is left of the outline after clipping; its outer paths run clockwise too. Null for roads.
    std::shared_ptr<const Shape> shape;
};

class OrvaneRenderedTerrainPolygon : public OrvaneRenderedTerrain {
public:
    /// The vertices within the area take their new heights.
    void HeightDataChange(const BoundedPolygon& area) override;
    OrvaneFeature* GetFeatureData() const override { return orvanePolygonData.get(); }

    std::shared_ptr<OrvaneFeature> orvanePolygonData;
};

/// The object holds the roof and stands at its centre; each ring's walls hang from it in a child named "sides".
class OrvaneRenderedBuilding final : public OrvaneRenderedTerrainPolygon {
public:
    /// The building rises or sinks with the ground under its centre.
    void HeightDataChange(const BoundedPolygon& area) override;
    /// Takes note of the elevation that the building stands on, and lets its walls reach down a slope to the ground.
    void SettleOnElevation();
    /// The world height from which the feature's base and top are measured.
    float GroundHeight() const;
    /// Whether it begins above the ground, and so has an underside.
    static bool IsRaised(const OrvaneFeature& feature);

    bool IsNonFictional() const { return !MapFeatureID.empty(); }
    bool IsImportantFeature() const { return MapFeatureHeight > 0; }

    void SetTopMaterials(const MaterialList& topMaterials) const;
    void SetSideMaterials(const MaterialList& sideMaterials) const;
    /// Takes the materials that the source's feature chooses.
    void CloneBuildingMaterials(const OrvaneRenderedBuilding& source, bool skipTopMaterials,
                                bool skipSideMaterials) const;
    /// Takes away the roof and the walls.
    void SelfFlense() const;

    std::string MapFeatureID;
    float MapFeatureHeight = -1;
    bool ReservedByPCG = false;

private:
    /// The building's own, not those of the parts under it.
    std::vector<SceneObject*> Walls() const;

    std::optional<float> elevation_;
};

class OrvaneRenderTerrainRoad final : public OrvaneRenderedTerrain {
public:
    OrvaneFeature* GetFeatureData() const override;

    std::shared_ptr<OrvaneTransportFeature> orvaneRoadData;
};

/// A marker of a data overlay.
class OrvaneRenderedObject final : public Component {
public:
    void ListFields(Fields& fields) override;

    std::string rawData;
};

struct OrvanePlayerInteractions {};

/// The base for generated objects that answer the player's touch.
class RuntimeOrvaneBehaviour : public Component {
public:
    virtual void RegisterCollisionEnter(const OrvanePlayerInteractions& playerInteraction);
    virtual void RegisterCollisionExit(const OrvanePlayerInteractions& playerInteraction);
};

}  // namespace orvane::engine
