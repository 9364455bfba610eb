/// Objects that a style scatters over an area, sets along its edges or hangs on walls.
/// In content, `templateObject` is the field "template".
#pragma once

#include <vector>

#include "engine/core/theme/terrain_type_code.h"
#include "platform/math/rotation.h"
#include "platform/world/ref.h"

namespace orvane {
class Fields;
class SceneObject;
}  // namespace orvane

namespace orvane::engine {

enum class OrvaneScaling { None = 0, Uniform = 1, NotUniform = 2, UniformXZ = 3, UniformXY = 4, UniformYZ = 5 };
ORVANE_ENUM_NAMES(OrvaneScaling, None, Uniform, NotUniform, UniformXZ, UniformXY, UniformYZ)

enum class RotationType {
    TowardsCenter = 0,
    AwayFromCenter = 1,
    Random = 2,
    TowardsTraffic = 3,
    AwayFromTraffic = 4,
    AntiClockwise = 5,
    Clockwise = 6,
};
ORVANE_ENUM_NAMES(RotationType, TowardsCenter, AwayFromCenter, Random, TowardsTraffic, AwayFromTraffic, AntiClockwise,
                  Clockwise)

struct OrvaneTerrainAsset {
    /// Everything but `isGeotropic`.
    void CopyFrom(const OrvaneTerrainAsset& fromAsset);

    /// Raises the least scale to a tenth, and the greatest to the least.
    void ValidateScaleBounds();
    template <class Asset>
    static void ValidateTerrainAssets(std::vector<Asset>& terrainAssets) {
        for (Asset& asset : terrainAssets) asset.ValidateScaleBounds();
    }

    void ListFields(Fields& fields);

    bool Include = true;
    Ref<SceneObject> templateObject;
    OrvaneScaling proceduralScaling = OrvaneScaling::None;
    bool isGeotropic = false;
    Vec3 minScale{1};
    Vec3 maxScale{1};
};

struct OrvaneTerrainEdgeAsset : OrvaneTerrainAsset {
    void CopyFrom(const OrvaneTerrainEdgeAsset& fromAsset);

    /// `Random` draws from the engine's generator.
    static Quat CalcRotationFromDirection(Vec3 directionFromCenter, Vec3 directionAlongPerimiter, RotationType rType,
                                          bool onLeftSideOfRoad);

    void ListFields(Fields& fields);

    /// The ground that a copy may stand on.
    std::vector<TerrainTypeCode> onTerrain{TerrainTypeCode::earth, TerrainTypeCode::landuse};
    float metersGap = 4;  ///< Above 0.
    float metersFromEdge = 1;
    float placementNoiseMeters = 0;
    float metersWidthMargin = 0;
    int chanceOfSpawn = 100;  ///< Per cent.
    RotationType rotationType = RotationType::TowardsCenter;
    bool ignoreLeftSide = false;
    bool ignoreRightSide = false;
};

struct OrvaneTerrainEdgeAsset_TransNetwork : OrvaneTerrainEdgeAsset {
    void ListFields(Fields& fields);

    bool ignoreTunnels = true;
    bool ignoreBridges = false;
    bool ignoreLinks = false;
};

struct OrvaneTerrainFillAsset : OrvaneTerrainAsset {
    void ListFields(Fields& fields);

    /// Copies in a square of 100 metres a side.
    float numberPerSquare100Meters = 500;
    float placementNoiseMeters = 5;
    bool rotationRandom = true;
    bool placedInRows = false;
    bool allowOverhang = false;
};

struct OrvaneTerrainCladdingAsset {
    void ListFields(Fields& fields);

    Ref<SceneObject> templateObject;
    int spawnChance = 50;  ///< Per cent.
    bool limitRows = false;
    int maxRowsLimit = 1;
    float metersGapAcross = 2.5f;         ///< Above 0.
    float metersGapBetweenFloors = 2.5f;  ///< Above 0.
    float metersWidthMargin = 0;
    float metersBottomMargin = 0;
    float metersTopMargin = 0;
    bool rotationRandom = true;
};

}  // namespace orvane::engine
