/*
 * Passes the checksum and the device's identifier through from the platform, adding nothing
 * itself.
 */
#include "engine/foundation/tools/value_text.h"

#include "platform/services/digest.h"

namespace orvane::engine::MiscTools {

std::string Md5Sum(std::string_view text) {
    return Md5Hex(text);
}

std::string getDeviceID() {
    return DeviceId();
}

}  // namespace orvane::engine::MiscTools
