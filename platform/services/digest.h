#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// 32 lowercase hexadecimal digits. A checksum, not a protection.
std::string Md5Hex(std::string_view bytes);

/// The same on every start on this machine. It is derived from the system's id, which it does not give away.
std::string DeviceId();

}  // namespace orvane
