#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/world/component.h"

namespace orvane::engine {

/// Where the engine offers outlines to a debug overlay. This build has no overlay: every call returns at once.
class OrvaneDebugger final : public Component {
public:
    struct DebugLine {
        std::string groupID;
        std::vector<Vec3> points;
        Color color;
        bool closePoly = false;
        bool doDrawLine = false;
    };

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
    static void DrawLine(const DebugLine& /*line*/) {}
};

}  // namespace orvane::engine
