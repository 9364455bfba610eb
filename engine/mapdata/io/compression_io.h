#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane::engine::CompressionIO {

bool isGzipStream(std::string_view bytes);

/// Nothing when the bytes are not gzip. Throws `std::runtime_error` for a stream that is damaged, cut short, or
/// inflates to more than `kMaxBodyBytes`.
std::optional<std::string> TryDecompress_Gzip(std::string_view gzip);

}  // namespace orvane::engine::CompressionIO
