#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/mapdata/geo/geo_location.h"
#include "platform/math/rotation.h"
#include "platform/world/component.h"

namespace orvane::engine {

class OrvaneGeoFence;

/// A template that belongs at a place on the globe.
struct OrvanePositionedModel {
    int rpmID = 0;
    std::string resourcePath;
    GeoLocationLatLng coordinates;
    float bearing = 0;
};

/// Stands models of one's own, such as landmarks, on the generated ground.
class OrvaneOverlayManager final : public Component {
public:
    /// The scene's manager, refreshed when it is first found. Null when the scene has none.
    static OrvaneOverlayManager* Instance();

    void Refresh() { positionedModels.clear(); }
    /// Counts the different templates that were found.
    int LoadReferencedModels();
    void PlaceModels(const OrvaneGeoFence& withFence);

    /// Puts a copy on whatever lies under the point, after clearing away what is there on the template's own layer.
    static SceneObject& DropInstanceDown(const SceneObject& original, Vec3 worldPosXZ, Quat rotation, float fromHeight);

    std::vector<OrvanePositionedModel> positionedModels;

private:
    std::map<std::string, Ref<SceneObject>> referencedTemplates_;
};

}  // namespace orvane::engine
