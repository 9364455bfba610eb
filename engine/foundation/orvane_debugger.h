#pragma once

#include <span>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/world/component.h"

namespace orvane::engine {

/// Where the engine offers outlines to a debug overlay. This build has no overlay: every call returns at once.
class OrvaneDebugger final : public Component {
public:
    static OrvaneDebugger* Instance() { return nullptr; }

    static void SetSceneObjectName(std::string_view /*name*/) {}
    static void AddLine(std::span<const Vec3> /*points*/, Color /*color*/, bool /*closePoly*/,
                        std::string_view /*groupID*/) {}
    static void AddRect(const Rect& /*rect*/, Color /*color*/, std::string_view /*groupID*/) {}
    template <class Coordinates>
    static void AddGenericGeoLocation(const Coordinates& /*coordinates*/, Color /*color*/) {}
    template <class CoordinateLists>
    static void AddGenericGeoLocations(const CoordinateLists& /*lists*/, Color /*color*/) {}
    static bool ClearPrevLine() { return false; }
    static int ClearLinesGroup(std::string_view /*groupID*/) { return 0; }
};

}  // namespace orvane::engine
