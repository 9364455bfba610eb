/*
 * Numbers the kinds of terrain and names them, so that settings and messages can refer to them.
 */
#pragma once

#include "platform/data/enum_names.h"

namespace orvane::engine {

enum class TerrainTypeCode {
    all = 0,
    earth = 1,
    landuse = 2,
    water = 3,
    transportNetwork = 4,
    buildings = 5,
    nothing = 6
};
ORVANE_ENUM_NAMES(TerrainTypeCode, all, earth, landuse, water, transportNetwork, buildings, nothing)

}  // namespace orvane::engine
