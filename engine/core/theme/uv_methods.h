/// The ways in which a style can ask for textures to be laid. `Unset` leaves the choice to the renderer.
#pragma once

#include "platform/data/enum_names.h"

namespace orvane::engine::UVNinja {

enum class UVMethodQuad {
    Unset = 0,  ///< Leaves the choice to the caller's default.
    QuadTileBased = 1,
    QuadStretchToQuadCorners = 2,
    QuadHeightAsOne = 4,
    QuadStretchWidth = 8,
    QuadStretchHeight = 16,
};
ORVANE_ENUM_NAMES(UVMethodQuad, Unset, QuadTileBased, QuadStretchToQuadCorners, QuadHeightAsOne, QuadStretchWidth,
                  QuadStretchHeight)

enum class UVMethodPolyPlane {
    Unset = 0,  ///< Leaves the choice to the caller's default.
    TileBased = 1,
    StretchToCorners = 2,
    HeightDominantAtAngle = 4,
    LongestEdgeTileBased = 8,
    ImageOverlay = 16,
};
ORVANE_ENUM_NAMES(UVMethodPolyPlane, Unset, TileBased, StretchToCorners, HeightDominantAtAngle, LongestEdgeTileBased,
                  ImageOverlay)

}  // namespace orvane::engine::UVNinja
