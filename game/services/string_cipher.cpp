/*
 * Turns text into a portable cipher text and back, with a key derived from the pass phrase.
 * Encrypt draws a new salt and vector for each call, so equal texts give different results, and
 * puts both in front of the blocks. Decrypt cuts them off again and must derive the very same key
 * from them.
 */
#include "game/services/string_cipher.h"

#include <bit>
#include <stdexcept>

#include "platform/services/crypto.h"

namespace orvane::game::StringCipher {
namespace {

// Part of the format: with another count, KeyOf gives other keys and existing cipher texts no
// longer open.
constexpr int kKeyIterations = 1000;
constexpr std::size_t kHeaderBytes = 2 * kRijndaelBytes;

std::string KeyOf(std::string_view passPhrase, std::string_view salt) {
    return DeriveKey(passPhrase, salt, kKeyIterations, kRijndaelBytes);
}

/// PKCS #7: n bytes of the value n.
bool TryRemovePadding(std::string& blocks) {
    // Needs at least one block, which Decrypt's size check ensures.
    const std::size_t padding = static_cast<unsigned char>(blocks.back());
    if (padding == 0 || padding > kRijndaelBytes) return false;
    if (blocks.find_first_not_of(blocks.back(), blocks.size() - padding) != std::string::npos) return false;
    blocks.erase(blocks.size() - padding);
    return true;
}

/// Whether every lead byte has the continuation bytes that it announces, and there are no others.
bool HasUtf8Shape(std::string_view text) {
    int awaited = 0;
    for (const char byte : text) {
        // ASCII has 0 leading ones, a continuation byte 1, a lead byte as many as its sequence has
        // bytes. For C3 A9, `ones` is 2 and then 1, so `awaited` goes to 1 and back to 0.
        const int ones = std::countl_one(static_cast<unsigned char>(byte));
        if ((ones == 1) != (awaited > 0) || ones > 4) return false;
        awaited = ones > 1 ? ones - 1 : awaited - ones;
    }
    return awaited == 0;
}

}  // namespace

std::string Generate256BitsOfRandomEntropy() {
    return SecureRandomBytes(kRijndaelBytes);
}

std::string Encrypt(std::string_view plainText, std::string_view passPhrase) {
    const std::string salt = Generate256BitsOfRandomEntropy();
    const std::string vector = Generate256BitsOfRandomEntropy();
    // A text that exactly fills its blocks gets a whole block more, since the last byte must
    // always tell the padding.
    const std::size_t paddedSize = (plainText.size() / kRijndaelBytes + 1) * kRijndaelBytes;
    std::string blocks(paddedSize, static_cast<char>(paddedSize - plainText.size()));
    plainText.copy(blocks.data(), plainText.size());
    return EncodeBase64(salt + vector + RijndaelEncrypt(blocks, KeyOf(passPhrase, salt), vector));
}

std::string Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const std::string bytes = DecodeBase64(cipherText).value_or("");
    // Even an empty text has one block after the header, hence "<=". Bad Base64 ends here too, as
    // an empty string.
    if (bytes.size() <= kHeaderBytes || bytes.size() % kRijndaelBytes != 0)
        throw std::runtime_error("the cipher text is cut short or damaged");

    const std::string key = KeyOf(passPhrase, bytes.substr(0, kRijndaelBytes));
    std::string text = RijndaelDecrypt(bytes.substr(kHeaderBytes), key, bytes.substr(kRijndaelBytes, kRijndaelBytes));
    // Wrong keys can leave valid padding by chance, such as a last byte of 1, so the shape of the
    // text is a second test.
    if (!TryRemovePadding(text) || !HasUtf8Shape(text))
        throw std::runtime_error("the pass phrase is wrong, or the cipher text is damaged");
    return text;
}

}  // namespace orvane::game::StringCipher
