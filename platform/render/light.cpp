/*
 * Registers each enabled light and sky in the `ActiveList` of its own type and lists their fields
 * by name. A component joins its list in `OnEnable` and leaves it in `OnDisable`, so a disabled
 * one is not in the list.
 */
#include "platform/render/light.h"

#include "platform/data/fields.h"
#include "platform/render/active_list.h"

namespace orvane {

void Light::ListFields(Fields& fields) {
    fields("type", type);
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
    fields("shadows", shadows);
}

void Light::OnEnable() {
    ActiveList<Light>::Add(*this);
}

void Light::OnDisable() {
    ActiveList<Light>::Remove(*this);
}

void Sky::ListFields(Fields& fields) {
    fields("zenithColor", zenithColor);
    fields("horizonColor", horizonColor);
    fields("skyLight", skyLight);
    fields("groundLight", groundLight);
    fields("hazeDistance", hazeDistance);
    fields("cloudCover", cloudCover);
}

void Sky::OnEnable() {
    ActiveList<Sky>::Add(*this);
}

void Sky::OnDisable() {
    ActiveList<Sky>::Remove(*this);
}

}  // namespace orvane
