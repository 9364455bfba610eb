/// The cipher of the privacy text. A cipher text is Base64 of a salt, an initialisation vector and the padded blocks.
#pragma once

#include <string>
#include <string_view>

namespace orvane::game::StringCipher {

std::string Encrypt(std::string_view plainText, std::string_view passPhrase);

/// Throws `std::runtime_error` for a short or damaged text and for a wrong pass phrase. The format has no signature:
/// they show as bad padding, or as a result that is not UTF-8.
std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

std::string Generate256BitsOfRandomEntropy();

}  // namespace orvane::game::StringCipher
