/*
 * Copies and mends the settings of placed objects, turns a rotation type into a rotation, and
 * names the fields that content may set. Edge, road and fill assets list their base's fields
 * before their own.
 */
#include "engine/core/theme/terrain_assets.h"

#include "engine/core/orvane.h"
#include "platform/data/fields.h"

namespace orvane::engine {

void OrvaneTerrainAsset::CopyFrom(const OrvaneTerrainAsset& fromAsset) {
    // The assignment overwrites the whole asset, so the flag is saved before it and put back
    // after.
    const bool ownGeotropic = isGeotropic;
    *this = fromAsset;
    isGeotropic = ownGeotropic;
}

void OrvaneTerrainAsset::ValidateScaleBounds() {
    constexpr float kLeastScale = 0.1f;
    // The minimum is settled first because the maximum is then raised to it: 0.05 and 0.02 become
    // 0.1 and 0.1, and 2 and 1 become 2 and 2.
    minScale = glm::max(minScale, kLeastScale);
    maxScale = glm::max(maxScale, minScale);
}

// The base version would assign only the base fields and leave the gap, margins and rotation type
// behind.
void OrvaneTerrainEdgeAsset::CopyFrom(const OrvaneTerrainEdgeAsset& fromAsset) {
    const bool ownGeotropic = isGeotropic;
    *this = fromAsset;
    isGeotropic = ownGeotropic;
}

Quat OrvaneTerrainEdgeAsset::CalcRotationFromDirection(Vec3 directionFromCenter, Vec3 directionAlongPerimiter,
                                                       RotationType rType, bool onLeftSideOfRoad) {
    // Flips the center and traffic cases for the left side: there TowardsCenter looks along
    // -directionFromCenter, on the right along directionFromCenter. Clockwise and AntiClockwise
    // ignore the side.
    const float side = onLeftSideOfRoad ? -1 : 1;
    switch (rType) {
        case RotationType::TowardsCenter: return LookRotation(side * directionFromCenter);
        case RotationType::AwayFromCenter: return LookRotation(-side * directionFromCenter);
        // The only case that draws from the engine's generator, and so moves its sequence on.
        case RotationType::Random: return Orvane::Instance().RNG.GetQuaternionRotation(kUp);
        case RotationType::TowardsTraffic: return LookRotation(side * directionAlongPerimiter);
        case RotationType::AwayFromTraffic: return LookRotation(-side * directionAlongPerimiter);
        case RotationType::AntiClockwise: return LookRotation(-directionAlongPerimiter);
        case RotationType::Clockwise: return LookRotation(directionAlongPerimiter);
    }
    // Reached when rType matches no case. Four zeros are not the identity, whose scalar part is 1.
    return {0, 0, 0, 0};
}

void OrvaneTerrainAsset::ListFields(Fields& fields) {
    fields("Include", Include);
    fields("template", templateObject);
    fields("proceduralScaling", proceduralScaling);
    fields("isGeotropic", isGeotropic);
    fields("minScale", minScale);
    fields("maxScale", maxScale);
}

void OrvaneTerrainEdgeAsset::ListFields(Fields& fields) {
    OrvaneTerrainAsset::ListFields(fields);
    fields("onTerrain", onTerrain);
    fields("metersGap", metersGap);
    fields("metersFromEdge", metersFromEdge);
    fields("placementNoiseMeters", placementNoiseMeters);
    fields("metersWidthMargin", metersWidthMargin);
    fields("chanceOfSpawn", chanceOfSpawn);
    fields("rotationType", rotationType);
    fields("ignoreLeftSide", ignoreLeftSide);
    fields("ignoreRightSide", ignoreRightSide);
}

void OrvaneTerrainEdgeAsset_TransNetwork::ListFields(Fields& fields) {
    OrvaneTerrainEdgeAsset::ListFields(fields);
    fields("ignoreTunnels", ignoreTunnels);
    fields("ignoreBridges", ignoreBridges);
    fields("ignoreLinks", ignoreLinks);
}

void OrvaneTerrainFillAsset::ListFields(Fields& fields) {
    OrvaneTerrainAsset::ListFields(fields);
    fields("numberPerSquare100Meters", numberPerSquare100Meters);
    fields("placementNoiseMeters", placementNoiseMeters);
    fields("rotationRandom", rotationRandom);
    fields("placedInRows", placedInRows);
    fields("allowOverhang", allowOverhang);
}

// Cladding names its template itself instead of calling OrvaneTerrainAsset::ListFields, so
// Include, isGeotropic and the scale bounds are not among its fields.
void OrvaneTerrainCladdingAsset::ListFields(Fields& fields) {
    fields("template", templateObject);
    fields("spawnChance", spawnChance);
    fields("limitRows", limitRows);
    fields("maxRowsLimit", maxRowsLimit);
    fields("metersGapAcross", metersGapAcross);
    fields("metersGapBetweenFloors", metersGapBetweenFloors);
    fields("metersWidthMargin", metersWidthMargin);
    fields("metersBottomMargin", metersBottomMargin);
    fields("metersTopMargin", metersTopMargin);
    fields("rotationRandom", rotationRandom);
}

}  // namespace orvane::engine
