/*
 * Recognises gzip data by its first two bytes and inflates it in memory, chunk by chunk. Size is
 * checked twice: the stream's own claim before any work, then the real output as it grows.
 */
#include "engine/mapdata/io/compression_io.h"

#include <array>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/mapdata/io/limits.h"

namespace orvane::engine::CompressionIO {
namespace {

constexpr const char* kTooLarge = "The gzip data is too large, or claims to be";

/// What the last four bytes say the stream inflates to. They may lie, but when they do not they save the work.
std::size_t DeclaredSize(std::string_view gzip) {
    // The size is stored least significant byte first, so reading backwards meets the highest byte
    // first: 00 01 00 00 gives 256.
    std::size_t size = 0;
    for (std::size_t back = 1; back <= 4 && back <= gzip.size(); ++back)
        size = size << 8 | static_cast<unsigned char>(gzip[gzip.size() - back]);
    return size;
}

}  // namespace

bool isGzipStream(std::string_view bytes) {
    return bytes.starts_with("\x1F\x8B");
}

std::optional<std::string> TryDecompress_Gzip(std::string_view gzip) {
    if (!isGzipStream(gzip)) return std::nullopt;
    if (DeclaredSize(gzip) > kMaxBodyBytes) throw std::runtime_error(kTooLarge);

    // Adding 16 tells zlib to expect a gzip wrapper instead of its own.
    constexpr int kGzipWindowBits = MAX_WBITS + 16;
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(gzip.data());
    stream.avail_in = static_cast<uInt>(gzip.size());
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
    // Made only once initialisation has succeeded, this frees zlib's state on the throws below
    // too.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, &inflateEnd);

    std::string inflated;
    std::array<char, 64 << 10> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // A stream cut short ends here as well: with no input left, `inflate` reports a buffer
        // error, so the loop cannot spin.
        if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("The gzip data is damaged");
        if (stream.total_out > kMaxBodyBytes) throw std::runtime_error(kTooLarge);
        inflated.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    return inflated;
}

}  // namespace orvane::engine::CompressionIO
