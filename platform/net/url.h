#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// Writes every byte but A-Z, a-z, 0-9 and - _ . ~ as % and two hexadecimal digits.
std::string PercentEncode(std::string_view text);

}  // namespace orvane
