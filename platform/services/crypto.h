/// The primitives of a cipher. All data is bytes; a library that refuses its job throws `std::runtime_error`.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

/// The length of a block, of a key and of an initialisation vector.
inline constexpr std::size_t kRijndaelBytes = 32;

/// Fit for keys, so `--seed` has no hold on them.
std::string SecureRandomBytes(std::size_t count);

/// PBKDF2 with HMAC-SHA-1.
std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t keyBytes);

/// Rijndael with 256-bit blocks and keys, in CBC mode, without padding.
/// Both throw `std::invalid_argument` unless the data is whole blocks, and the key and the vector one each.
std::string RijndaelEncrypt(std::string blocks, std::string key, std::string vector);
std::string RijndaelDecrypt(std::string blocks, std::string key, std::string vector);

std::string EncodeBase64(std::string_view bytes);
/// Skips white space. Nothing for a text that is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace orvane
